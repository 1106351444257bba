/*
 * Limits the channel change to one run per interval, plus one trailing run.
 * checkActiveProcessChannel either runs at once and stamps lastRunTime, or keeps the name in
 * pendingProcessName and arms the clock's single timer for the rest of the interval. trailingRun
 * then runs the latest pending name.
 */
#include "core/channelChangeThrottle.h"

#include "common/func/backgroundStep.h"
#include "common/func/boundedFileRead.h"
#include "common/func/console.h"
#include "common/func/timeSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>

namespace {

class MonotonicClock final : public ThrottleClock {
public:
    MonotonicClock() { _timer.setSingleShot(true), _timer.setTimerType(Qt::PreciseTimer), _clock.start(); }
    qint64 nowUs() override { return _clock.nsecsElapsed() / 1000; }
    void startTimer(qint64 us, std::function<void()> fire) override
    {
        _timer.disconnect();
        QObject::connect(&_timer, &QTimer::timeout, std::move(fire));
        // Microseconds round up to milliseconds so the timer never fires early: 600 001 µs waits
        // 601 ms.
        _timer.start(int((us + 999) / 1000));
    }
    void cancelTimer() override { _timer.stop(); }

private:
    QElapsedTimer _clock;
    QTimer _timer;
};

qint64 intervalUs() { return qint64(scaledMs(1000)) * 1000; }

QString durationText(qint64 us) { return QString::number(double(us) / 1000.0, 'f', 1) + QStringLiteral(" ms"); }

}  // namespace

std::unique_ptr<ThrottleClock> monotonicThrottleClock() { return std::make_unique<MonotonicClock>(); }

ChannelChangeThrottle::ChannelChangeThrottle(QString ownName, Run run, std::unique_ptr<ThrottleClock> clock,
                                             QObject *parent)
    : QObject(parent), ownProcessName(std::move(ownName)), _run(std::move(run)), _clock(std::move(clock))
{
}

// Stops a pending trailing run, whose callback holds this throttle.
ChannelChangeThrottle::~ChannelChangeThrottle() { _clock->cancelTimer(); }

QCoro::Task<> ChannelChangeThrottle::checkActiveProcessChannel(QString name)
{
    // Returns before the clock is read: lastRunTime, the pending name and the timer all stay as
    // they were.
    if (name == ownProcessName) {
        consoleLine(QLatin1Char('[') + name + QStringLiteral("] Skipping channel change for this app"));
        co_return;
    }
    const qint64 now = _clock->nowUs();
    // With no run yet, the full interval counts as passed, so the first name runs at once.
    const qint64 sinceLastRun = lastRunTime ? now - *lastRunTime : intervalUs();
    if (sinceLastRun < intervalUs()) {
        // With a 1 000 000 µs interval and the last run at 0, a name at 400 000 waits 600 000;
        // another name at 700 000 replaces it and rearms the timer for 300 000.
        const qint64 remaining = intervalUs() - sinceLastRun;
        pendingProcessName = name;
        consoleLine(QStringLiteral("Throttled (") + durationText(remaining)
                    + QStringLiteral(" remaining), scheduling trailing execution for: ") + name);
        _clock->cancelTimer();
        _clock->startTimer(remaining, [this] { trailingRun(); });
        co_return;
    }
    consoleLine(QStringLiteral("Normal (immediate) execution for: ") + name);
    // Cancelled here so that a name still pending cannot run after this newer one.
    _clock->cancelTimer();
    pendingProcessName.reset();
    lastRunTime = now;
    // The run holds nothing of the throttle, so the throttle may go while it writes.
    co_await _run(name);
}

void ChannelChangeThrottle::trailingRun()
{
    if (!pendingProcessName)
        return;
    const QString name = *pendingProcessName;
    consoleLine(QStringLiteral("Executing trailing channel change for: ") + name);
    pendingProcessName.reset();
    // The trailing run stamps the time too, so a name right after it is throttled again.
    lastRunTime = _clock->nowUs();
    startWithoutWaiting(_run(name));
}

QString ownProcessName()
{
    // On Linux the watcher reads the names from /proc/PID/comm, so this process's own entry is the
    // name it will see; elsewhere it is the executable's name without its extension.
    // The file's size reads as 0; the bounded read reads on to its end all the same.
    const FileReadResult comm = readFileBounded(QStringLiteral("/proc/self/comm"), largestSystemFile);
    const QString name = QString::fromUtf8(comm.data).trimmed();
    if (!name.isEmpty())
        return name;
    // completeBaseName drops only the last suffix: tool.exe gives tool.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
