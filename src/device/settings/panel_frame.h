#pragma once

#include <QColor>
#include <QWidget>

// A box of a settings page: a rounded outline, a fill, or both. Painted by hand: a style sheet on
// a box would restyle, and slow down the painting of, everything inside it.
class PanelFrame : public QWidget {
    Q_OBJECT
public:
    explicit PanelFrame(QWidget *parent = nullptr);

    // Transparent colours leave out the fill or the outline.
    void setColors(const QColor &fill, const QColor &outline);
    QColor fill() const { return _fill; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _fill = Qt::transparent;
    QColor _outline = Qt::transparent;
};
