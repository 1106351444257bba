/*
 * Turns dump lines into a reply paced like a firmware dump. It picks the line ends, puts the
 * garbage lines in the middle, and cuts blocks at fixed sizes and, optionally, three characters
 * into one line. When an unplug is asked for, it schedules that by timer in place of the remaining
 * blocks.
 */
#include "support/dumpShape.h"

#include "common/func/timeSource.h"

#include <QTimer>

#include <algorithm>

namespace {

// The block borders: every blockSize bytes, and the cut inside its line.
QList<qsizetype> borders(const QByteArray &all, qsizetype cutAt, int blockSize)
{
    QList<qsizetype> at;
    if (blockSize > 0)
        for (qsizetype b = blockSize; b < all.size(); b += blockSize)
            at.append(b);
    // The cut is added only when it falls inside the data and is not already a block border.
    if (cutAt > 0 && cutAt < all.size() && !at.contains(cutAt))
        at.append(cutAt);
    std::sort(at.begin(), at.end());
    at.append(all.size());
    return at;
}

}  // namespace

Reply shapedDump(QStringList lines, const DumpShape &shape, DeviceEmulator &device)
{
    if (shape.silent)
        return {};
    const QByteArray end = shape.crlf ? "\r\n" : "\n";
    std::optional<int> cut = shape.cutLine;
    if (cut && (*cut < 0 || *cut >= lines.size()))
        cut.reset();
    const int middle = int(lines.size()) / 2;
    // Inserting in reverse at the same index keeps the garbage lines in their given order. A cut
    // line at or after the middle moves down by their count.
    for (int i = int(shape.garbage.size()) - 1; i >= 0; --i)
        lines.insert(middle, QString::fromLatin1(shape.garbage.at(i)));
    if (cut && *cut >= middle)
        *cut += int(shape.garbage.size());
    QByteArray all;
    qsizetype cutAt = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (cut && i == *cut)
            cutAt = all.size() + 3;
        all += lines.at(i).toLatin1() + end;
    }

    Reply reply;
    qsizetype from = 0;
    int dueMs = 0;
    for (qsizetype to : borders(all, cutAt, shape.blockSize)) {
        const int delay = from == 0 ? shape.delayMs : shape.blockGapMs;
        dueMs += delay;
        // dueMs already includes this block's delay. Example: with unplugAfterBlocks 2, two chunks
        // go into the reply and the unplug fires when the third was due. The timer is parented to
        // the device.
        if (shape.unplugAfterBlocks && reply.size() >= *shape.unplugAfterBlocks) {
            QTimer::singleShot(scaledMs(dueMs), &device, [&device] { device.unplug(); });
            break;
        }
        reply.append(ReplyChunk{all.mid(from, to - from), delay});
        from = to;
    }
    return reply;
}
