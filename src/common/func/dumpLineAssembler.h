#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Joins the blocks of a unit's dump (a channel or a bank) into whole lines: a line cut by a block
// border is kept until its line feed arrives. What is left without its line feed when the listening
// window ends is no line: it is dropped, never read as a shorter register line.
class DumpLineAssembler {
public:
    // The lines completed by this block, without their line feed.
    QStringList feed(const QString &block);
    // The unfinished line waiting for its line feed.
    const QString &pending() const { return _pending; }
    void clear() { _pending.clear(); }

private:
    QString _pending;
};

// One register of a dump line: the address as exactly its digits (four or three, white space
// around the line ignored), directly followed by the value as a decimal integer (white space
// around it ignored). A line of any other form, or shorter than four characters, gives nothing.
struct DumpEntry {
    int address = 0;
    int value = 0;
};
std::optional<DumpEntry> parseDumpLine(const QString &line, int addressDigits);
