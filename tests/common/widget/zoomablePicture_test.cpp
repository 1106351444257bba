/*
 * Checks how ZoomablePicture fits, zooms and moves a picture. The fixture sends wheel, drag and
 * pinch events straight to a shown 400 x 300 viewer. pictureRect() gives where the picture is
 * drawn and zoom() the scale over the fitted size. An empty picture resets the zoom to 1, shows an
 * icon and optional text, and wheel turns leave the zoom unchanged.
 */
#include "common/widget/zoomablePicture.h"

#include "widgetTestSupport.h"

#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A 400 x 300 viewer of a 200 x 100 picture: fitted, the picture stands at 0, 50, 400 x 200.
class ZoomablePictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(400, 300);
        QPixmap picture(200, 100);
        picture.fill(Qt::red);
        view.setPicture(picture);
        view.show();
    }

    void wheel(QPointF at, int angle)
    {
        // Only the angle delta is set: 120 is one notch of a standard wheel, and the pixel delta
        // is left empty.
        QWheelEvent event(at, view.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }
    void drag(QPoint from, QPoint by)
    {
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        // The midpoint gives at least one move event between press and release.
        QTest::mouseMove(&view, from + by / 2);
        QTest::mouseMove(&view, from + by);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, from + by);
    }
    // Where in the picture (0 to 1 along each side) a point of the viewer falls.
    QPointF pictureAt(QPointF point) const
    {
        // With the fitted rect 0, 50, 400 x 200, the point 300, 150 gives 0.75, 0.5.
        const QRectF r = view.pictureRect();
        return {(point.x() - r.left()) / r.width(), (point.y() - r.top()) / r.height()};
    }

    ZoomablePicture view;
};

TEST_F(ZoomablePictureTest, StartsFittedInside)
{
    EXPECT_EQ(view.zoom(), 1);
    EXPECT_EQ(view.pictureRect(), QRectF(0, 50, 400, 200));
}

struct WheelCase {
    int notches;
    qreal zoom;
};

TEST_F(ZoomablePictureTest, TheWheelZoomsWithinItsLimits)
{
    // One notch multiplies the zoom by 1.2 and two give 1.44. Thirty notches either way go past
    // the limits and must stop at them.
    const WheelCase cases[] = {{1, 1.2}, {2, 1.44}, {-1, 1 / 1.2}, {30, ZoomablePicture::maximumZoom},
                               {-30, ZoomablePicture::minimumZoom}};
    for (const WheelCase &c : cases) {
        // view.grab() is a new 400 x 300 picture, which resets the zoom to 1 before each case.
        view.setPicture(view.grab());  // a new picture starts fitted again
        ASSERT_EQ(view.zoom(), 1);
        for (int i = 0; i < std::abs(c.notches); ++i)
            wheel({200, 150}, c.notches > 0 ? 120 : -120);
        EXPECT_NEAR(view.zoom(), c.zoom, 1e-9) << c.notches;
    }
    // Smaller than the viewer, the picture stays in the middle.
    EXPECT_EQ(view.pictureRect().center(), QRectF(view.rect()).center());
}

TEST_F(ZoomablePictureTest, ThePointUnderThePointerStaysUnderIt)
{
    const QPointF pointer(300, 150);
    const QPointF before = pictureAt(pointer);
    wheel(pointer, 120);
    wheel(pointer, 120);
    const QPointF after = pictureAt(pointer);
    EXPECT_NEAR(after.x(), before.x(), 1e-9);
    EXPECT_NEAR(after.y(), before.y(), 1e-9);
}

TEST_F(ZoomablePictureTest, DraggingMovesAnEnlargedPictureOnlyAsFarAsItsEdges)
{
    // Fitted, the picture cannot move at all.
    drag({200, 150}, {60, 40});
    EXPECT_EQ(view.pictureRect(), QRectF(0, 50, 400, 200));  // fitted, there is nothing to move

    // Zooming by 4 about the middle keeps picture point 0.5, 0.5 at 200, 150. That gives left 200
    // - 800 = -600 and top 150 - 400 = -250, so the drag moves it to -570, -270.
    view.zoomAbout({200, 150}, 4);  // 1600 x 800
    drag({200, 150}, {30, -20});
    EXPECT_EQ(view.pictureRect().topLeft(), QPointF(-600 + 30, -250 - 20));
    // A huge drag stops with the picture's edges at the viewer's edges.
    drag({100, 100}, {5000, 5000});
    EXPECT_EQ(view.pictureRect().topLeft(), QPointF(0, 0));
    drag({300, 200}, {-5000, -5000});
    EXPECT_EQ(view.pictureRect().bottomRight(), QPointF(400, 300));
}

TEST_F(ZoomablePictureTest, APinchZooms)
{
    // The pinch value 0.5 at the middle of the viewer is expected to take the zoom from 1 to 1.5.
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, QPointF(200, 150),
                              QPointF(200, 150), QPointF(view.mapToGlobal(QPoint(200, 150))), 0.5, QPointF());
    QApplication::sendEvent(&view, &pinch);
    EXPECT_NEAR(view.zoom(), 1.5, 1e-9);
}

TEST_F(ZoomablePictureTest, WithoutAPictureItShowsTheMissingFormAndIgnoresZooming)
{
    view.setPicture(QPixmap());
    wheel({200, 150}, 120);
    EXPECT_EQ(view.zoom(), 1);
    EXPECT_TRUE(view.pictureRect().isEmpty());
    const QImage iconOnly = view.grab().toImage();
    // The icon is 64 pixels square, centred on 200, 150, so x runs from 168 to 232 and y from 118
    // to 182. Points are scaled by the device pixel ratio because grab() returns device pixels.
    int lit = 0;  // pixels of the icon, 64 across in the middle
    for (int y = 118; y < 182; ++y)
        for (int x = 168; x < 232; ++x)
            lit += qGray(iconOnly.pixel(QPoint(x, y) * iconOnly.devicePixelRatio())) > 60;
    // More than 200 of the 4096 pixels must be brighter than grey 60.
    EXPECT_GT(lit, 200);
    view.setMissingText(QStringLiteral("Image not found:\nasset/x.png"));
    // Adding the missing text must change what is drawn.
    EXPECT_NE(view.grab().toImage(), iconOnly);
}

}  // namespace
