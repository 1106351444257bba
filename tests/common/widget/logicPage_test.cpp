#include "support/editorPageFixture.h"

#include "common/widget/baseFrame.h"
#include "common/widget/overlayLoading.h"
#include "device/preference.h"
#include "stkAdjust.h"

namespace {

// The editor pages on a device that does not answer: the busy layer lies below the title bar, so
// back leaves the page at once; the page's steps then end by themselves, close the port and change
// nothing of the screen's map.
class SilentDevicePage : public EditorPageFixture {};

TEST_F(SilentDevicePage, BackLeavesABusyPageAndItsStepsEndWithoutTouchingIt)
{
    struct Case {
        const char *page;
        std::function<LogicPage *(const ScreenParams &)> make;
        const char *press;  // the button that starts the operation; none: the opening read
    };
    const Case cases[] = {
        {"Other Setting",
         [](const ScreenParams &p) { return new Preference(QStringLiteral("COM1"), p, QStringLiteral("zorv-hollin")); },
         nullptr},
        {"Stick Adjustment",
         [](const ScreenParams &p) { return new StickAdjust(QStringLiteral("COM1"), QStringLiteral("zorv-hollin"), p); },
         "calibrationButton"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        DeviceEmulator &device = plug(QStringLiteral("zorv-hollin"));
        auto firmware = std::make_unique<StickFirmware>(device);  // no registers, no readings: no answers
        screen->params = {{"hole", 0}};
        QPointer<LogicPage> page = open(c.make(screenParams()));
        QTest::qWait(1);
        if (c.press)
            click(page, QString::fromLatin1(c.press));
        auto *overlay = page->findChild<OverlayLoading *>(QStringLiteral("overlayLoading"));
        ASSERT_TRUE(waitUntil([&] { return overlay->isVisible() && !device.receivedCommands().isEmpty(); }));
        const QWidget *back = page->findChild<QWidget *>(QStringLiteral("backButton"));
        EXPECT_GE(overlay->mapTo(page, QPoint(0, 0)).y(), back->mapTo(page, QPoint(0, back->height())).y())
            << "the title bar stays uncovered";

        QTest::mouseClick(const_cast<QWidget *>(back), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return page.isNull(); }, 200)) << "gone at once";
        EXPECT_EQ(stack->top(), screen);
        ASSERT_TRUE(waitUntil([&] { return ports().openPorts() == 0; }, 60000));
        const qsizetype received = device.receivedCommands().size();
        QTest::qWait(int(3000 * scale));
        EXPECT_EQ(device.receivedCommands().size(), received) << "nothing more after the step ended";
        EXPECT_EQ(screen->params, (ParamMap{{"hole", 0}}));
        firmware.reset();
        ports().removePort(QStringLiteral("COM1"));
    }
}

}  // namespace
