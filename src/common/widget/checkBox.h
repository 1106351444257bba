#pragma once

#include <QCheckBox>
#include <QColor>

// A check box whose tick stands out against its box in both display modes: the toolkit would draw
// the tick in the label's colour, and a white label over a white box looks the same ticked and clear.
// The box and the tick follow the display mode each time the box is drawn; the label keeps its colour.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString &text, const QColor &labelColour, QWidget *parent = nullptr);

    void setLabelColour(const QColor &colour);
    static QColor boxColour();   // white in both modes
    static QColor tickColour();  // blue 700 / the dark panel grey

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _labelColour;
};
