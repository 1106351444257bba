/*
 * Paints the check box with a palette patched on each draw, so the box, tick and label colours are
 * chosen at drawing time rather than at construction.
 */
#include "common/widget/checkBox.h"

#include "common/theme/appTheme.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CheckBox::CheckBox(const QString &text, const QColor &labelColour, QWidget *parent)
    : QCheckBox(text, parent), _labelColour(labelColour)
{
}

void CheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::Base, QColor::fromRgba(0xFFFFFFFF));
    // The tick's colour goes in the Text role, apart from the label's WindowText.
    option.palette.setColor(QPalette::Text, ThemeColors::byMode(0xFF2C2C2C, 0xFF1976D2));
    option.palette.setColor(QPalette::WindowText, _labelColour);
    painter.drawControl(QStyle::CE_CheckBox, option);
}
