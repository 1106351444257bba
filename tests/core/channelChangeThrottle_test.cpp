/*
 * Checks the channel-change throttle by driving it with a clock that moves only when told to, and
 * by recording each run with the time it happened, in milliseconds. Each case feeds names at given
 * times. Before each name the clock is advanced, which fires a due trailing timer first, so a
 * trailing run is stamped with its due time and not with the next arrival. After the last arrival
 * the clock jumps far ahead so that any held name runs. Then the runs, the console lines and the
 * empty pending name are compared.
 */
#include "support/consoleCapture.h"
#include "support/qtPrinters.h"

#include "core/channelChangeThrottle.h"

#include <gtest/gtest.h>

namespace {

// A clock that moves only when the test moves it; its timer fires when the clock passes its time.
class FakeClock final : public ThrottleClock {
public:
    explicit FakeClock(qint64 *now) : _now(now) {}
    qint64 nowUs() override { return *_now; }
    // Only one timer is kept: a second call replaces both the due time and the callback, so the
    // latest scheduling wins.
    void startTimer(qint64 us, std::function<void()> fire) override
    {
        _due = *_now + us;
        _fire = std::move(fire);
    }
    void cancelTimer() override { _fire = nullptr; }

    // When the timer is due at or before the target, the clock first stops at the due time so the
    // callback reads that time, then goes on to the target. The callback is cleared before it is
    // called, so a timer it starts itself survives and waits for a later advance.
    void advanceTo(qint64 us)
    {
        if (_fire && _due <= us) {
            *_now = _due;
            std::exchange(_fire, nullptr)();
        }
        *_now = us;
    }

private:
    qint64 *_now;
    qint64 _due = 0;
    std::function<void()> _fire;
};

struct Arrival {
    int atMs;
    const char *name;
};

struct ThrottleCase {
    const char *what;
    std::vector<Arrival> arrivals;
    QStringList runs;  // "<ms> <name>" of every channel change run
    QStringList lines; // console lines, in order
};

TEST(ChannelChangeThrottle, RunsAtMostOncePerSecondWithOneTrailingRunForTheLatestName)
{
    // Trace of the third case: A at 0 runs at once. B at 100 finds 900 ms left of A's second and
    // is held. C and D replace it as the held name. The advance to 2000 first fires the timer due
    // at 1000, with D, and then E finds a full second since that run.
    const ThrottleCase cases[] = {
        {"the first name runs at once", {{0, "A"}}, {"0 A"}, {"Normal (immediate) execution for: A"}},
        {"the own process is skipped and leaves the time alone",
         {{0, "A"}, {1000, "own"}, {1001, "B"}},
         {"0 A", "1001 B"},
         {"Normal (immediate) execution for: A", "[own] Skipping channel change for this app",
          "Normal (immediate) execution for: B"}},
        {"three names within 0.3 s after a run: one trailing run, for the third, 1 s after the run",
         {{0, "A"}, {100, "B"}, {200, "C"}, {300, "D"}, {2000, "E"}},
         {"0 A", "1000 D", "2000 E"},
         {"Normal (immediate) execution for: A",
          "Throttled (900.0 ms remaining), scheduling trailing execution for: B",
          "Throttled (800.0 ms remaining), scheduling trailing execution for: C",
          "Throttled (700.0 ms remaining), scheduling trailing execution for: D",
          "Executing trailing channel change for: D", "Normal (immediate) execution for: E"}},
        {"the trailing run counts as a run: a name after it waits for its own second",
         {{0, "A"}, {500, "B"}, {1200, "C"}, {3100, "D"}},
         {"0 A", "1000 B", "2000 C", "3100 D"},
         {"Normal (immediate) execution for: A",
          "Throttled (500.0 ms remaining), scheduling trailing execution for: B",
          "Executing trailing channel change for: B",
          "Throttled (800.0 ms remaining), scheduling trailing execution for: C",
          "Executing trailing channel change for: C", "Normal (immediate) execution for: D"}},
        {"a name a whole second after the last run is not held back",
         {{0, "A"}, {1000, "B"}, {1999, "C"}},
         {"0 A", "1000 B", "2000 C"},
         {"Normal (immediate) execution for: A", "Normal (immediate) execution for: B",
          "Throttled (1.0 ms remaining), scheduling trailing execution for: C",
          "Executing trailing channel change for: C"}},
    };
    for (const ThrottleCase &c : cases) {
        ConsoleCapture console;
        qint64 now = 0;
        auto clock = std::make_unique<FakeClock>(&now);
        FakeClock *fake = clock.get();
        QStringList runs;
        // now is in microseconds, so now / 1000 stamps each run in milliseconds.
        ChannelChangeThrottle throttle(
            QStringLiteral("own"),
            [&](QString name) -> QCoro::Task<> {
                runs.append(QString::number(now / 1000) + QLatin1Char(' ') + name);
                co_return;
            },
            std::move(clock));
        for (const Arrival &arrival : c.arrivals) {
            fake->advanceTo(qint64(arrival.atMs) * 1000);
            // The task is not awaited; the recorded runs show that the check has done its work by
            // the time the call returns.
            QCoro::Task<> check = throttle.checkActiveProcessChannel(QString::fromLatin1(arrival.name));
            Q_UNUSED(check);
        }
        // Sixty seconds is past every case's last arrival plus one second, so a held trailing run
        // fires here and gets its own due time.
        fake->advanceTo(60'000'000);
        EXPECT_EQ(runs, c.runs) << c.what;
        EXPECT_EQ(console.lines, c.lines) << c.what;
        // An empty pending name shows that the trailing run used up the name it held.
        EXPECT_FALSE(throttle.pendingProcessName.has_value()) << c.what;
    }
}

}  // namespace
