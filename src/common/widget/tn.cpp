/*
 * Implements a plain-text label that keeps its font size, weight and colour and skips work when
 * they are set to the values they already have. Its height for a given width is cached per width
 * and cleared whenever the text, font, margins or wrapping change.
 */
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
    // The family check also covers the first call: with size 14 and weight 400, which match the
    // defaults, the font is still set unless the widget already uses that family.
    if (fontSize != _fontSize || fontWeight != _fontWeight || font().family() != AppFonts::textFamily) {
        _fontSize = fontSize;
        _fontWeight = fontWeight;
        setFont(AppFonts::textFont(fontSize, fontWeight));
    }
    setColor(color);
    if (text != this->text())
        setText(text);
}

int TN::heightForWidth(int width) const
{
    const Measured now{text(), font(), contentsMargins(), wordWrap()};
    // Any difference in the measured inputs makes every stored height stale, so the whole table is
    // dropped.
    if (!(now == _measured)) {
        _measured = now;
        _heights.clear();
    }
    const auto known = _heights.constFind(width);
    if (known != _heights.cend())
        return *known;
    const int height = QLabel::heightForWidth(width);
    // Clearing the whole table keeps it at no more than 64 widths.
    if (_heights.size() >= 64)  // a window dragged through many widths
        _heights.clear();
    _heights.insert(width, height);
    return height;
}

void TN::setColor(const QColor &color)
{
    // An equal colour returns early, so no new palette is set and the widget is not restyled.
    if (color == _color)
        return;
    _color = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    setPalette(p);
}
