// The automatic-channel page of one port with 2 000 and with 20 000 registered applications, at the
// window's size: how long the page takes to open and show its file, and how long one edit takes
// until the page has drawn it (a channel chosen, an application added, a row deleted near the top).
// Each is printed as measured / target, the best of several runs. The opening must grow with the
// rows and no faster: 20 000 rows may take at most 12 times what 2 000 take (ten times the rows, and
// room for the caches a larger page outgrows); an edit at either size is drawn within 50 ms.
#include "benchTiming.h"

#include "support/foregroundCommandsScope.h"

#include "channelList.h"
#include "common/func/console.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/iconButton.h"
#include "core/channelFile.h"
#include "core/channelListLogic.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <QCoroTask>

#include <cstdio>
#include <memory>

namespace {

constexpr int smallRows = 2000;
constexpr int largeRows = 20000;
constexpr double smallOpenTargetMs = 1000;
constexpr double openGrowthLimit = 12;  // the large page's opening over the small one's
constexpr double editTargetMs = 50;
constexpr int runs = 5;

const QString port = QStringLiteral("COM1");

bool writeFile(int rows)
{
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

struct Times {
    double openMs = 0;
    double choose = 0;  // each edit as its ratio to the edit target
    double add = 0;
    double remove = 0;
    bool listed = false;
};

Times measure(int rows, double openTargetMs)
{
    Times times;
    if (!writeFile(rows)) {
        std::printf("the channel file could not be written\n");
        return times;
    }
    std::printf("%d rows\n", rows);
    std::unique_ptr<ChannelList> page;
    times.openMs = benchRatio(
        "open", openTargetMs, runs,
        [&] {
            page = std::make_unique<ChannelList>(port, QStringLiteral("zorv-nembra"));
            page->resize(1200, 720);
            page->show();
            settle(*page, [&] {
                return page->state()->editable && !page->state()->loading && page->state()->processes.size() == rows;
            });
        },
        [&] {
            page.reset();
            QApplication::processEvents();
        }) * openTargetMs;

    // The part an edit goes through is found before each run, untimed: the search through every
    // line's parts is the benchmark's, not the page's.
    int chosen = 0;
    DropdownItem *box = nullptr;
    times.choose = benchRatio(
        "choose a channel", editTargetMs, runs,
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
    times.add = benchRatio(
        "add an application", editTargetMs, runs,
        [&] {
            const qsizetype before = page->state()->processes.size();
            emit running->itemDoubleClicked(running->item(added++ % running->count()));
            settle(*page, [&] { return page->state()->processes.size() == before + 1; });
        },
        [&] { waitForSave(*page); });

    IconButton *bin = nullptr;
    times.remove = benchRatio(
        "delete a row", editTargetMs, runs,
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

    const Times small = measure(smallRows, smallOpenTargetMs);
    const Times large = measure(largeRows, small.openMs * openGrowthLimit);  // linear, with its room
    const double growth = large.openMs / std::max(small.openMs, 1e-3);
    std::printf("opening per row: %.1f us at %d rows, %.1f us at %d rows; %d rows take %.1f times %d rows "
                "(at most %.0f)\n",
                small.openMs * 1000 / smallRows, smallRows, large.openMs * 1000 / largeRows, largeRows, largeRows,
                growth, smallRows, openGrowthLimit);

    const bool within = small.openMs <= smallOpenTargetMs && growth <= openGrowthLimit && editsWithin(small)
                        && editsWithin(large);
    std::printf("automatic-channel page at %d and %d rows: %s\n", smallRows, largeRows,
                within ? "within its targets" : "over a target");
    return within ? 0 : 1;
}
