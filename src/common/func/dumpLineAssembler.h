#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Joins the blocks of a channel dump into whole lines: a line cut by a block border is kept until its
// line feed arrives, and the tail is flushed when the listening window ends.
class DumpLineAssembler {
public:
    // The lines completed by this block, without their line feed.
    QStringList feed(const QString &block);
    // What is left after the last line feed, as a final line (if anything is left).
    QStringList flush();
    // The unfinished line waiting for its line feed.
    const QString &pending() const { return _pending; }
    void clear() { _pending.clear(); }

private:
    QString _pending;
};

// One register of a dump line: the address and the value as decimal integers, white space ignored.
// Lines shorter than four characters, or that do not read as numbers, give nothing.
struct DumpEntry {
    int address = 0;
    int value = 0;
};
std::optional<DumpEntry> parseDumpLine(const QString &line, int addressDigits);
