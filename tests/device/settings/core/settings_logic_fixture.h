#pragma once

#include "support/firstGenerationMaps.h"
#include "support/linkFixture.h"
#include "support/settingsLogicRig.h"
#include "support/workingFolder.h"

#include "common/func/timeSource.h"
#include "i18n/localeSettings.h"

#include <QDir>
#include <QTemporaryDir>

// The settings logic of any of the ten models end to end against emulated devices, in a working
// folder of its own, each test from devices out of the box. What these tests show is what a screen
// sends, reads and shows, not the link's pace: the link runs at a twentieth of real time and its
// read windows shrink with it to 25 ms (the emulated devices answer at once, and a reply is judged
// by the reader's looks, not by when the program turned to it). The link's own tests keep its pace,
// and LinkPace runs a test here at it.
class SettingsLogicFixture : public LinkFixture {
protected:
    static constexpr double scale = 0.05;
    static constexpr int windowFloorMs = 25;

    // The link's own pace while it lives (LinkFixture's clock, read windows no shorter than the
    // link's tests have them): for a test about when things are sent, and for one test of each kind
    // of wait, so that each kind still runs as the link's tests run it. Such a test reckons its
    // nominal times with timeScale().
    class LinkPace {
    public:
        LinkPace()
        {
            setTimeScale(LinkFixture::scale);
            setReadWindowFloor(readWindowFloorMs);
        }
        ~LinkPace()
        {
            setTimeScale(SettingsLogicFixture::scale);
            setReadWindowFloor(windowFloorMs);
        }
        LinkPace(const LinkPace &) = delete;
        LinkPace &operator=(const LinkPace &) = delete;
    };

    void SetUp() override
    {
        LinkFixture::SetUp();
        setTimeScale(scale);
        setReadWindowFloor(windowFloorMs);
        ASSERT_TRUE(work.isValid());
        resetFirstGenerationMaps();
    }
    void TearDown() override
    {
        LinkFixture::TearDown();
        setReadWindowFloor(readWindowFloorMs);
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
