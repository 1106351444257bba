#include "common/widget/sliderDebounce.h"

#include "common/func/backgroundStep.h"
#include "common/func/timeSource.h"
#include "common/theme/appFonts.h"
#include "common/widget/iconButton.h"
#include "common/widget/sliderTrack.h"

#include <QHBoxLayout>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace {
const QColor disabledIconColor = QColor::fromRgba(0xFFBDBDBD);  // grey 400
constexpr int stepIconSize = 20;
constexpr int sliderWidthWithButtons = 160;
}  // namespace

// The chain of sends: values wait here and go out one at a time through the latest operation the
// screen gave, even after the slider itself is gone.
struct SliderDebounce::SendQueue : std::enable_shared_from_this<SendQueue> {
    SendOperation operation;
    std::deque<double> waiting;
    int pending = 0;  // queued or running
    double lastQueued = 0;
    bool running = false;

    void append(double value)
    {
        ++pending;
        lastQueued = value;
        waiting.push_back(value);
        if (!running)
            startWithoutWaiting(drain(shared_from_this()));
    }

    static QCoro::Task<> drain(std::shared_ptr<SendQueue> self)
    {
        self->running = true;
        while (!self->waiting.empty()) {
            const double value = self->waiting.front();
            self->waiting.pop_front();
            try {
                const SendOperation send = self->operation;
                if (send)
                    co_await send(value);
            } catch (...) {
                // A failed send is the screen's to report; the next value still goes out.
            }
            --self->pending;
        }
        self->running = false;
    }
};

SliderDebounce::SliderDebounce(Fields fields, QWidget *parent)
    : QWidget(parent), _fields(std::move(fields)), _timer(new QTimer(this)),
      _queue(std::make_shared<SendQueue>()), _track(new SliderTrack(this))
{
    _queue->operation = _fields.onChanged;
    _value = _clamp(_fields.value);
    _timer->setSingleShot(true);
    _timer->setTimerType(Qt::PreciseTimer);
    connect(_timer, &QTimer::timeout, this, [this] { _send(_value); });
    _track->setObjectName(QStringLiteral("sliderTrack"));
    connect(_track, &SliderTrack::dragStarted, this, [this] { _dragging = true; });
    connect(_track, &SliderTrack::dragEnded, this, [this] { _dragging = false; });
    connect(_track, &SliderTrack::moved, this, &SliderDebounce::_onChanged);

    _minus = _btn(MaterialIcon::remove, false, &SliderDebounce::stepDown);
    _minus->setObjectName(QStringLiteral("sliderMinus"));
    _plus = _btn(MaterialIcon::add, false, &SliderDebounce::stepUp);
    _plus->setObjectName(QStringLiteral("sliderPlus"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(_minus);
    row->addWidget(_track, 1);
    row->addWidget(_plus);
    row->addStretch(0);  // with the step buttons the row keeps its own width
    redraw();
}

SliderDebounce::~SliderDebounce()
{
    if (_timer->isActive()) {
        _timer->stop();
        _send(_value);
    }
}

int SliderDebounce::pendingSends() const { return _queue->pending; }

void SliderDebounce::setFields(Fields fields)
{
    _fields = std::move(fields);
    _queue->operation = _fields.onChanged;
    const bool idle = !_dragging && !_timer->isActive() && _queue->pending == 0;
    if (idle && _fields.value != _value)
        _value = _clamp(_fields.value);
    redraw();
}

void SliderDebounce::setValue(double value)
{
    Fields next = _fields;
    next.value = value;
    setFields(std::move(next));
}

void SliderDebounce::_onChanged(double value)
{
    _value = value;
    redraw();
    _timer->start(scaledMs(debounceMs));
}

void SliderDebounce::_stepBy(int direction)
{
    const double next = _clamp(_value + direction * _step());
    if (next == _value)
        return;
    _timer->stop();  // the stepped value starts from the position shown, so it replaces the pause
    _value = next;
    redraw();
    _send(next);
}

// The device is going to hold the last value queued, or the screen's value when nothing is queued;
// sending that again would be a wasted write, while any other value must go out, even one equal to
// the screen's value that an earlier send in flight is about to replace.
void SliderDebounce::_send(double value)
{
    const double expected = _queue->pending > 0 ? _queue->lastQueued : _fields.value;
    if (value == expected)
        return;
    _queue->append(value);
}

double SliderDebounce::_clamp(double value) const
{
    return std::clamp(value, _fields.min, std::max(_fields.min, _fields.max));
}

double SliderDebounce::_step() const
{
    return _fields.divisions > 0 ? (_fields.max - _fields.min) / _fields.divisions : 1.0;
}

IconButton *SliderDebounce::_btn(char16_t icon, bool enabled, void (SliderDebounce::*action)())
{
    auto *button = new IconButton(icon, stepIconSize, this);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setEnabled(enabled);
    connect(button, &IconButton::clicked, this, action);
    return button;
}

void SliderDebounce::redraw()
{
    _track->setRange(_fields.min, _fields.max, _fields.divisions);
    _track->setColors(_fields.activeColor, _fields.inactiveColor);
    _track->setValue(_value);
    const bool buttons = _fields.showStepButtons;
    _minus->setVisible(buttons);
    _plus->setVisible(buttons);
    // Between the step buttons the track is at most its own width and gives way in a narrower row:
    // a track of fixed width would run under the plus button, and the thumb at the end with it.
    _track->setMinimumWidth(0);
    _track->setMaximumWidth(buttons ? sliderWidthWithButtons : QWIDGETSIZE_MAX);
    _minus->setEnabled(_value > _fields.min);
    _plus->setEnabled(_value < _fields.max);
    _minus->setColors(_fields.activeColor, disabledIconColor);
    _plus->setColors(_fields.activeColor, disabledIconColor);
}
