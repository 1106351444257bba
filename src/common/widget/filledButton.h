#pragma once

#include <QColor>
#include <QPushButton>

// A button with a filled, slightly rounded background and a white label in the text font.
class FilledButton : public QPushButton {
    Q_OBJECT
public:
    FilledButton(const QString &text, const QColor &background, QSize size, QWidget *parent = nullptr);

    void setBackground(const QColor &background);  // a screen redrawn in another mode gives a new one
    QColor background() const { return _background; }
    // Centred by default; a label aligned at the left keeps a small padding and is cut short with
    // "..." when it does not fit.
    void setTextAlignment(Qt::Alignment alignment);
    QSize sizeHint() const override { return _size; }
    // The label as drawn: the text, or the text cut short to the button's width.
    QString visibleText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    // A label aligned at the left, cut short to fit the width: by default "..." at its end.
    virtual QString fitText(const QString &text, int width) const;
    static constexpr int textPadding = 8;

private:
    QColor _background;
    QSize _size;
    Qt::Alignment _alignment = Qt::AlignCenter;
    // The cut-short label of the last paint: working it out lays the text out again.
    mutable QString _elidedFrom;
    mutable int _elidedWidth = -1;
    mutable QString _elided;
};
