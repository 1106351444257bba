#include "device/models/rp2354_family.h"

#include "common/const/choiceLists.h"
#include "device/device_registry.h"
#include "device/models/model_settings.h"

#include <functional>
#include <map>

namespace {

// What the model's image may hold: each parameter line its setting's values (a line whose name has
// no row, one register byte), each key a code of the model's keys.
PresetImageRules presetImageRules(const ModelDescription &d)
{
    PresetImageRules rules{d.deviceName, {}, d.profile.keyNames, d.profile.keyCodes, {}};
    for (const QString &name : d.profile.saveParamOrder.value_or(QStringList())) {
        const ModelSetting *row = d.setting(name);
        rules.paramRows.append(presetRowOf(row ? *row : ModelSettings::readOnlySetting(name, 0)));
        if (row && row->read)
            rules.readBack.append(name);
    }
    return rules;
}

// Whether the key area shows a part of this kind in either direction of the model.
bool showsPart(const DeviceProfile &profile, const std::function<KeyLayout(const QString &)> &keyLayout,
               KeyPartKind kind)
{
    for (int answer : {0, 1})
        for (const KeyTab &tab : keyLayout(profile.directionLabel(answer)).tabs)
            for (const KeyRow &row : tab.rows)
                for (const KeyPart &part : row.parts)
                    if (part.kind == kind)
                        return true;
    return false;
}

}  // namespace

ModelDescription rp2354Description(const QString &deviceName, std::function<KeyLayout(const QString &)> keyLayout)
{
    const DeviceProfile &profile = *DeviceRegistry::get(deviceName);
    ModelDescription d(profile);
    d.deviceName = deviceName;
    d.keyLayout = std::move(keyLayout);
    d.unitLabels = profile.channelLabels;
    d.plan = std::make_shared<FourDigitChannelPlan>(channelRegisters(profile));
    d.queries = {{"version"}, {"releaseWait"}, {"keyboard"}};
    d.ledHighest = wideLedHighest;
    // The settings the screen writes from a drop-down, by their labels, where the page shows that
    // drop-down (the Mode row for a model with modes, the stick in the mode panel, the
    // sensitivities in the panel beside it), and the LED sliders; the rest of the block is only read,
    // and saved and loaded as the device holds it.
    const bool modePanel = showsPart(profile, d.keyLayout, KeyPartKind::ModePanel);
    const bool sensePanel = showsPart(profile, d.keyLayout, KeyPartKind::SensePanel);
    const QStringList none;
    const std::map<QString, QStringList> choices{
        {"mode", profile.modeLabels},
        {"stickMode", modePanel ? profile.stickModeLabels : none},
        {"senseFwd", sensePanel ? arraySensitivity() : none},
        {"senseLeft", sensePanel ? arraySensitivity() : none},
        {"senseBwd", sensePanel ? arraySensitivity() : none},
        {"senseRight", sensePanel ? arraySensitivity() : none},
        {"senseFwd2", sensePanel ? arrayFwd2Sensitivity() : none},
    };
    const QStringList leds{"ledR", "ledG", "ledB"};
    const QMap<int, QString> index = profile.paramIndex.value_or(QMap<int, QString>());
    for (auto it = index.constBegin(); it != index.constEnd(); ++it) {
        const auto labels = choices.find(it.value());
        if (leds.contains(it.value()))
            d.settings.append(ModelSettings::ledSetting(it.value(), it.key(), d.ledHighest));
        else if (labels != choices.end() && !labels->second.isEmpty())
            d.settings.append(ModelSettings::listSetting(it.value(), it.key(), labels->second));
        else
            d.settings.append(ModelSettings::readOnlySetting(it.value(), it.key()));
    }
    d.settings.append(ModelSettings::keyboardSetting(ModelSettings::channelKeyboardRegister));
    d.preset = presetImageFormat(presetImageRules(d));
    return d;
}

namespace Rp2354KeyParts {

KeyPart modePanelWith(const QString &panelKey)
{
    QStringList names{panelKey};
    names.append({"Fwd2", "Fwd", "Left", "Bwd", "Right"});
    return KeyLayoutParts::modePanel(names, sideKey);
}

QStringList wheelWith(const QString &pushKey) { return {pushKey, "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"}; }

}  // namespace Rp2354KeyParts
