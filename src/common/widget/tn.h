#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>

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

    // A wrapped text is laid out again for every width a layout asks about; the answers are kept
    // for as long as the text, font and margins stay the same.
    int heightForWidth(int width) const override;

private:
    struct Measured {
        QString text;
        QFont font;
        QMargins margins;
        bool wrap = false;
        bool operator==(const Measured &) const = default;
    };
    mutable Measured _measured;
    mutable QHash<int, int> _heights;

    qreal _fontSize = 14;
    int _fontWeight = 400;
    QColor _color;
};
