#pragma once

#include "support/emulatedBootPorts.h"
#include "support/fakeBootDrives.h"
#include "support/fakeTools.h"
#include "support/linkFixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What flashing a board needs around it: fake tools first on PATH, the emulated port list reacting
// to the 1200-baud touch, boot drives of the test's making, and the board on COM3, whose "sreset;"
// restarts it into its DFU boot loader (dfu-util lists it differently from then on).
struct FlashRig {
    explicit FlashRig(EmulatedSerialBackend &ports) : touch(ports), board(ports.addDevice(QStringLiteral("COM3")))
    {
        board.addHandler([this](const QByteArray &command) -> std::optional<Reply> {
            if (command == "sreset;")
                tools.markReset();
            return std::nullopt;
        });
    }

    // dfu-util's listing with one line per USB path.
    static QByteArray dfuListing(const QStringList &paths)
    {
        QByteArray listing = "dfu-util 0.11\n\n";
        int devnum = 5;
        for (const QString &path : paths) {
            listing += "Found Runtime: [2341:0369] ver=0100, devnum=" + QByteArray::number(devnum++)
                       + ", cfg=1, intf=2, path=\"" + path.toUtf8() + "\", alt=0, name=\"UNKNOWN\", serial=\"5A1C2E3F\"\n";
        }
        return listing;
    }

    FakeTools tools;
    BootTouchScope touch;
    FakeBootDrivesScope drives;
    DeviceEmulator &board;
};

class FlashFixture : public LinkFixture {
protected:
    DeviceEmulator &board() { return rig.board; }
    static QByteArray dfuListing(const QStringList &paths) { return FlashRig::dfuListing(paths); }

    FlashRig rig{ports()};
    FakeTools &tools = rig.tools;
    BootTouchScope &touch = rig.touch;
    FakeBootDrivesScope &drives = rig.drives;
};
