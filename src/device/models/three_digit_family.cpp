/*
 * Builds the shared description of the three-digit models from the first-generation description,
 * then adds the bank settings and gives the row order of the preset and the write order of its
 * load. Registers still at the unset value 255 are shown through translations. Rotation is stored
 * as 1 for on and 255 for off. A model calls threeDigitDescription, then addBankSettings, then
 * passes both lists to presetText, as the Varrin does.
 */
#include "device/models/three_digit_family.h"

#include "common/const/choiceLists.h"
#include "device/models/model_settings.h"

namespace {

// The rotation's choice is off (0) or on (1); the device holds 255 for off, 1 for on, and so does
// the map, which holds 0 while it was never read.
constexpr int rotationOn = 1;
constexpr int rotationOff = 255;

}  // namespace

std::function<int(int value)> unsetShownAs(int shown)
{
    // For example, unsetShownAs(50) turns 255 into 50 and leaves a stored 30 as 30.
    return [shown](int value) { return value == threeDigitUnset ? shown : value; };
}

ModelDescription threeDigitDescription(const QString &deviceName, const ParamMap &params, const KeyMap &keys, int bankCount,
                                       std::optional<int> extraKeysFrom)
{
    using namespace ModelSettings;
    ModelDescription d = firstGenerationDescription(deviceName, params, keys);
    d.keySet = KeySet::Basic;
    d.firstLoad = FirstLoad::FirstUnit;
    // The plan takes the key count from the profile's key names, so firstGenerationDescription
    // must have filled the profile before this line.
    d.plan = std::make_shared<ThreeDigitBankPlan>(bankCount, int(d.profile.keyNames.size()), extraKeysFrom);
    d.queries = {{"version"}, {"keyboard"}};
    d.queryPauseMs = 100;
    d.waitAfterDumpMs = 1000;
    d.page.settings = SettingsLayout::Bars;
    d.settings.append(translated(listSetting("wheelVel", 42, arrayWheelSpeed()), unsetShownAs(0)));
    d.settings.append(keyboardSetting(907));
    return d;
}

void addBankSettings(ModelDescription &d)
{
    using namespace ModelSettings;
    d.page.modes.threeDigitPanels = true;
    d.settings.append(listSetting("mode", 98, d.profile.modeLabels));
    // The four sensitivities take consecutive registers 43 to 46 in the order Fwd, Left, Bwd,
    // Right, which leaves 47 for stickMode.
    int senseRegister = 43;
    for (const char *sense : {"senseFwd", "senseLeft", "senseBwd", "senseRight"})
        d.settings.append(listSetting(sense, senseRegister++, arraySensitivity()));
    d.settings.append(listSetting("stickMode", 47, d.profile.stickModeLabels));
    d.settings.append(translated(rangeSetting("mouseVel", 97, 100), unsetShownAs(50)));
    ModelSetting rotation = rangeSetting("rotation", 96, 1);
    // Both the written and the stored value turn the checkbox into 1 or 255.
    rotation.encode = rotation.stored = [](int, int on) { return on ? rotationOn : rotationOff; };
    // Any read value other than 255 shows as on, so a never-read 0 shows the box ticked.
    rotation.translate = [](int v) { return v == rotationOff ? rotationOff : rotationOn; };
    // The saved range runs from 0 to 255, so the unread 0 and both device codes are all accepted.
    rotation.saved = ValueRange{0, rotationOff};
    d.settings.append(rotation);
}

QStringList bankPresetRows()
{
    return {"mode", "senseFwd", "senseLeft", "senseBwd", "senseRight", "stickMode", "wheelVel", "rotation", "mouseVel"};
}

QStringList bankLoadWrites()
{
    return {"senseFwd", "senseLeft", "senseBwd", "senseRight", "mouseVel", "stickMode", "rotation", "wheelVel", "mode"};
}

namespace FirstGenerationKeyParts {

KeyPart stickColumn(QList<KeyButtonPlace> buttons)
{
    KeyPart part = KeyLayoutParts::column(std::move(buttons), key);
    part.stickPictureBelow = true;
    return part;
}

}  // namespace FirstGenerationKeyParts
