// The Mouse Speed slider of the three-digit models' Mouse panel.
#include "setting_page_fixture.h"
#include "support/waitUntil.h"

#include "common/widget/sliderDebounce.h"
#include "common/widget/sliderTrack.h"

#include <cmath>

namespace {

using QBL = QList<QByteArray>;

class MouseSpeedSlider : public SettingPageFixture {
protected:
    // A drag of the Mouse Speed slider, let go; returns once its send has ended, at once (the
    // status line clears soon after, and draws the screen again).
    static long dragMouseSpeed(SettingsScreenRig &rig, double from, double to)
    {
        const qsizetype sent = rig.sent().size();
        const qsizetype refused = rig.firmware->refusedWrites().size();
        rig.pressSlider("sliderTrack", from);
        rig.moveSlider("sliderTrack", to);
        const long shown = std::lround(rig.slider("sliderTrack")->value());
        rig.releaseSlider("sliderTrack");
        const auto *slider = qobject_cast<SliderDebounce *>(rig.shown("mouseSpeedSlider"));
        EXPECT_TRUE(slider && waitUntil([&] {
            return slider->pendingSends() == 0
                   && (rig.sent().size() > sent || rig.firmware->refusedWrites().size() > refused);
        }));
        QCoreApplication::processEvents();
        return shown;
    }
};

// The Mouse Speed slider shows the bank's speed, writes where it comes to rest and goes back there
// when the device refuses the next one.
TEST_F(MouseSpeedSlider, WritesWhereItRestsAndGoesBackWhenRefused)
{
    const LinkPace pace;  // a setting written from the page at the link's own pace
    for (const char *device : {"zorv-varrin", "zorv-corvel"}) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device);
        rig->firmware->registers.insert(298, 2);  // Mouse on B
        rig->firmware->registers.insert(297, 30);
        rig->open();
        rig->choose("channelDropdown", "B");
        ASSERT_NE(rig->shown("mouseSpeedSlider"), nullptr);
        EXPECT_EQ(std::lround(rig->slider("sliderTrack")->value()), 30);
        rig->forget();
        const long rest = dragMouseSpeed(*rig, 30, 64);
        EXPECT_NEAR(rest, 64, 1);
        EXPECT_EQ(rig->writes(), (QBL{"297" + QByteArray::number(qlonglong(rest)) + ";", "complete;"}));
        EXPECT_EQ(rig->firmware->value(297), rest);

        rig->firmware->failWrites("297", 5);
        rig->forget();
        dragMouseSpeed(*rig, double(rest), 90);
        EXPECT_EQ(rig->lastStatus(), text().writeError);
        EXPECT_TRUE(rig->writes().isEmpty());
        const auto *slider = qobject_cast<SliderDebounce *>(rig->shown("mouseSpeedSlider"));
        ASSERT_NE(slider, nullptr);
        if (rig->status() == text().writeError) {  // the line has not cleared yet, which would draw anyway
            EXPECT_EQ(std::lround(slider->shownValue()), rest);
        }
        rig->settle();
        EXPECT_EQ(std::lround(slider->shownValue()), rest);
        EXPECT_EQ(std::lround(rig->slider("sliderTrack")->value()), rest);
    }
}

}  // namespace
