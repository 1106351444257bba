#include "device/models/rp2354_family.h"

#include "common/const/choiceLists.h"
#include "device/device_registry.h"
#include "device/models/model_settings.h"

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

}  // namespace

ModelDescription rp2354Description(const QString &deviceName)
{
    const DeviceProfile &profile = *DeviceRegistry::get(deviceName);
    ModelDescription d(profile);
    d.deviceName = deviceName;
    d.unitLabels = profile.channelLabels;
    d.plan = std::make_shared<FourDigitChannelPlan>(channelRegisters(profile));
    d.queries = {{"version"}, {"releaseWait"}, {"keyboard"}};
    d.ledHighest = wideLedHighest;
    // The settings the screen writes from a drop-down, by their labels, and the LED sliders; the rest
    // of the block is only read.
    const std::map<QString, QStringList> choices{
        {"mode", profile.modeLabels},
        {"stickMode", profile.stickModeLabels},
        {"senseFwd", arraySensitivity()},
        {"senseLeft", arraySensitivity()},
        {"senseBwd", arraySensitivity()},
        {"senseRight", arraySensitivity()},
        {"senseFwd2", arrayFwd2Sensitivity()},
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
