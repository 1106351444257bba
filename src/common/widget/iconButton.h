#pragma once

#include <QAbstractButton>
#include <QColor>

// A small flat button showing one glyph of the icon font; the glyph's colour tells whether the
// button can be used (a disabled button ignores taps).
class IconButton : public QAbstractButton {
    Q_OBJECT
public:
    IconButton(char16_t glyph, int iconSize, QWidget *parent = nullptr);

    void setColors(const QColor &enabled, const QColor &disabled);
    QColor currentColor() const { return isEnabled() ? _enabledColor : _disabledColor; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QChar _glyph;
    int _iconSize;
    QColor _enabledColor = Qt::white;
    QColor _disabledColor = Qt::gray;
};
