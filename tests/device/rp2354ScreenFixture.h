#pragma once

#include "support/linkFixture.h"
#include "support/rp2354ScreenRig.h"

#include "device/core/channel_commands.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"

#include <QDir>
#include <QTemporaryDir>

// The RP2354 screens in their host page against emulated devices at a tenth of real time, in a
// working folder of their own.
class Rp2354ScreenTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ASSERT_TRUE(work.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(work.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder);
        LinkFixture::TearDown();
    }

    std::unique_ptr<Rp2354ScreenRig> rigFor(const QString &device, const QString &direction = QStringLiteral("std"))
    {
        return std::make_unique<Rp2354ScreenRig>(ports(), device, direction, QStringLiteral("COM%1").arg(++portNumber));
    }

    // The register write of a parameter of the model on a channel, as the device receives it.
    static QByteArray paramWrite(const QString &device, int channel, const QString &param, int value)
    {
        const DeviceProfile &profile = *DeviceRegistry::get(device);
        return parameterWrite(registerPlan(profile), channel, parameterOffset(profile, param).value_or(-1000), value)
            .toLatin1();
    }
    static int keyIndex(const QString &device, const QString &key)
    {
        return int(DeviceRegistry::get(device)->keyNames.indexOf(key));
    }
    static const StringsMain2 &text() { return texts().main2; }

    QTemporaryDir work;
    QString previousFolder;
    int portNumber = 0;
};
