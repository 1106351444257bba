#include "common/widget/checkBox.h"

#include "common/theme/appTheme.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CheckBox::CheckBox(const QString &text, const QColor &labelColour, QWidget *parent)
    : QCheckBox(text, parent), _labelColour(labelColour)
{
}

void CheckBox::setLabelColour(const QColor &colour)
{
    if (colour == _labelColour)
        return;
    _labelColour = colour;
    update();
}

QColor CheckBox::boxColour() { return QColor::fromRgba(0xFFFFFFFF); }
QColor CheckBox::tickColour() { return ThemeColors::byMode(0xFF2C2C2C, 0xFF1976D2); }

void CheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::Base, boxColour());
    option.palette.setColor(QPalette::Text, tickColour());
    option.palette.setColor(QPalette::WindowText, _labelColour);
    painter.drawControl(QStyle::CE_CheckBox, option);
}
