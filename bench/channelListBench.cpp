// The automatic-channel page of one port with 2 000 registered applications, at the window's size:
// how long the page takes to open and show its file, and how long one edit takes until the page has
// drawn it (a channel chosen, an application added, a row deleted near the top). Each is printed as
// measured / target, the best of several runs.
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

namespace {

constexpr int rowCount = 2000;
constexpr double openTargetMs = 1000;
constexpr double editTargetMs = 50;
constexpr int runs = 5;

const QString port = QStringLiteral("COM1");

void writeFile()
{
    ChannelFile file;
    file.processes.append(ChannelRow{defaultProcessName, noChannelChange});
    for (int i = 1; i < rowCount; ++i)
        file.processes.append(ChannelRow{QStringLiteral("application-") + QString::number(i), 1 + i % 5});
    QDir().mkpath(channelFolder());
    QFile out(channelFilePath(port));
    if (!out.open(QIODevice::WriteOnly) || out.write(encodeChannelFile(file)) < 0)
        std::printf("the channel file could not be written\n");
}

// Turns the event loop until the page has taken in the change, then draws the window.
void settle(ChannelList &page, const std::function<bool()> &done)
{
    while (!done() || page.state()->saving())
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::processEvents();
    page.window()->repaint();
}

QWidget *line(ChannelList &page, int index)
{
    for (QWidget *found : page.findChildren<QWidget *>(QStringLiteral("registeredRow") + QString::number(index)))
        if (!found->isHidden())
            return found;
    return nullptr;
}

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
    writeFile();

    std::unique_ptr<ChannelList> page;
    const double opening = benchRatio(
        "open 2000 rows", openTargetMs, runs,
        [&] {
            page = std::make_unique<ChannelList>(port, QStringLiteral("zorv-nembra"));
            page->resize(1200, 720);
            page->show();
            settle(*page, [&] {
                return page->state()->editable && !page->state()->loading && page->state()->processes.size() == rowCount;
            });
        },
        [&] {
            page.reset();
            QApplication::processEvents();
        });

    int chosen = 0;
    const double choosing = benchRatio("choose a channel", editTargetMs, runs, [&] {
        const int channel = 1 + (++chosen % 5);
        auto *box = line(*page, rowCount / 2)->findChild<DropdownItem *>(QStringLiteral("channelDropdown"));
        emit box->activated(int(box->fields().items.indexOf(QStringLiteral("CH") + QString::number(channel))));
        settle(*page, [&] { return page->state()->processes.at(rowCount / 2).channel == channel; });
    });

    // The listing of the first opening may have timed out while the page was busy: asked again.
    QCoro::waitFor(page->state()->_loadProcessList());
    auto *running = page->findChild<QListWidget *>(QStringLiteral("runningList"));
    if (running->count() == 0) {
        std::printf("the running applications were not listed\n");
        return 1;
    }
    int added = 0;
    const double adding = benchRatio("add an application", editTargetMs, runs, [&] {
        const qsizetype before = page->state()->processes.size();
        emit running->itemDoubleClicked(running->item(added++ % running->count()));
        settle(*page, [&] { return page->state()->processes.size() == before + 1; });
    });

    const double removing = benchRatio("delete a row", editTargetMs, runs, [&] {
        const qsizetype before = page->state()->processes.size();
        emit line(*page, 1)->findChild<IconButton *>(QStringLiteral("deleteButton"))->clicked();
        settle(*page, [&] { return page->state()->processes.size() == before - 1; });
    });

    const bool within = opening <= 1 && choosing <= 1 && adding <= 1 && removing <= 1;
    std::printf("automatic-channel page at %d rows: %s\n", rowCount, within ? "within its targets" : "over a target");
    return within ? 0 : 1;
}
