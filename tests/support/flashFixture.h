#pragma once

#include "support/emulatedBootPorts.h"
#include "support/fakeBootDrives.h"
#include "support/fakeTools.h"
#include "support/linkFixture.h"

#include <QByteArray>
#include <QString>

// A board on COM3 and what flashing it needs around it: fake tools first on PATH, the emulated port
// list reacting to the 1200-baud touch, boot drives of the test's making.
class FlashFixture : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ports().addDevice(QStringLiteral("COM3"));
        board().addHandler([this](const QByteArray &command) -> std::optional<Reply> {
            if (command == "sreset;")
                tools.markReset();
            return std::nullopt;
        });
    }

    DeviceEmulator &board() { return *ports().device(QStringLiteral("COM3")); }

    // dfu-util's listing with one line per USB path.
    static QByteArray dfuListing(const QStringList &paths)
    {
        QByteArray listing = "dfu-util 0.11\n\n";
        int devnum = 5;
        for (const QString &path : paths) {
            listing += "Found Runtime: [2341:0369] ver=0100, devnum=" + QByteArray::number(devnum++)
                       + ", cfg=1, intf=2, path=\"" + path.toUtf8()
                       + "\", alt=0, name=\"UNKNOWN\", serial=\"5A1C2E3F\"\n";
        }
        return listing;
    }

    FakeTools tools;
    BootTouchScope touch{ports()};
    FakeBootDrivesScope drives;
};
