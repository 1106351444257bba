#pragma once

#include <QList>
#include <QString>

#include <optional>

struct DeviceProfile;
struct Translations;

// The mouse and trackball parameters of a channel: where each lives in the channel's parameter
// block, how it is set and shown, and which of them a model offers.

enum class MouseGroup { BallCursor, BallScroll, StickMouse, MouseKey };

struct MouseParameter {
    QString name;
    int offset = 0;  // within the channel's parameter block
    MouseGroup group = MouseGroup::MouseKey;
    bool checkbox = false;
    int max = 0;  // a slider's highest value (from 0, one step per value)
    QString (*rowLabel)(const Translations &texts) = nullptr;
    QString (*valueLabel)(long long value) = nullptr;  // nullptr for a checkbox
    bool awaitsComplete = false;  // the write waits for its "complete;" before it ends
};

// Every parameter, in the order the page shows them.
const QList<MouseParameter> &mouseParameters();
const MouseParameter *mouseParameter(const QString &name);

// The continuous-key checkbox of a type: 0 forward, 1 backward, 2 left, 3 right.
const MouseParameter *ballKeyContinueParameter(int type);

constexpr int mouseChannels = 10;  // channels 0 to 9 keep the address at four digits
// "0", the register 100 + 50 x channel + offset, the value, ";".
QString mouseWriteCommand(int channel, int offset, int value);

// The value label of a slider; "–" when the screen's map holds no value.
QString mouseValueText(const MouseParameter &parameter, std::optional<int> value);

// What a model shows: groups and their optional rows.
struct MouseLayout {
    bool ballCursor = false;  // also the trackball's scroll group
    bool stickMouse = false;
    bool boostRows = false;           // "X Boost", "Y Boost" and "Ball Angle"
    std::optional<int> ballVelMax;    // nothing: the speed row has no slider
    bool jiggler() const { return ballCursor; }
    bool shows(MouseGroup group) const;
    bool shows(const MouseParameter &parameter) const;
    // The slider's highest value; nothing for a checkbox and for a speed row without a slider.
    std::optional<int> sliderMax(const MouseParameter &parameter) const;
};
// A name outside the catalogue (no profile) shows the mouse keys and wheel only.
MouseLayout mouseLayoutFor(const DeviceProfile *profile);
