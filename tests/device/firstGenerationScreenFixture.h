#pragma once

#include "device/core/rp2354_fixture.h"
#include "support/firstGenerationMaps.h"
#include "support/settingsScreenRig.h"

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
    std::unique_ptr<SettingsScreenRig> rigFor(const QString &device,
                                                     const QString &direction = QStringLiteral("std"))
    {
        return std::make_unique<SettingsScreenRig>(ports(), device, direction,
                                                          QStringLiteral("COM%1").arg(++portNumber));
    }

    int portNumber = 0;
};
