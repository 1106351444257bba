// The automatic-channel page of one port with 2 000 and with 20 000 registered applications, at the
// window's size: how long the page takes to open and show its file, and how long one edit takes
// until the page has drawn it (a channel chosen, an application added, a row deleted near the top).
// The opening must grow with the rows and no faster: its time per row at 20 000 rows may be at most
// 1.2 times that at 2 000 (ten times the rows in at most 12 times the time, with room for the caches
// a larger page outgrows). The two sizes are opened in turn, so a machine busy with other work slows
// both alike, and each is judged by its median time per row, printed with the spread of its runs;
// the 2 000 rows open in under 1 s (the best run). An edit at either size is drawn within 50 ms of
// the user-interface thread's processor time, the best of several runs, with the time that passed
// printed beside: on a machine with more work than cores the time passed is mostly the wait for one.
#include "support/foregroundCommandsScope.h"

#include "channelList.h"
#include "common/func/console.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/iconButton.h"
#include "core/channelFile.h"
#include "core/channelListLogic.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <QCoroTask>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>

namespace {

constexpr int smallRows = 2000;
constexpr int largeRows = 20000;
constexpr double smallOpenTargetMs = 1000;
constexpr double perRowGrowthLimit = 1.2;  // the large page's opening time per row over the small one's
constexpr double editTargetMs = 50;
constexpr int runs = 5;
constexpr int openingPairs = 9;  // openings of each size, taken in turn

// Each size has a port and a file of its own, so the openings can take turns.
QString portOf(int rows) { return QStringLiteral("COM%1").arg(rows); }

bool writeFile(int rows)
{
    const QString port = portOf(rows);
    ChannelFile file;
    file.processes.append(ChannelRow{defaultProcessName, noChannelChange});
    for (int i = 1; i < rows; ++i)
        file.processes.append(ChannelRow{QStringLiteral("application-") + QString::number(i), 1 + i % 5});
    QDir().mkpath(channelFolder());
    QFile out(channelFilePath(port));
    return out.open(QIODevice::WriteOnly) && out.write(encodeChannelFile(file)) >= 0 && out.flush();
}

// Turns the event loop until the page has taken in the change, then draws the window.
void settle(ChannelList &page, const std::function<bool()> &done)
{
    while (!done())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    page.window()->repaint();
}

// An edit's save runs off the user-interface thread after the edit is drawn; it is let end, untimed,
// before the next run, so that no run pays for the one before.
void waitForSave(ChannelList &page)
{
    while (page.state()->saving())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

QWidget *line(ChannelList &page, int index)
{
    for (QWidget *found : page.findChildren<QWidget *>(QStringLiteral("registeredRow") + QString::number(index)))
        if (!found->isHidden())
            return found;
    return nullptr;
}

double threadProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// An edit's processor time on this (the user-interface) thread until it is drawn, best of several
// runs, as its ratio to the target; `prepare` runs before each, untimed.
double editRatio(const char *name, const std::function<void()> &step, const std::function<void()> &prepare = {})
{
    double bestProcessor = 1e300;
    double bestPassed = 1e300;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer clock;
        clock.start();
        const double before = threadProcessorMs();
        step();
        bestProcessor = std::min(bestProcessor, threadProcessorMs() - before);
        bestPassed = std::min(bestPassed, double(clock.nsecsElapsed()) / 1e6);
    }
    const double ratio = bestProcessor / editTargetMs;
    std::printf("%-20s processor %6.1f ms  passed %6.1f ms  target %6.1f ms  ratio %.3f %s\n", name, bestProcessor,
                bestPassed, editTargetMs, ratio, ratio <= 1 ? "" : "(over)");
    return ratio;
}

struct Times {
    double choose = 0;  // each edit as its ratio to the edit target
    double add = 0;
    double remove = 0;
    bool listed = false;
};

std::unique_ptr<ChannelList> openPage(int rows)
{
    auto page = std::make_unique<ChannelList>(portOf(rows), QStringLiteral("zorv-nembra"));
    page->resize(1200, 720);
    page->show();
    settle(*page, [&] {
        return page->state()->editable && !page->state()->loading && page->state()->processes.size() == rows;
    });
    return page;
}

// Milliseconds from the page's making to its file shown.
double timedOpening(int rows)
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<ChannelList> page = openPage(rows);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    page.reset();
    QApplication::processEvents();
    return ms;
}

// The times per row of a size's openings (microseconds), sorted.
struct PerRow {
    QList<double> us;
    double median() const { return us.isEmpty() ? 0 : us.size() % 2 ? us.at(us.size() / 2) : (us.at(us.size() / 2 - 1) + us.at(us.size() / 2)) / 2; }
    double best() const { return us.isEmpty() ? 0 : us.first(); }
    double worst() const { return us.isEmpty() ? 0 : us.last(); }
};

void printPerRow(int rows, const PerRow &perRow)
{
    std::printf("open %6d rows: median %.1f us per row (%.1f to %.1f over %lld runs), best %.1f ms\n", rows,
                perRow.median(), perRow.best(), perRow.worst(), static_cast<long long>(perRow.us.size()),
                perRow.best() * rows / 1000);
}

Times measureEdits(int rows)
{
    Times times;
    std::printf("%d rows\n", rows);
    std::unique_ptr<ChannelList> page = openPage(rows);

    // The part an edit goes through is found before each run, untimed: the search through every
    // line's parts is the benchmark's, not the page's.
    int chosen = 0;
    DropdownItem *box = nullptr;
    times.choose = editRatio(
        "choose a channel",
        [&] {
            const int channel = 1 + (++chosen % 5);
            emit box->activated(int(box->fields().items.indexOf(QStringLiteral("CH") + QString::number(channel))));
            settle(*page, [&] { return page->state()->processes.at(rows / 2).channel == channel; });
        },
        [&] {
            waitForSave(*page);
            box = line(*page, rows / 2)->findChild<DropdownItem *>(QStringLiteral("channelDropdown"));
        });

    // The listing of the first opening may have timed out while the page was busy: asked again.
    QCoro::waitFor(page->state()->_loadProcessList());
    auto *running = page->findChild<QListWidget *>(QStringLiteral("runningList"));
    times.listed = running->count() > 0;
    if (!times.listed) {
        std::printf("the running applications were not listed\n");
        return times;
    }
    int added = 0;
    times.add = editRatio(
        "add an application",
        [&] {
            const qsizetype before = page->state()->processes.size();
            emit running->itemDoubleClicked(running->item(added++ % running->count()));
            settle(*page, [&] { return page->state()->processes.size() == before + 1; });
        },
        [&] { waitForSave(*page); });

    IconButton *bin = nullptr;
    times.remove = editRatio(
        "delete a row",
        [&] {
            const qsizetype before = page->state()->processes.size();
            emit bin->clicked();
            settle(*page, [&] { return page->state()->processes.size() == before - 1; });
        },
        [&] {
            waitForSave(*page);
            bin = line(*page, 1)->findChild<IconButton *>(QStringLiteral("deleteButton"));
        });
    waitForSave(*page);
    return times;
}

bool editsWithin(const Times &times) { return times.listed && times.choose <= 1 && times.add <= 1 && times.remove <= 1; }

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    // One running application to add in each run.
    ForegroundCommandsScope commands{QString(), QStringLiteral("for i in 1 2 3 4 5; do echo added-$i; done")};

    if (!writeFile(smallRows) || !writeFile(largeRows)) {
        std::printf("the channel files could not be written\n");
        return 1;
    }
    // The sizes take turns, the one first in a pair changing from pair to pair.
    PerRow small;
    PerRow large;
    for (int pair = 0; pair < openingPairs; ++pair) {
        for (const int rows : pair % 2 ? std::array{largeRows, smallRows} : std::array{smallRows, largeRows})
            (rows == smallRows ? small : large).us.append(timedOpening(rows) * 1000 / rows);
    }
    std::sort(small.us.begin(), small.us.end());
    std::sort(large.us.begin(), large.us.end());
    printPerRow(smallRows, small);
    printPerRow(largeRows, large);
    const double growth = large.median() / std::max(small.median(), 1e-3);
    const double smallBestMs = small.best() * smallRows / 1000;
    std::printf("opening per row at %d rows: %.2f times that at %d rows (at most %.1f); %d rows open in %.1f ms "
                "(under %.0f)\n",
                largeRows, growth, smallRows, perRowGrowthLimit, smallRows, smallBestMs, smallOpenTargetMs);

    const Times smallEdits = measureEdits(smallRows);
    const Times largeEdits = measureEdits(largeRows);
    const bool within = smallBestMs <= smallOpenTargetMs && growth <= perRowGrowthLimit && editsWithin(smallEdits)
                        && editsWithin(largeEdits);
    std::printf("automatic-channel page at %d and %d rows: %s\n", smallRows, largeRows,
                within ? "within its targets" : "over a target");
    return within ? 0 : 1;
}
