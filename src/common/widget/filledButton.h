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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _background;
    QSize _size;
    Qt::Alignment _alignment = Qt::AlignCenter;
    // The cut-short label of the last paint: working it out lays the text out again.
    QString _elidedFrom;
    int _elidedWidth = -1;
    QString _elided;
};
