#pragma once

#include <QWidget>

#include <optional>

class QTimer;
class TN;

// The busy indicator, 70 x 70: with a percentage, a white arc on a faint track filled to it with the
// rounded number in its centre; without one, a white arc that keeps turning.
class ProgressRing : public QWidget {
    Q_OBJECT
public:
    explicit ProgressRing(QWidget *parent = nullptr);

    // Nothing or a negative value: no percentage. Otherwise limited to 0..100.
    void setProgress(std::optional<double> progress);
    QString percentText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::optional<double> _percent;
    int _turn = 0;  // angle of the turning arc, in degrees
    QTimer *_spin;
    TN *_label;
};
