/*
 * Paints a rounded box from the colours that setColors keeps, and repaints only when either colour
 * changes.
 */
#include "device/settings/panel_frame.h"

#include <QPainter>

namespace {
constexpr qreal radius = 6;
}  // namespace

PanelFrame::PanelFrame(QWidget *parent) : QWidget(parent) {}

void PanelFrame::setColors(const QColor &fill, const QColor &outline)
{
    if (fill == _fill && outline == _outline)
        return;
    _fill = fill;
    _outline = outline;
    update();
}

void PanelFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(_outline.alpha() ? QPen(_outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(_fill.alpha() ? QBrush(_fill) : QBrush(Qt::NoBrush));
    // The half-pixel inset keeps the 1-pixel outline inside the widget, so no edge of it is
    // clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
