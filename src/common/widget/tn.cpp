#include "common/widget/tn.h"

#include "common/theme/appFonts.h"

#include <QLocale>

TN::TN(const QString &text, qreal fontSize, int fontWeight, const QColor &color, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    setFields(text, fontSize, fontWeight, color);
}

void TN::setFields(const QString &text, qreal fontSize, int fontWeight, const QColor &color)
{
    if (fontSize != _fontSize || fontWeight != _fontWeight || font().family() != AppFonts::textFamily) {
        _fontSize = fontSize;
        _fontWeight = fontWeight;
        setFont(AppFonts::textFont(fontSize, fontWeight));
    }
    setColor(color);
    if (text != this->text())
        setText(text);
}

void TN::setColor(const QColor &color)
{
    if (color == _color)
        return;
    _color = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}
