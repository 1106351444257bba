#pragma once

#include <QColor>
#include <QWidget>

#include <QCoroTask>

#include <functional>
#include <memory>

class IconButton;
class QTimer;
class SliderTrack;

// A slider that sends its value only when the user pauses: the last position of a series of moves
// 200 ms after the last move, a step button's value at once. Sends run one at a time in the order
// made; a send never repeats the value the device is going to hold. While the user drags, a pause
// is pending or a send runs, a new value from the screen does not move the thumb.
class SliderDebounce : public QWidget {
    Q_OBJECT
public:
    // Sends a value; the slider waits for it to complete before the next send. Its failures are
    // ignored. It may still be called after the slider is gone (a value flushed on removal), so it
    // must guard whatever screen it touches.
    using SendOperation = std::function<QCoro::Task<>(double)>;

    struct Fields {
        double value = 0;        // the value the screen currently holds
        double min = 0;
        double max = 1;
        int divisions = 0;       // steps between min and max; 0 or less: continuous
        QColor activeColor;      // track up to the thumb; enabled step buttons
        QColor inactiveColor;    // track after the thumb
        SendOperation onChanged;
        bool showStepButtons = false;
    };

    static constexpr int debounceMs = 200;

    explicit SliderDebounce(Fields fields, QWidget *parent = nullptr);
    ~SliderDebounce() override;  // a value still waiting for its pause is sent at once

    void setFields(Fields fields);  // the screen redrew the slider
    void setValue(double value);    // the same fields with another value
    const Fields &fields() const { return _fields; }

    double shownValue() const { return _value; }  // where the thumb stands
    int pendingSends() const;

private:
    struct SendQueue;

    void _onChanged(double value);
    void _stepBy(int direction);
    void _send(double value);
    double _clamp(double value) const;
    double _step() const;
    IconButton *_btn(char16_t icon, bool enabled, void (SliderDebounce::*action)());
    void stepDown() { _stepBy(-1); }
    void stepUp() { _stepBy(+1); }
    void redraw();

    Fields _fields;
    double _value = 0;
    QTimer *_timer;
    bool _dragging = false;
    std::shared_ptr<SendQueue> _queue;  // outlives the slider while sends remain
    SliderTrack *_track;
    IconButton *_minus;
    IconButton *_plus;
};
