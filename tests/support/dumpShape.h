#pragma once

#include "support/deviceEmulator.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

// How an emulated firmware sends a dump: line ends, blocks and their pacing, lines that are no
// register line, and a device that goes away halfway. Shared by the firmware models so that every
// model's dump can fail in the same ways.
struct DumpShape {
    bool crlf = false;          // lines end in "\r\n"
    int blockSize = 0;          // bytes per block; 0 sends one block
    int blockGapMs = 0;         // between blocks
    int delayMs = 0;            // before the first block (late delivery)
    bool silent = false;        // no dump at all
    QList<QByteArray> garbage;  // lines put in the middle of the dump
    // One block border inside this line (0-based, counted before the garbage goes in): its first
    // three characters end a block and the rest starts the next, however the blocks are sized.
    std::optional<int> cutLine;
    // The device is unplugged when this many blocks have gone, at the time the next one was due;
    // nothing: it stays.
    std::optional<int> unplugAfterBlocks;
};

// Sends the lines as shaped on the device: the reply to give now, with the unplugging arranged.
Reply shapedDump(QStringList lines, const DumpShape &shape, DeviceEmulator &device);
