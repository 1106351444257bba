#pragma once

#include "device/core/rp2354_fixture.h"
#include "support/firstGenerationMaps.h"
#include "support/rp2354ScreenRig.h"

// The first-generation screens in their host page against their models' emulated firmware at a
// tenth of real time, in a working folder of their own, each test from devices out of the box.
class FirstGenerationScreenTest : public Rp2354Logic {
protected:
    void SetUp() override
    {
        Rp2354Logic::SetUp();
        resetFirstGenerationMaps();
    }

    // A screen of the model on a port of its own, in a window of the start size; not yet opened.
    std::unique_ptr<FirstGenerationScreenRig> rigFor(const QString &device,
                                                     const QString &direction = QStringLiteral("std"))
    {
        return std::make_unique<FirstGenerationScreenRig>(ports(), device, direction,
                                                          QStringLiteral("COM%1").arg(++portNumber));
    }

    // What the device received that changes it: the rig's writes() without the three-digit
    // family's "hole;" query and bank dump requests.
    static QList<QByteArray> deviceWrites(const FirstGenerationScreenRig &rig)
    {
        QList<QByteArray> writes = rig.writes();
        writes.removeIf([](const QByteArray &c) { return c == "hole;" || c.startsWith("read"); });
        return writes;
    }

    int portNumber = 0;
};
