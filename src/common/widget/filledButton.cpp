/*
 * Paints the whole button itself: a rounded fill in its own colour, darker while pressed and grey
 * while disabled, a dashed inner outline while focused, and a white label on top. A centred label
 * is always drawn whole. Any other alignment goes through visibleText, which keeps the cut-short
 * label together with the text and width it was cut for, so a repaint with neither changed skips
 * fitText.
 */
#include "common/widget/filledButton.h"

#include "common/theme/appFonts.h"

#include <QPainter>

FilledButton::FilledButton(const QString &text, const QColor &background, QSize size, QWidget *parent)
    : QPushButton(text, parent), _background(background), _size(size)
{
    setFont(AppFonts::textFont(12, 500));
    // Fixed, so a layout never stretches or squeezes it; sizeHint reports the same size.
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
        // The half-pixel inset centres the one-pixel pen on whole pixels, inside the 4-pixel
        // rounded fill.
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
    }
    painter.setPen(Qt::white);
    painter.setFont(font());
    if (_alignment == Qt::AlignCenter) {
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    // The padding here is the same one visibleText subtracts, so the cut label fits exactly where
    // it is drawn.
    painter.drawText(rect().adjusted(textPadding, 0, -textPadding, 0), int(_alignment) | Qt::AlignVCenter, visibleText());
}

QString FilledButton::visibleText() const
{
    if (_alignment == Qt::AlignCenter)
        return text();
    const int width = this->width() - 2 * textPadding;
    // For example, a 120-pixel button cuts to 104; resizing it to 140, or a new text, cuts once
    // more, and later repaints reuse _elided.
    if (_elidedFrom != text() || _elidedWidth != width) {
        _elidedFrom = text();
        _elidedWidth = width;
        _elided = fitText(_elidedFrom, _elidedWidth);
    }
    return _elided;
}

QString FilledButton::fitText(const QString &text, int width) const
{
    return fontMetrics().elidedText(text, Qt::ElideRight, width);
}
