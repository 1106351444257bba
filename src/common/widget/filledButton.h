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
    QSize sizeHint() const override { return _size; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _background;
    QSize _size;
};
