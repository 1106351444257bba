#pragma once

#include <QCheckBox>
#include <QColor>

// A check box whose tick stands out against its box in both display modes: the toolkit would draw
// the tick in the label's colour, and a white label over a white box looks the same ticked and clear.
// The box (white) and the tick (blue 700 in light mode, the dark panel's grey in dark mode) follow
// the display mode each time the box is drawn; the label keeps its own colour.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString &text, const QColor &labelColour, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _labelColour;
};
