/*
 * Tests of DeviceView, the area that shows a model's picture and, on a left click, asks for a
 * second window showing it. The fixture swaps the process starter for a recorder before each test
 * and puts the previous one back after it, so every start lands in `starts` instead of the
 * operating system. `succeed` and `endsAfterMs` choose whether a start reports success and how
 * late the answer comes. When a start fails, the view must fall back to a modal image dialog
 * inside the test window.
 */
#include "device/view.h"

#include "common/func/timeSource.h"
#include "common/widget/iconButton.h"
#include "common/widget/modalPanel.h"
#include "common/widget/tn.h"
#include "common/widget/widgetTestSupport.h"
#include "common/widget/zoomablePicture.h"
#include "platform/core/secondWindow.h"
#include "support/qtPrinters.h"

#include <QEnterEvent>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// One recorded start: the program and arguments exactly as the view passed them to the starter.
struct Start {
    QString program;
    QStringList arguments;
};

// Every start of a second window lands here instead of in the operating system; `succeed` says
// whether the start works.
class DeviceViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = shownWindow({900, 700});
        _previous = setProcessStarter([this](const QString &program, const QStringList &arguments) -> QCoro::Task<bool> {
            starts.append({program, arguments});
            // The outcome is read when the start is made, so a later change to `succeed` leaves a
            // pending start's answer as it was.
            const bool result = succeed;
            // At 0 the task answers at once; otherwise the answer comes that many milliseconds
            // after the click, as in the 100 ms failure test.
            if (endsAfterMs > 0)
                co_await linkDelay(endsAfterMs);  // the process came up and ended: a moment later
            co_return result;
        });
    }
    // Restoring the previous starter keeps later tests from calling a lambda that captures this
    // destroyed fixture.
    void TearDown() override { setProcessStarter(_previous); }

    // Views are parented to the test window, so they go with it unless a test deletes one earlier.
    DeviceView *shownView(const QString &device, const QString &direction)
    {
        auto *view = new DeviceView(device, direction, window.get());
        view->move(20, 20);
        view->show();
        return view;
    }
    // Looked up by object name on each call; it gives null once the panel is gone, which the tests
    // poll for.
    ModalPanel *dialog() const { return window->findChild<ModalPanel *>(QStringLiteral("imageDialog")); }

    std::unique_ptr<QWidget> window;
    QList<Start> starts;
    bool succeed = true;
    int endsAfterMs = 0;

private:
    ProcessStarter _previous;
};

// Samples every second pixel in both directions: a 300 x 250 grab gives 150 x 125 = 18750 samples.
// One colour means an empty area; more than ten is taken as a drawn picture.
int coloursIn(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

TEST_F(DeviceViewTest, ShowsTheModelsPictureInItsAreaAndNothingWhenTheAssetsLackIt)
{
    DeviceView *corvel = shownView(QStringLiteral("zorv-corvel"), QStringLiteral("flip"));
    EXPECT_EQ(corvel->viewPath, QStringLiteral("asset/corvel/img/KeyFlip.png"));
    EXPECT_EQ(corvel->imageHeight, 250);
    EXPECT_EQ(corvel->size(), QSize(300, 250));
    EXPECT_GT(coloursIn(corvel->grab().toImage()), 10);
    // A screen that gives the picture a smaller box (the Quillet's 270 x 240) gets it fitted there.
    corvel->setFixedSize(270, 240);
    const QImage boxed = corvel->grab().toImage();
    EXPECT_EQ(boxed.size(), QSize(270, 240) * corvel->devicePixelRatio());
    EXPECT_GT(coloursIn(boxed), 10);
    // A fully opaque pixel at the left edge of the middle row shows the picture reaches across the
    // whole box.
    EXPECT_EQ(boxed.pixelColor(0, boxed.height() / 2).alpha(), 255);  // as wide as the box

    // An empty direction resolves to Key.png, which has no picture, yet the area keeps its 300 x
    // 250 size.
    DeviceView *missing = shownView(QStringLiteral("zorv-corvel"), QString());
    EXPECT_EQ(missing->viewPath, QStringLiteral("asset/corvel/img/Key.png"));
    EXPECT_EQ(missing->size(), QSize(300, 250));
    EXPECT_EQ(coloursIn(missing->grab().toImage()), 1);  // an empty area
}

TEST_F(DeviceViewTest, TheClickBadgeShowsWhileThePointerIsOver)
{
    DeviceView *view = shownView(QStringLiteral("zorv-hollin"), QStringLiteral("std"));
    const QImage plain = view->grab().toImage();
    const QPoint middle(150, 125);

    QEnterEvent enter{QPointF(middle), QPointF(middle), QPointF(view->mapToGlobal(middle))};
    QApplication::sendEvent(view, &enter);
    EXPECT_TRUE(view->hovering);
    const QImage badge = view->grab().toImage();
    EXPECT_NE(badge, plain);
    // The grab is in device pixels, so the point 16 logical pixels above the middle is scaled by
    // the device pixel ratio before the grey test.
    EXPECT_LT(qGray(badge.pixel(middle * view->devicePixelRatio() + QPoint(0, -16))), 40);  // the dark box
    EXPECT_EQ(view->cursor().shape(), Qt::PointingHandCursor);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view, &leave);
    EXPECT_FALSE(view->hovering);
    EXPECT_EQ(view->grab().toImage(), plain);
}

TEST_F(DeviceViewTest, EachClickStartsOneMoreWindowWithTheFieldsOfThatMoment)
{
    DeviceView *view = shownView(QStringLiteral("zorv-quillet"), QStringLiteral("lh"));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(290, 240));
    ASSERT_EQ(starts.size(), 2);
    const QString text =
        QStringLiteral(R"({"viewPath":"asset/quillet/img/KeyLH.png","deviceName":"zorv-quillet","direction":"lh"})");
    for (const Start &start : starts) {
        EXPECT_EQ(start.program, QCoreApplication::applicationFilePath());
        ASSERT_EQ(start.arguments.size(), 3);
        EXPECT_EQ(start.arguments[0], QStringLiteral("multi_window"));
        EXPECT_EQ(start.arguments[2], text);
    }
    // The second argument is a window id, one higher on each click.
    EXPECT_EQ(starts[1].arguments[1].toInt(), starts[0].arguments[1].toInt() + 1);  // a window id of its own

    // The picture stays the one made at the start; the names are those of the click.
    view->deviceName = QStringLiteral("zorv-nembra");
    view->direction = QStringLiteral("rh");
    QTest::mouseClick(view, Qt::LeftButton);
    ASSERT_EQ(starts.size(), 3);
    EXPECT_EQ(starts[2].arguments[2],
              QStringLiteral(R"({"viewPath":"asset/quillet/img/KeyLH.png","deviceName":"zorv-nembra","direction":"rh"})"));
    // Successful starts never open the fallback dialog.
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(DeviceViewTest, OnlyALeftClickOnTheAreaOpensAWindow)
{
    DeviceView *view = shownView(QStringLiteral("zorv-corvel"), QStringLiteral("std"));
    QTest::mouseClick(view, Qt::RightButton);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(150, 125));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(400, 125));  // let go off the area
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(150, 125));  // a release without its press
    EXPECT_TRUE(starts.isEmpty());
}

struct FallbackCase {
    const char *direction;
    bool picture;
};

TEST_F(DeviceViewTest, AWindowThatCannotStartGivesTheDialogWithThePictureAndItsCloseButton)
{
    succeed = false;
    // "std" finds a picture; "" resolves to the missing Key.png, so the dialog has none.
    const FallbackCase cases[] = {{"std", true}, {"", false}};
    for (const FallbackCase &c : cases) {
        SCOPED_TRACE(c.direction);
        DeviceView *view = shownView(QStringLiteral("zorv-corvel"), QString::fromLatin1(c.direction));
        QTest::mouseClick(view, Qt::LeftButton);
        ModalPanel *panel = dialog();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        const auto *title = panel->findChild<TN *>(QStringLiteral("imageTitle"));
        ASSERT_NE(title, nullptr);
        // With "" the title ends in "ZORV-CORVEL - " and nothing after it.
        EXPECT_EQ(title->text(), QStringLiteral("ZORV-CORVEL - ") + QString::fromLatin1(c.direction).toUpper());
        const auto *picture = panel->findChild<ZoomablePicture *>();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->hasPicture(), c.picture);
        EXPECT_TRUE(picture->missingText().isEmpty());  // the dialog shows the icon alone
        // The dialog takes the window less the barrier's margins.
        EXPECT_GT(panel->box()->width(), window->width() - 100);
        EXPECT_GT(panel->box()->height(), window->height() - 60);

        auto *close = panel->findChild<IconButton *>(QStringLiteral("imageCloseButton"));
        ASSERT_NE(close, nullptr);
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return dialog() == nullptr; }));
        // Deleting the view keeps only one view on screen during each case.
        delete view;
    }
    // One click per case, so two starts in all.
    EXPECT_EQ(starts.size(), 2);
}

// A window whose process ends at once with a failure is a failed start, known a moment after the
// click; a view gone by then gets nothing.
TEST_F(DeviceViewTest, AWindowThatEndsAtOnceWithAFailureGivesTheDialogToo)
{
    succeed = false;
    endsAfterMs = 100;
    DeviceView *view = shownView(QStringLiteral("zorv-hollin"), QStringLiteral("std"));
    QTest::mouseClick(view, Qt::LeftButton);
    // Right after the click the answer is still 100 ms away.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return dialog() != nullptr; }));
    QTest::mouseClick(dialog()->findChild<IconButton *>(QStringLiteral("imageCloseButton")), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return dialog() == nullptr; }));

    // This click's failure arrives after the view is deleted, and the 300 ms wait outlasts the 100
    // ms delay.
    QTest::mouseClick(view, Qt::LeftButton);
    delete view;
    QTest::qWait(300);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(starts.size(), 2);
}

TEST_F(DeviceViewTest, NoDialogForAViewThatIsNoLongerOnScreen)
{
    succeed = false;
    DeviceView *view = shownView(QStringLiteral("zorv-corvel"), QStringLiteral("std"));
    // A hidden view still makes the start when asked directly, but a failed start gives it no
    // dialog.
    view->hide();
    view->_openImageWindow();
    EXPECT_EQ(starts.size(), 1);
    EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
