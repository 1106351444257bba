// The Hollin: numbered keys, the current mode's keys and settings, the wheel, face and Z keys, ten
// channels, an RGB LED.

#include "common/const/choiceLists.h"
#include "common/const/firstGenerationTables.h"
#include "device/models/four_digit_family.h"
#include "device/models/models.h"
#include "device/models/model_settings.h"

namespace {

KeyLayout hollinKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    using namespace FirstGenerationKeyParts;
    const bool mirror = direction != QLatin1String("std");
    QList<KeyRow> rows = numberRows({6, 11, 16, 22}, mirror, true);
    const QList<KeyPart> middle{
        faceColumn(mirror),
        gameModePanel(),
        sensePanel(),
        column(wheelKeys, KeyColour::purple, key),
        doubleFaceColumn(),
        column({"Z1", "Z2", "Z3", "Z4"}, KeyColour::brown, key),
    };
    rows.append(mirror ? row({middle[5], middle[4], middle[3], middle[1], middle[2], middle[0]}) : row(middle));
    rows.append(row({line(mirroredIf(mirror, QStringList{"Y1", "Y2", "Y3", "Y4"}), KeyColour::blueGrey, key)}));
    return singleTab(rows, {"V1", "V2", "V3"});
}

// The block after the LED: the sensitivities, the stick, the speeds read only; offset 12 is the
// rotation, written and never read; the Fwd2 sensitivity sits at 13.
QList<ModelSetting> hollinSettings(const DeviceProfile &profile)
{
    using namespace ModelSettings;
    QList<ModelSetting> rows;
    int senseOffset = 5;
    for (const QString &sense : senseDirections())
        rows.append(listSetting(sense, senseOffset++, arraySensitivity()));
    rows.append(listSetting("stickMode", 9, profile.stickModeLabels));
    rows.append(readOnlySettings(10, {"wheelVel", "mouseVel"}));
    ModelSetting rotation = rangeSetting("rotation", 12, 1);
    rotation.read = false;
    rows.append(rotation);
    rows.append(listSetting("senseFwd2", 13, arrayFwd2Sensitivity()));
    rows.append(readOnlySetting("tiltVel", 16));
    rows.append(readOnlySettings(18, {"mouseKeyVel", "mouseKeyAcc", "mouseKeyVelMax", "mouseSenseX", "mouseSenseY"}));
    return rows;
}

}  // namespace

ModelDescription hollinDescription()
{
    ModelDescription d = fourDigitDescription(QStringLiteral("zorv-hollin"), hollinParamDefaults(), hollinKeys(), wideLedHighest);
    d.keyLayout = hollinKeyLayout;
    d.queryPauseMs = 50;
    d.queryConsoleLines = true;
    d.page.modes.unknownMode = ModePanel::Game;
    d.page.pictureBox = QSize(300, 250);
    d.page.keyPartGap = 4;  // six columns side by side: as close as the keys in a column
    d.settings.append(hollinSettings(d.profile));
    // The Hollin saves senseBwd before senseLeft; rows go by name, never by register order.
    d.preset = presetText(d, PresetFamily::FourDigit,
                          {"mode", "led", "ledR", "ledG", "ledB", "senseFwd", "senseBwd", "senseLeft", "senseRight",
                           "stickMode", "tiltVel", "mouseVel", "wheelVel", "senseFwd2", "mouseKeyVel", "mouseKeyAcc",
                           "mouseKeyVelMax", "mouseSenseX", "mouseSenseY"},
                          {"senseFwd", "senseLeft", "senseBwd", "senseRight", "senseFwd2", "stickMode", "mode", "ledR",
                           "ledG", "ledB"});
    return d;
}
