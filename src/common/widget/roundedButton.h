#pragma once

#include <QColor>
#include <QPushButton>

class QPainter;
class QStyleOptionButton;

// A push button drawn as a rounded fill of one colour, without a border, with a white label (its
// icon, then its text) at the left, a padding in from the left edge. It looks exactly as a push
// button with the style sheet "background: C; color: white; border: none; border-radius: 4px;
// text-align: left; padding-left: P" does, at rest, held down and with the focus frame, but needs no
// style sheet: a window's first sheet brings in the whole sheet machinery, a good part of a start.
class RoundedButton : public QPushButton {
    Q_OBJECT
public:
    explicit RoundedButton(const QString &text = QString(), QWidget *parent = nullptr);

    void setBackground(const QColor &background);  // a screen redrawn in another mode gives a new one
    QColor background() const { return _background; }
    void setLeftPadding(int padding);

    // A button held at one size hints that size: its label need not be measured for it.
    QSize sizeHint() const override;

    static constexpr qreal cornerRadius = 4;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawLabel(QPainter &painter, const QStyleOptionButton &option) const;

    QColor _background;
    int _leftPadding = 0;
};
