#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The clock and the one-shot timer of the throttle, so a test can run it on a clock of its own.
class ThrottleClock {
public:
    virtual ~ThrottleClock() = default;
    virtual qint64 nowUs() = 0;  // monotonic microseconds
    // Starts the one timer, replacing one that is pending.
    virtual void startTimer(qint64 us, std::function<void()> fire) = 0;
    virtual void cancelTimer() = 0;
};

// The monotonic clock with a precise timer.
std::unique_ptr<ThrottleClock> monotonicThrottleClock();

// Runs the channel change at most once per second (nominal, through the time source), with one
// trailing run for the latest name that arrived within the second. The tool's own process is
// skipped without touching the throttle's time.
class ChannelChangeThrottle : public QObject {
    Q_OBJECT
public:
    using Run = std::function<QCoro::Task<>(QString name)>;
    ChannelChangeThrottle(QString ownProcessName, Run run,
                          std::unique_ptr<ThrottleClock> clock = monotonicThrottleClock(), QObject *parent = nullptr);
    ~ChannelChangeThrottle() override;

    QCoro::Task<> checkActiveProcessChannel(QString name);

    const QString ownProcessName;
    std::optional<qint64> lastRunTime;  // the clock's microseconds of the last run
    std::optional<QString> pendingProcessName;

private:
    void trailingRun();

    Run _run;
    std::unique_ptr<ThrottleClock> _clock;
};

// The name the foreground watcher reports for this program's own process.
QString ownProcessName();
