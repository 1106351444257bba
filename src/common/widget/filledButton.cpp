#include "common/widget/filledButton.h"

#include "common/theme/appFonts.h"

#include <QPainter>

FilledButton::FilledButton(const QString &text, const QColor &background, QSize size, QWidget *parent)
    : QPushButton(text, parent), _background(background), _size(size)
{
    setFont(AppFonts::textFont(12, 500));
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
}

void FilledButton::setBackground(const QColor &background)
{
    _background = background;
    update();
}

void FilledButton::setTextAlignment(Qt::Alignment alignment)
{
    _alignment = alignment;
    update();
}

void FilledButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = _background;
    if (!isEnabled())
        fill = QColor::fromRgba(0xFFBDBDBD);  // grey 400: the button cannot be pressed now
    else if (isDown())
        fill = fill.darker(115);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    }
    painter.setPen(Qt::white);
    painter.setFont(font());
    if (_alignment == Qt::AlignCenter) {
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    constexpr int padding = 8;
    const QRect area = rect().adjusted(padding, 0, -padding, 0);
    if (_elidedFrom != text() || _elidedWidth != area.width()) {
        _elidedFrom = text();
        _elidedWidth = area.width();
        _elided = fontMetrics().elidedText(_elidedFrom, Qt::ElideRight, _elidedWidth);
    }
    painter.drawText(area, int(_alignment) | Qt::AlignVCenter, _elided);
}
