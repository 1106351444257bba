// The Varrin: two banks A and B, the current mode's keys and settings, a two-colour LED; the Up2,
// Down2 and Fwd2 keys only from firmware varrinGameKeysVersion on.

#include "common/const/choiceLists.h"
#include "common/const/firstGenerationTables.h"
#include "device/models/models.h"
#include "device/models/model_settings.h"
#include "device/models/three_digit_family.h"

namespace {

// The keys before Up2, Down2 and Fwd2: all that an older firmware has.
constexpr int varrinPlainKeys = 41;

KeyLayout varrinKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    using namespace FirstGenerationKeyParts;
    const bool mirror = direction != QLatin1String("std");
    QList<KeyRow> rows = numberedRows({5, 10, 15, 20}, QSize(140, 30), mirror, false);
    const KeyPart p2 = faceColumn(mirror);
    const KeyPart mode = gameModePanel();
    QList<KeyButtonPlace> wheel = coloured({"Up1", "Down1", "Up2", "Down2"}, KeyColour::purple);
    wheel[2].fromVersion = varrinGameKeysVersion;  // Up2, Down2
    wheel[3].fromVersion = varrinGameKeysVersion;
    const KeyPart upDown = stickColumn(wheel);
    const KeyPart p3 = doubleFaceColumn();
    // The mode panel stays left of its sensitivities on a mirrored device.
    rows.append(mirror ? row({p3, upDown, mode, sensePanel(), p2}) : row({p2, mode, sensePanel(), upDown, p3}));
    rows.append(row({line(mirroredIf(mirror, QStringList{"Z1", "Z2", "Z3", "Z4"}), KeyColour::blueGrey, key)}));
    return singleTab(rows);
}

// The LED: its condition, and each bank's colour (0 Blue, 1 Green in the map; the device codes the
// two banks the other way round).
QList<ModelSetting> varrinLedSettings()
{
    using namespace ModelSettings;
    ModelSetting ledA = global(listSetting("ledA", 905, varrinLed()));
    ledA.encode = [](int, int green) { return green ? 0 : 255; };
    ledA.translate = [](int v) { return v == threeDigitUnset ? 0 : 1; };
    ModelSetting ledB = global(listSetting("ledB", 906, varrinLed()));
    ledB.encode = [](int, int green) { return green ? 255 : 0; };
    ledB.translate = [](int v) { return v == threeDigitUnset ? 1 : 0; };
    return {translated(global(listSetting("led", 901, varrinLedStatus())), unsetShownAs(1)),
            ledA, ledB};
}

}  // namespace

ModelDescription varrinDescription()
{
    using namespace ModelSettings;
    ModelDescription d =
        threeDigitDescription(QStringLiteral("zorv-varrin"), varrinParamDefaults(), varrinKeys(), 2, varrinPlainKeys);
    d.keyLayout = varrinKeyLayout;
    d.queries.append({"hole", [](const ParamMap &p) { return p.value(QStringLiteral("version")) > 40; }});
    d.complete.afterAllKeyClear = true;
    addBankSettings(d);
    d.page.modes.gameFromVersion = varrinGameKeysVersion;
    d.dumpGate = VersionGate{varrinGameKeysVersion, varrinPlainKeys, {QStringLiteral("senseFwd2")}};
    d.settings.append(translated(listSetting("senseFwd2", 48, arrayFwd2Sensitivity()),
                                 unsetShownAs(0)));
    d.settings.append(varrinLedSettings());
    d.unitLedColours = {QStringLiteral("ledA"), QStringLiteral("ledB")};
    QStringList loads = bankLoadWrites();
    loads.insert(loads.indexOf(QStringLiteral("senseRight")) + 1, QStringLiteral("senseFwd2"));
    d.preset = presetText(d, PresetFamily::ThreeDigit, bankPresetRows() << QStringLiteral("senseFwd2"), loads);
    return d;
}
