#pragma once

#include "support/firstGenerationMaps.h"
#include "support/linkFixture.h"
#include "support/settingsLogicRig.h"
#include "support/workingFolder.h"

#include "i18n/localeSettings.h"

#include <QDir>
#include <QTemporaryDir>

// The settings logic of any of the ten models end to end against emulated devices at a tenth of
// real time, in a working folder of its own, each test from devices out of the box.
class SettingsLogicFixture : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ASSERT_TRUE(work.isValid());
        resetFirstGenerationMaps();
    }

    // A screen of the model on its own port, opened (first load done).
    std::unique_ptr<SettingsLogicRig> opened(const char *device, const QString &port = QStringLiteral("COM7"))
    {
        auto rig = std::make_unique<SettingsLogicRig>(ports(), QString::fromLatin1(device), port);
        rig->open();
        return rig;
    }

    // The four writes of a key on a channel of the four-digit plan: code, inner and outer modifier,
    // Fn flag.
    static QList<QByteArray> keyWrites(int channel, int key, int code, int inner, int outer, int fnFlag)
    {
        const int k = key + 100 * channel;
        QList<QByteArray> writes;
        for (const auto &[base, value] : {std::pair{1000, code}, {2000, inner}, {7000, outer}, {6000, fnFlag}})
            writes.append(QByteArray::number(base + k) + QByteArray::number(value) + ";");
        return writes;
    }
    static int keyRegister(int channel, KeySlot slot, int key) { return channelKeyRegister(channel, slot, key); }
    static const StringsMain2 &text() { return texts().main2; }

    TemporaryWorkingFolder work;
};
