/*
 * Draws a horizontal track with a round thumb and turns mouse positions into values within a
 * range, keeping a side padding at both ends so the whole thumb fits. A left press emits
 * dragStarted, then moved for each new position until the release emits dragEnded. The track never
 * moves its own thumb on a press or move: the thumb follows only when the holder passes a value
 * back through setValue. Because moveTo compares against that held value, the same position keeps
 * emitting moved until the holder takes it.
 */
#include "common/widget/sliderTrack.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr int thumbRadius = 10;
constexpr int trackHeight = 4;
constexpr int sidePadding = thumbRadius + 2;  // room for the whole thumb at both ends
}  // namespace

SliderTrack::SliderTrack(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SliderTrack::setRange(double min, double max, int divisions)
{
    _min = min;
    _max = max;
    _divisions = divisions;
    update();
}

void SliderTrack::setValue(double value)
{
    _value = value;
    update();
}

void SliderTrack::setColors(const QColor &active, const QColor &inactive)
{
    _active = active;
    _inactive = inactive;
    update();
}

double SliderTrack::valueAt(int x) const
{
    // The span is at least 1, so a widget narrower than both paddings divides by 1, not by zero or
    // a negative width.
    const int span = std::max(1, width() - 2 * sidePadding);
    // Example: width 160 gives span 136, and a press at x 80 gives t = 68 / 136 = 0.5; presses
    // left or right of the track clamp to 0 or 1.
    const double t = std::clamp(static_cast<double>(x - sidePadding) / span, 0.0, 1.0);
    if (_divisions <= 0)
        return _min + t * (_max - _min);
    // Whole divisions times the step, as the step buttons count, so both land on the same values.
    return _min + std::round(t * _divisions) * ((_max - _min) / _divisions);
}

int SliderTrack::positionOf(double value) const
{
    const double range = _max - _min;
    // A range of zero or less puts the thumb at the left end, and values outside the range stop at
    // either end.
    const double t = range > 0 ? std::clamp((value - _min) / range, 0.0, 1.0) : 0.0;
    // Value 0.5 of 0 to 1 at width 160 gives 12 + 68 = 80, the inverse of valueAt.
    return sidePadding + static_cast<int>(std::lround(t * (width() - 2 * sidePadding)));
}

QRectF SliderTrack::thumbRect() const
{
    const QPointF centre(positionOf(_value), height() / 2);
    return {centre - QPointF(thumbRadius, thumbRadius), QSizeF(2 * thumbRadius, 2 * thumbRadius)};
}

void SliderTrack::moveTo(int x)
{
    const double next = valueAt(x);
    if (next != _value)
        emit moved(next);
}

void SliderTrack::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    _pressed = true;
    // dragStarted goes out before the first moved, so the holder knows a drag is on when the value
    // arrives.
    emit dragStarted();
    moveTo(event->position().toPoint().x());
}

void SliderTrack::mouseMoveEvent(QMouseEvent *event)
{
    if (_pressed)
        moveTo(event->position().toPoint().x());
}

void SliderTrack::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of another button, or one without a press here, leaves the drag as it is.
    if (!_pressed || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    _pressed = false;
    emit dragEnded();
}

void SliderTrack::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int y = height() / 2;
    const int left = sidePadding;
    const int right = width() - sidePadding;
    const QRectF thumb = thumbRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(_inactive);
    // The inactive colour covers the whole track, and the active part is painted over it up to the
    // thumb's centre; the thumb itself takes the active colour.
    painter.drawRoundedRect(QRectF(left, y - trackHeight / 2.0, right - left, trackHeight), 2, 2);
    painter.setBrush(_active);
    painter.drawRoundedRect(QRectF(left, y - trackHeight / 2.0, thumb.center().x() - left, trackHeight), 2, 2);
    painter.drawEllipse(thumb);
}
