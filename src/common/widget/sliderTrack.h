#pragma once

#include <QColor>
#include <QWidget>

// The bare slider: a track with a round thumb. A press anywhere puts the thumb there; it reports
// each new position (snapped to the divisions when there are any) while the button is held.
class SliderTrack : public QWidget {
    Q_OBJECT
public:
    explicit SliderTrack(QWidget *parent = nullptr);

    void setRange(double min, double max, int divisions);
    void setValue(double value);
    void setColors(const QColor &active, const QColor &inactive);
    double value() const { return _value; }
    double valueAt(int x) const;  // the value a press at x gives
    int positionOf(double value) const;  // the x of the thumb's centre for a value
    QRectF thumbRect() const;            // where the thumb is drawn for the value shown

    QSize sizeHint() const override { return {160, 48}; }
    QSize minimumSizeHint() const override { return {48, 48}; }

signals:
    void dragStarted();
    void moved(double value);  // only when the position gives another value
    void dragEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void moveTo(int x);

    double _min = 0;
    double _max = 1;
    int _divisions = 0;
    double _value = 0;
    bool _pressed = false;
    QColor _active = Qt::blue;
    QColor _inactive = Qt::gray;
};
