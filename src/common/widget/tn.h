#pragma once

#include <QColor>
#include <QLabel>

// A line or block of text in the family "NotoSansJP" with Japanese glyph forms, whatever the
// current language. Plain text only; "\n" breaks the line.
class TN : public QLabel {
    Q_OBJECT
public:
    TN(const QString &text, qreal fontSize, int fontWeight, const QColor &color,
       QWidget *parent = nullptr);

    void setFields(const QString &text, qreal fontSize, int fontWeight, const QColor &color);
    void setColor(const QColor &color);
    QColor color() const { return _color; }
    qreal fontSize() const { return _fontSize; }
    int fontWeight() const { return _fontWeight; }

private:
    qreal _fontSize = 14;
    int _fontWeight = 400;
    QColor _color;
};
