// The start-up folder move of one large old file: the user-interface thread's event loop must keep
// turning while the file is copied. Prints the move's time and the longest gap between two turns.
#include "common/func/console.h"
#include "common/func/folderMigration.h"
#include "common/func/timeSource.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    // 256 shifted left by 20 is 256 MiB (268 435 456 bytes), written below as 256 blocks of 1 MiB.
    constexpr qint64 size = qint64(256) << 20;
    constexpr qint64 stallLimitMs = 16;

    QTemporaryDir work;
    // The old layout: a "firmware" folder at the top of the work folder, which the move is
    // expected to put under "user".
    QDir(work.path()).mkpath(QStringLiteral("firmware"));
    {
        QFile big(work.filePath(QStringLiteral("firmware/big.bin")));
        if (!big.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray block(1 << 20, 'f');
        for (qint64 written = 0; written < size; written += block.size())
            big.write(block);
    }

    qint64 last = monotonicMs();
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    // Each tick records the gap since the previous one; a loop that keeps turning shows about the
    // timer's own 1 ms.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = monotonicMs();
        longest = std::max(longest, now - last);
        last = now;
    });
    ticker.start(1);
    const qint64 start = monotonicMs();
    // The ticks can fire only while waitFor turns the event loop, so any stretch the move holds
    // the thread shows as one long gap.
    QCoro::waitFor(moveOldFoldersIn(work.path()));
    const qint64 took = monotonicMs() - start;
    ticker.stop();

    // A move counts only when the copy has the full size and the old folder is gone.
    const bool moved = QFileInfo(work.filePath(QStringLiteral("user/firmware/big.bin"))).size() == size
                       && !QFileInfo::exists(work.filePath(QStringLiteral("firmware")));
    std::printf("folder move of %lld MiB: %lld ms, longest event-loop stall %lld ms (limit %lld) %s\n",
                static_cast<long long>(size >> 20), static_cast<long long>(took), static_cast<long long>(longest),
                static_cast<long long>(stallLimitMs), longest < stallLimitMs ? "" : "(over)");
    return moved && longest < stallLimitMs ? 0 : 1;
}
