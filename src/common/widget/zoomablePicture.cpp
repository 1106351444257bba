/*
 * Shows a pixmap on black, fitted to the widget with its aspect ratio kept, then scaled by a zoom
 * factor and shifted by an offset from the widget's centre. Wheel turns, touchpad zoom gestures
 * and touch pinches all go through zoomAbout, which keeps the point under the pointer in place.
 * Left-button drags shift the offset. After every zoom, drag or resize, keepInside limits the
 * offset so the picture cannot leave an empty edge along an axis where it is larger than the
 * widget. Without a pixmap it draws a broken-image icon and an optional text instead.
 */
#include "common/widget/zoomablePicture.h"

#include "common/theme/appFonts.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QWheelEvent>

#include <cmath>

namespace {
const QColor missingColour = QColor::fromRgba(0x8AFFFFFF);  // white at 54 %
constexpr int missingIconSize = 64;
}  // namespace

ZoomablePicture::ZoomablePicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("zoomablePicture"));
    // paintEvent fills the whole widget black before anything else, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The pinch gesture must be grabbed for touch screens to send it; touchpad zooms come as
    // native gestures.
    grabGesture(Qt::PinchGesture);
}

void ZoomablePicture::setPicture(const QPixmap &picture)
{
    _picture = picture;
    // A new picture always starts fitted and centred.
    _zoom = 1;
    _offset = {};
    update();
}

void ZoomablePicture::setMissingText(const QString &text)
{
    _missingText = text;
    update();
}

QSizeF ZoomablePicture::fittedSize() const
{
    if (_picture.isNull())
        return {};
    // Example: a 400 × 200 picture in a 300 × 300 widget fits as 300 × 150.
    return QSizeF(_picture.deviceIndependentSize()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
}

QRectF ZoomablePicture::pictureRect() const
{
    if (_picture.isNull())
        return {};
    const QSizeF shown = fittedSize() * _zoom;
    const QPointF centre = QRectF(rect()).center() + _offset;
    return QRectF(centre.x() - shown.width() / 2, centre.y() - shown.height() / 2, shown.width(), shown.height());
}

// Along each axis a picture larger than the widget may move until its edge meets the widget's; a
// smaller one stays centred.
void ZoomablePicture::keepInside()
{
    const QSizeF shown = fittedSize() * _zoom;
    const auto bound = [](qreal offset, qreal shownLength, qreal length) {
        // Example: 600 pixels shown in a 300-pixel widget give room 150 on each side; a picture
        // smaller than the widget gets room 0 and is centred.
        const qreal room = qMax<qreal>(0, (shownLength - length) / 2);
        return qBound(-room, offset, room);
    };
    _offset = QPointF(bound(_offset.x(), shown.width(), width()), bound(_offset.y(), shown.height(), height()));
}

void ZoomablePicture::zoomAbout(QPointF at, qreal factor)
{
    // A null picture, or a factor that is zero, negative, infinite or NaN, changes nothing.
    if (_picture.isNull() || !std::isfinite(factor) || factor <= 0)
        return;
    const qreal zoom = qBound(minimumZoom, _zoom * factor, maximumZoom);
    const QPointF fromCentre = at - QRectF(rect()).center();
    // The offset is scaled by the clamped zoom's ratio, so the picture point under at stays under
    // it. Example: in a 300 × 300 widget, at (250, 150) with offset 0 and zoom 1 → 2 gives
    // fromCentre (100, 0) and a new offset of (100, 0) − (100, 0) × 2 = (−100, 0).
    _offset = fromCentre - (fromCentre - _offset) * (zoom / _zoom);
    _zoom = zoom;
    // Zooming near an edge can ask for an offset past the room, so it is bounded again here.
    keepInside();
    update();
}

void ZoomablePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (_picture.isNull()) {
        paintMissing(painter);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(pictureRect(), _picture, QRectF(_picture.rect()));
}

// The icon, and the text under it, as one centred column.
void ZoomablePicture::paintMissing(QPainter &painter)
{
    QFont font = AppFonts::textFont(14, 400);
    painter.setFont(font);
    // The text is measured at the widget's width with wrapping, so a long message adds as many
    // lines to the column height as it will draw.
    const QRectF textBox = _missingText.isEmpty()
                               ? QRectF()
                               : painter.boundingRect(QRectF(0, 0, width(), 0), Qt::AlignHCenter | Qt::TextWordWrap,
                                                      _missingText);
    const qreal columnHeight = missingIconSize + textBox.height();
    // With no text the column is just the icon, centred vertically.
    const qreal top = (height() - columnHeight) / 2;
    AppFonts::drawIcon(painter, QRectF(0, top, width(), missingIconSize), MaterialIcon::brokenImage, missingIconSize,
                       missingColour);
    if (!_missingText.isEmpty()) {
        painter.setPen(missingColour);
        painter.drawText(QRectF(0, top + missingIconSize, width(), textBox.height()),
                         Qt::AlignHCenter | Qt::TextWordWrap, _missingText);
    }
}

void ZoomablePicture::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A smaller widget gives the picture more room to move, so the offset is bounded again.
    keepInside();
}

void ZoomablePicture::wheelEvent(QWheelEvent *event)
{
    // The wheel is taken here so that it zooms instead of scrolling an enclosing view.
    event->accept();
    // One notch of a wheel (120) enlarges by a fifth; a touchpad's finer steps by their share of it.
    zoomAbout(event->position(), std::pow(1.2, event->angleDelta().y() / 120.0));
}

void ZoomablePicture::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        _dragFrom = event->position();
}

void ZoomablePicture::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // A move with no left press recorded here, or with the left button no longer held, does not
    // drag.
    if (!_dragFrom || !(event->buttons() & Qt::LeftButton))
        return;
    // The shift is the pointer's movement since the last event, and the start point advances with
    // it.
    _offset += event->position() - *_dragFrom;
    _dragFrom = event->position();
    keepInside();
    update();
}

void ZoomablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        _dragFrom.reset();
}

// A pinch comes as a touchpad's zoom gesture or as a touch screen's pinch.
bool ZoomablePicture::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        const auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The native gesture's value is a change, so 1 + value is the factor; a value of 0.1
            // enlarges by a tenth.
            zoomAbout(gesture->position(), 1 + gesture->value());
            return true;
        }
    } else if (event->type() == QEvent::Gesture) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
            // The pinch centre is given in global coordinates, so it is mapped into the widget
            // before zooming about it.
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                zoomAbout(mapFromGlobal(pinch->centerPoint()), pinch->scaleFactor());
            // The pinch is accepted even when its scale did not change, so it is not passed on to
            // an enclosing widget.
            gestures->accept(pinch);
            return true;
        }
    }
    return QWidget::event(event);
}
