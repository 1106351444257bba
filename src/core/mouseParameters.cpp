/*
 * Holds the fixed table of mouse and trackball parameters and the rules that pick and label them
 * for a model. buildTable fills a static list once; mouseParameter and ballKeyContinueParameter
 * return pointers into that list, which stay valid for the program's lifetime. mouseLayoutFor
 * reads a device profile into a MouseLayout, whose shows and sliderMax decide per row whether it
 * appears and how far its slider goes. mouseWriteCommand and mouseValueText turn a row's offset
 * and raw value into the device command and the shown text.
 */
#include "core/mouseParameters.h"

#include "device/device_profile.h"
#include "i18n/translations.h"

namespace {

QString plusOne(long long v) { return QString::number(v + 1); }
QString plain(long long v) { return QString::number(v); }
// Raw 0 to 19 shows as 200 to 4000, e.g. 4 gives (4 + 1) x 200 = 1000.
QString ballSpeed(long long v) { return QString::number((v + 1) * 200); }
// The raw 0 to 160 of the ballAngle row shows as -80 to 80, e.g. 100 shows as 20.
QString ballAngle(long long v) { return QString::number(v - 80); }
// Raw 0 to 38 shows as 100 to 2000 ms, e.g. 10 gives 10 x 50 + 100 = 600 ms.
QString lockDuration(long long v) { return QString::number(v * 50 + 100) + QStringLiteral(" ms"); }

MouseParameter slider(QString name, int offset, MouseGroup group, int max, QString (*row)(const Translations &),
                      QString (*value)(long long), bool awaitsComplete)
{
    return MouseParameter{std::move(name), offset, group, false, max, row, value, awaitsComplete};
}

MouseParameter checkbox(QString name, int offset, MouseGroup group, QString (*row)(const Translations &),
                        bool awaitsComplete = false)
{
    // A checkbox's max is 1 and it has no value label, so mouseValueText returns an empty string
    // for it.
    return MouseParameter{std::move(name), offset, group, true, 1, row, nullptr, awaitsComplete};
}

QList<MouseParameter> buildTable()
{
    using G = MouseGroup;
    // Names are unique, so a lookup by name finds exactly one row; the list order is the order the
    // page shows.
    return {
        // The speed row's range depends on the sensor (see mouseLayoutFor).
        slider("ballVel", 5, G::BallCursor, 19, [](const Translations &t) { return t.mouse.velocity; }, ballSpeed, false),
        slider("cursorScaleX", 29, G::BallCursor, 20, [](const Translations &t) { return t.mouse.cursorScaleX; }, plain, true),
        slider("cursorScaleY", 30, G::BallCursor, 20, [](const Translations &t) { return t.mouse.cursorScaleY; }, plain, true),
        slider("ballAngle", 28, G::BallCursor, 160, [](const Translations &t) { return t.mouse.ballAngle; }, ballAngle, true),
        checkbox("invertX", 12, G::BallCursor, [](const Translations &t) { return t.mouse.invertX; }),
        checkbox("invertY", 13, G::BallCursor, [](const Translations &t) { return t.mouse.invertY; }),
        checkbox("swapXY", 14, G::BallCursor, [](const Translations &t) { return t.mouse.swapXY; }),
        slider("ballScrVelY", 8, G::BallScroll, 19, [](const Translations &t) { return t.mouse.scroll; }, plusOne, false),
        slider("ballScrVelX", 7, G::BallScroll, 19, [](const Translations &t) { return t.mouse.tilt; }, plusOne, false),
        checkbox("invertScrY", 27, G::BallScroll, [](const Translations &t) { return t.mouse.invertScrY; }),
        checkbox("invertScrX", 26, G::BallScroll, [](const Translations &t) { return t.mouse.invertScrX; }),
        slider("ballKeyThreshold", 21, G::BallScroll, 29, [](const Translations &t) { return t.mouse.ballKeyhreshold; }, plusOne, false),
        checkbox("ballKeyContinueFwd", 22, G::BallScroll, [](const Translations &t) { return t.mouse.continuousFwd; }),
        checkbox("ballKeyContinueBwd", 23, G::BallScroll, [](const Translations &t) { return t.mouse.continuousBwd; }),
        checkbox("ballKeyContinueLeft", 24, G::BallScroll, [](const Translations &t) { return t.mouse.continuousLeft; }),
        checkbox("ballKeyContinueRight", 25, G::BallScroll, [](const Translations &t) { return t.mouse.continuousRight; }),
        checkbox("ballScrLock", 9, G::BallScroll, [](const Translations &t) { return t.mouse.scrollLock; }),
        slider("ballScrLockDuration", 15, G::BallScroll, 38, [](const Translations &t) { return t.mouse.lockDuration; }, lockDuration, false),
        slider("mouseVel", 11, G::StickMouse, 99, [](const Translations &t) { return t.mouse.velocity; }, plusOne, false),
        slider("mouseSenseX", 21, G::StickMouse, 9, [](const Translations &t) { return QStringLiteral("X ") + t.mouse.sensitivity; }, plusOne, true),
        slider("mouseSenseY", 22, G::StickMouse, 9, [](const Translations &t) { return QStringLiteral("Y ") + t.mouse.sensitivity; }, plusOne, true),
        slider("mouseKeyVel", 18, G::MouseKey, 19, [](const Translations &t) { return t.mouse.velocity; }, plusOne, true),
        slider("mouseKeyAcc", 19, G::MouseKey, 19, [](const Translations &t) { return t.mouse.acceleration; }, plusOne, true),
        slider("mouseKeyVelMax", 20, G::MouseKey, 19, [](const Translations &t) { return t.mouse.maxVelocity; }, plusOne, true),
        slider("wheelVel", 10, G::MouseKey, 29, [](const Translations &t) { return t.mouse.scroll; }, plusOne, true),
        slider("tiltVel", 16, G::MouseKey, 19, [](const Translations &t) { return t.mouse.tilt; }, plusOne, false),
        checkbox("jiggler", 17, G::MouseKey, [](const Translations &t) { return t.mouse.jiggler; }, true),
    };
}

// These three rows appear only where MouseLayout::boostRows is set, whatever their group shows.
bool isBoostRow(const QString &name)
{
    return name == QLatin1String("cursorScaleX") || name == QLatin1String("cursorScaleY")
           || name == QLatin1String("ballAngle");
}

}  // namespace

const QList<MouseParameter> &mouseParameters()
{
    // Built on first use and kept for the program's lifetime, which is what keeps the returned
    // pointers valid.
    static const QList<MouseParameter> table = buildTable();
    return table;
}

const MouseParameter *mouseParameter(const QString &name)
{
    // A linear search over the small table; an unknown name gives nullptr, which callers treat as
    // "do nothing".
    for (const MouseParameter &parameter : mouseParameters()) {
        if (parameter.name == name)
            return &parameter;
    }
    return nullptr;
}

const MouseParameter *ballKeyContinueParameter(int type)
{
    static const char *const names[] = {"ballKeyContinueFwd", "ballKeyContinueBwd", "ballKeyContinueLeft",
                                        "ballKeyContinueRight"};
    // The same four directions as the names array; any other number gives nullptr.
    if (type < 0 || type > 3)
        return nullptr;
    return mouseParameter(QLatin1String(names[type]));
}

QString mouseWriteCommand(int channel, int offset, int value)
{
    // Channel 2, offset 5, value 7 gives "0" + "205" + "7" + ";" = "02057;"; the value is appended
    // without padding.
    return QStringLiteral("0") + QString::number(100 + 50 * channel + offset) + QString::number(value)
           + QLatin1Char(';');
}

QString mouseValueText(const MouseParameter &parameter, std::optional<int> value)
{
    if (!parameter.valueLabel)
        return QString();
    // A checkbox, having no label function, gives an empty text; a slider with no map value gives
    // the dash.
    return value ? parameter.valueLabel(*value) : QStringLiteral("\u2013");
}

bool MouseLayout::shows(MouseGroup group) const
{
    switch (group) {
    case MouseGroup::BallCursor:
    case MouseGroup::BallScroll:
        // One flag covers both trackball groups, so the scroll group appears exactly when the
        // cursor group does.
        return ballCursor;
    case MouseGroup::StickMouse:
        return stickMouse;
    case MouseGroup::MouseKey:
        return true;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

bool MouseLayout::shows(const MouseParameter &parameter) const
{
    if (!shows(parameter.group))
        return false;
    // Checked before the jiggler and the default, so a boost row is shown only when both its group
    // and boostRows allow it.
    if (isBoostRow(parameter.name))
        return boostRows;
    if (parameter.name == QLatin1String("jiggler"))
        return jiggler();
    return true;
}

std::optional<int> MouseLayout::sliderMax(const MouseParameter &parameter) const
{
    if (parameter.checkbox)
        return std::nullopt;
    // Only the speed row's range comes from the sensor; an empty ballVelMax means it has no
    // slider.
    if (parameter.name == QLatin1String("ballVel"))
        return ballVelMax;
    return parameter.max;
}

MouseLayout mouseLayoutFor(const DeviceProfile *profile)
{
    MouseLayout layout;
    // A null profile keeps every flag false and ballVelMax empty, so only the MouseKey group is
    // shown.
    if (!profile)
        return layout;
    layout.ballCursor = profile->hasTrackball;
    // The stick group needs an stk format, an update method other than avrdude, and no trackball.
    layout.stickMouse = profile->stkFormat.has_value() && profile->updateMethod != QLatin1String("avrdude")
                        && !profile->hasTrackball;
    layout.boostRows = profile->ballSensor == QStringLiteral("pmw3610") && profile->updateMethod == QLatin1String("uf2");
    // Any sensor other than these two leaves ballVelMax empty.
    if (profile->ballSensor == QStringLiteral("pmw3360"))
        layout.ballVelMax = 19;
    else if (profile->ballSensor == QStringLiteral("pmw3610"))
        layout.ballVelMax = 14;
    return layout;
}
