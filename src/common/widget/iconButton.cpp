/*
 * Draws one icon-font glyph centred in the button in the enabled or disabled colour, with a faint
 * disc of that colour behind it while pressed. setColors repaints only when one of the two colours
 * actually changes.
 */
#include "common/widget/iconButton.h"

#include "common/theme/appFonts.h"

#include <QPainter>

IconButton::IconButton(char16_t glyph, int iconSize, QWidget *parent)
    : QAbstractButton(parent), _glyph(glyph), _iconSize(iconSize)
{
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab but not focused by a click.
    setFocusPolicy(Qt::TabFocus);
}

void IconButton::setColors(const QColor &enabled, const QColor &disabled)
{
    // Pages hand every button its colours on each redraw: the same colours need no drawing.
    if (enabled == _enabledColor && disabled == _disabledColor)
        return;
    _enabledColor = enabled;
    _disabledColor = disabled;
    update();
}

QSize IconButton::sizeHint() const
{
    // Six pixels of room on each side: a 24-pixel icon asks for 36 by 36.
    const int side = _iconSize + 12;
    return {side, side};
}

void IconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isDown()) {
        QColor press = currentColor();
        press.setAlphaF(0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(press);
        // The one-pixel inset keeps the antialiased edge of the disc inside the widget.
        painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
    }
    AppFonts::drawIcon(painter, rect(), _glyph.unicode(), _iconSize, currentColor());
}
