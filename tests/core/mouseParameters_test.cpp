/*
 * Checks the mouse parameter table, starting with lookup by name and the write command built from
 * a channel, a parameter's offset and a value. It also checks the label shown for a value, and
 * which groups, rows and slider limits mouseLayoutFor gives each model profile. For every model,
 * the layout test also walks all parameters to check that no two shown ones share an offset.
 */
#include "core/mouseParameters.h"

#include "device/device_registry.h"
#include "support/qtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TEST(MouseParameters, CommandsByChannelAndParameter)
{
    struct Case {
        int channel;
        const char *name;
        int value;
        const char *command;
    };
    const Case cases[] = {
        {0, "ballVel", 7, "01057;"},
        {3, "wheelVel", 12, "026012;"},
        {9, "ballKeyContinueRight", 1, "05751;"},
        {1, "jiggler", 0, "01670;"},
        {0, "mouseSenseX", 9, "01219;"},
        {9, "cursorScaleY", 20, "058020;"},
        {2, "ballAngle", 160, "0228160;"},
    };
    // A name missing from the table stops the case before its offset is read.
    for (const Case &c : cases) {
        const MouseParameter *parameter = mouseParameter(QLatin1String(c.name));
        ASSERT_NE(parameter, nullptr) << c.name;
        EXPECT_EQ(mouseWriteCommand(c.channel, parameter->offset, c.value), QLatin1String(c.command)) << c.name;
    }
    // ballKeyContinueParameter takes an index from 0 to 3: index 3 has offset 25, and 4 has no
    // parameter.
    EXPECT_EQ(ballKeyContinueParameter(0)->name, QStringLiteral("ballKeyContinueFwd"));
    EXPECT_EQ(ballKeyContinueParameter(3)->offset, 25);
    EXPECT_EQ(ballKeyContinueParameter(4), nullptr);
    // Lookup is case-sensitive, so "tiltvel" is not found although "tiltVel" is.
    EXPECT_EQ(mouseParameter(QStringLiteral("tiltvel")), nullptr);
}

TEST(MouseParameters, ValueLabels)
{
    struct Case {
        const char *name;
        std::optional<int> value;
        const char *label;
    };
    // The labels fit simple rules. ballVel shows 200 × (value + 1) and ballAngle shows value − 80.
    // ballScrLockDuration shows 50 × value + 100 ms, and mouseVel and mouseSenseX show value + 1.
    // So ballVel 19 gives 4000 and a duration of 38 gives 2000 ms.
    const Case cases[] = {
        {"ballVel", 0, "200"},           {"ballVel", 19, "4000"},
        {"ballAngle", 0, "-80"},         {"ballAngle", 80, "0"},          {"ballAngle", 160, "80"},
        {"ballScrLockDuration", 0, "100 ms"}, {"ballScrLockDuration", 38, "2000 ms"},
        {"cursorScaleX", 20, "20"},      {"mouseVel", 99, "100"},         {"mouseSenseX", 0, "1"},
        {"tiltVel", std::nullopt, "\u2013"},  // the map holds no value
        {"ballVel", 2147483647, "429496729600"},  // a value from the device is any number
        {"jiggler", 1, ""},              // a checkbox has no label
    };
    // The largest int gives 200 × 2147483648 = 429496729600, so the label is computed without
    // overflowing an int.
    for (const Case &c : cases)
        EXPECT_EQ(mouseValueText(*mouseParameter(QLatin1String(c.name)), c.value), QString::fromUtf8(c.label)) << c.name;
}

TEST(MouseParameters, GroupsPerModel)
{
    struct Case {
        const char *name;
        bool trackball;
        bool stickMouse;
        bool boost;
        std::optional<int> ballVelMax;
    };
    // Trackball models show both ball groups and the jiggler, and the stick models here show the
    // stick mouse group. Only the quillet2 shows ballAngle. The ballVel slider ends at 19 on the
    // quillet, at 14 on the nembra and quillet2, and nowhere else.
    const Case cases[] = {
        {"zorv-quillet", true, false, false, 19},   {"zorv-nembra", true, false, false, 14},
        {"zorv-quillet2", true, false, true, 14},   {"zorv-hollin", false, true, false, std::nullopt},
        {"zorv-ostrel", false, true, false, std::nullopt}, {"zorv-kaddo", false, true, false, std::nullopt},
        {"zorv-pellin2", false, false, false, std::nullopt},
        // The stick models flashed with avrdude show no stick mouse; a name outside the catalogue
        // shows the mouse keys alone.
        {"zorv-corvel", false, false, false, std::nullopt}, {"zorv-mystery", false, false, false, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const MouseLayout layout = mouseLayoutFor(DeviceRegistry::get(QLatin1String(c.name)));
        EXPECT_EQ(layout.shows(MouseGroup::BallCursor), c.trackball);
        EXPECT_EQ(layout.shows(MouseGroup::BallScroll), c.trackball);
        EXPECT_EQ(layout.shows(MouseGroup::StickMouse), c.stickMouse);
        EXPECT_TRUE(layout.shows(MouseGroup::MouseKey));
        EXPECT_EQ(layout.jiggler(), c.trackball);
        EXPECT_EQ(layout.shows(*mouseParameter(QStringLiteral("ballAngle"))), c.boost);
        EXPECT_EQ(layout.sliderMax(*mouseParameter(QStringLiteral("ballVel"))), c.ballVelMax);

        // Two parameters share an offset; no model shows both of a pair.
        QSet<int> offsets;
        // Offsets of shown parameters are gathered one by one, so a second parameter on a taken
        // offset fails under its own name.
        for (const MouseParameter &parameter : mouseParameters()) {
            if (layout.shows(parameter)) {
                EXPECT_FALSE(offsets.contains(parameter.offset)) << parameter.name.toStdString();
                offsets.insert(parameter.offset);
            }
        }
    }
}

TEST(MouseParameters, ATrackballWithAnotherSensorShowsItsSpeedRowWithoutASlider)
{
    // A copy of the quillet's profile with only the sensor changed, so the registry's entry is
    // left as it is.
    DeviceProfile profile = *DeviceRegistry::get(QStringLiteral("zorv-quillet"));
    profile.ballSensor = QStringLiteral("adns5050");
    const MouseLayout layout = mouseLayoutFor(&profile);
    const MouseParameter &speed = *mouseParameter(QStringLiteral("ballVel"));
    EXPECT_TRUE(layout.shows(speed));
    // The row is shown, but this sensor gets no slider limit.
    EXPECT_EQ(layout.sliderMax(speed), std::nullopt);
}

}  // namespace
