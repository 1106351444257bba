/*
 * Builds the settings shared by the four-digit models and, on top of them, the trackball models'
 * description. fourDigitDescription adds mode, LED state and LED colour to the first-generation
 * start. trackballDescription adds the read-only trackball block and then builds the preset text
 * from the finished list of settings.
 */
#include "device/models/four_digit_family.h"

#include "device/models/model_settings.h"

ModelDescription fourDigitDescription(const QString &deviceName, const ParamMap &params, const KeyMap &keys, int ledHighest)
{
    using namespace ModelSettings;
    ModelDescription d = firstGenerationDescription(deviceName, params, keys);
    // The channel plan is built from the register list of the model's catalogue profile.
    d.plan = std::make_shared<FourDigitChannelPlan>(channelRegisters(d.profile));
    d.queries = {{"version"}, {"releaseWait"}, {"keyboard"}};
    d.queryPauseMs = 10;
    d.ledHighest = ledHighest;
    d.settings.append(listSetting("mode", 0, d.profile.modeLabels));
    d.settings.append(readOnlySetting("led", 1));
    int ledOffset = 2;
    // The post-increment gives ledR offset 2, ledG 3 and ledB 4, each from 0 to ledHighest.
    for (const char *led : {"ledR", "ledG", "ledB"})
        d.settings.append(ledSetting(led, ledOffset++, ledHighest));
    d.settings.append(keyboardSetting(channelKeyboardRegister));
    return d;
}

ModelDescription trackballDescription(const QString &deviceName, const ParamMap &params, const KeyMap &keys, QSize pictureBox)
{
    ModelDescription d = fourDigitDescription(deviceName, params, keys, narrowLedHighest);
    // The 23 read-only names start at offset 5, so the block runs to 27.
    d.settings.append(ModelSettings::readOnlySettings(
        5, {"ballVel", "elevationAngle", "ballScrVelX", "ballScrVelY", "ballScrLock", "wheelVel", "mouseVel",
            "invertX", "invertY", "swapXY", "ballScrLockDuration", "tiltVel", "jiggler", "mouseKeyVel",
            "mouseKeyAcc", "mouseKeyVelMax", "ballKeyThreshold", "ballKeyContinueFwd", "ballKeyContinueBwd",
            "ballKeyContinueLeft", "ballKeyContinueRight", "invertScrX", "invertScrY"}));
    d.page.modeBelowChannel = true;
    d.page.pictureBox = pictureBox;
    // presetText looks rows up by setting name, so it has to come after every setting is appended.
    // A load writes only the three LED colours.
    d.preset = presetText(d, PresetFamily::FourDigit,
                          {"mode", "led", "ledR", "ledG", "ledB", "mouseVel", "wheelVel", "jiggler", "mouseKeyVel",
                           "mouseKeyAcc", "mouseKeyVelMax", "ballVel", "tiltVel", "ballScrVelX", "ballScrVelY",
                           "ballScrLock", "invertX", "invertY", "swapXY", "ballScrLockDuration", "ballKeyThreshold",
                           "ballKeyContinueFwd", "ballKeyContinueBwd", "ballKeyContinueLeft", "ballKeyContinueRight",
                           "elevationAngle", "invertScrX", "invertScrY"},
                          {"ledR", "ledG", "ledB"});
    return d;
}
