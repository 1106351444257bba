// What a settings screen shows is what its device sent, whole, in this load: a dump that does not
// come complete within the read window is a failed read; a complete one shows at once; a screen
// opened during a preset load waits for it; each device (model, port and the port's USB serial
// number) shows its own values.
// Driven as a user would against the emulated firmware of a three-digit, a four-digit and an
// RP2354 model.
#include "read_rig.h"
#include "support/firstGenerationPresets.h"
#include "support/waitUntil.h"

#include "common/func/timeSource.h"
#include "device/core/preset_load_report.h"
#include "device/models/model_catalogue.h"
#include "device/device_registry.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

using ShownWhatWasRead = ReadRigFixture;

const char *const models[] = {"zorv-varrin", "zorv-hollin", "zorv-kaddo"};

// A dump slower than the read window, however it is cut, is a failed read: nothing of it shows, the
// read error stays, Save and Save as write nothing; once the device answers in time it all shows.
TEST_F(ShownWhatWasRead, ADumpNotCompleteInTheWindowIsAFailedRead)
{
    struct Shape {
        const char *what;
        int blockSize;
        int gapMs;
        bool halves;  // two blocks, the border inside the middle line
    };
    const Shape shapes[] = {
        {"64-byte blocks 300 ms apart", 64, 300, false},
        {"200-byte blocks 3 s apart", 200, 3000, false},
        {"two halves 6 s apart", 0, 6000, true},
    };
    for (const char *m : models) {
        const QString model = QString::fromLatin1(m);
        const QString unit = modelDescription(model)->unitLabels.first();
        const int deviceMode = int(DeviceRegistry::get(model)->modeLabels.size()) - 1;
        for (const Shape &shape : shapes) {
            SCOPED_TRACE(std::string(m) + ", " + shape.what);
            resetFirstGenerationMaps();
            const QString file = placeFile(model);
            ReadRig r = rigOf(model);
            r.setFirstKey(99, 128, 129);
            r.registers->insert(r.modeRegister, deviceMode);
            r.dump->blockSize = shape.blockSize;
            r.dump->blockGapMs = shape.gapMs;
            if (shape.halves)
                r.dump->cutLine = int(r.lines().size()) / 2;
            r.rig->openUnchecked();
            EXPECT_EQ(r.rig->lastStatus(), text().readError);
            EXPECT_FALSE(r.rig->statuses.contains(text().keyUpdated));
            EXPECT_EQ(shownKey(r, model), firstKey(model) + " : ");  // as before the load
            EXPECT_EQ(shownMode(r), 0);
            EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("channelDropdown")), unit);
            EXPECT_FALSE(r.rig->busy());

            r.rig->forget();
            r.rig->click(QStringLiteral("saveAsButton"));  // refused before a name is asked
            EXPECT_EQ(r.rig->stepStatus(), presetUnreadSaveText());
            r.rig->clickFile(0);
            r.rig->click(QStringLiteral("saveButton"));
            EXPECT_EQ(r.rig->statuses.count(presetUnreadSaveText()), 2) << r.rig->statuses.join(" | ").toStdString();
            QFile kept(file);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("as it was\n"));
            EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files), QStringList{QStringLiteral("kept")});

            // In time, the same dump shows whole.
            *r.dump = {};
            r.rig->choose(QStringLiteral("channelDropdown"), unit);
            EXPECT_EQ(r.rig->lastStatus(), text().keyUpdated);
            EXPECT_EQ(shownKey(r, model), firstKey(model) + " : L-Shift + L-Ctrl + c");
            EXPECT_EQ(shownMode(r), deviceMode);
            EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("modeDropdown")), modeLabel(model, deviceMode));
        }
    }
}

// A dump that comes complete shows, and the busy layer lifts, while the read window is still open;
// a write the user starts at that moment waits until the link has ended the window and its rest.
TEST_F(ShownWhatWasRead, ACompleteDumpShowsAtOnceAndAWriteWaitsForThePort)
{
    for (const char *m : models) {
        const QString model = QString::fromLatin1(m);
        SCOPED_TRACE(m);
        ReadRig r = rigOf(model);
        r.setFirstKey(99, 0, 0);
        r.rig->open();
        ASSERT_EQ(r.rig->lastStatus(), text().keyUpdated);
        r.rig->forget();

        bool seen = false;
        int openAtShow = -1;
        bool busyAtShow = true;
        QString keyAtShow;
        qint64 shownAt = 0;
        std::optional<QCoro::Task<>> write;
        SettingsLogic &logic = r.rig->page()->logic();
        const QString modeAfter = modeLabel(model, 1);
        const QMetaObject::Connection c = QObject::connect(&logic, &SettingsLogic::statusChanged, [&](const QString &t) {
            if (seen || t != text().keyUpdated)
                return;
            seen = true;
            openAtShow = ports().openPorts();
            busyAtShow = r.rig->busy();
            keyAtShow = shownKey(r, model);
            shownAt = monotonicMs();
            write.emplace(logic.changeMode(QStringLiteral("mode"), modeAfter));
        });
        r.setFirstKey(100, 0, 0);
        r.rig->choose(QStringLiteral("channelDropdown"), modelDescription(model)->unitLabels.first());
        QObject::disconnect(c);
        ASSERT_TRUE(seen);
        ASSERT_TRUE(write.has_value());
        QCoro::waitFor(std::move(*write));
        r.rig->settle();
        EXPECT_EQ(openAtShow, 1);  // the window still open
        EXPECT_FALSE(busyAtShow);
        EXPECT_EQ(keyAtShow, firstKey(model) + " : d");
        // The write went out after the window's end and the port's 500 ms rest after it.
        const QList<ReceivedCommand> received = r.rig->device.received();
        ASSERT_FALSE(received.isEmpty());
        const QByteArray request = modelDescription(model)->plan->dumpRequest(0).toLatin1();
        EXPECT_EQ(r.rig->sent().mid(r.rig->sent().indexOf(request)).size(), 3) << "request, mode write, complete;";
        const ReceivedCommand &modeWrite = received.at(received.size() - 2);
        EXPECT_GE(double(modeWrite.atMs - shownAt) / scale, 500);
        EXPECT_EQ(r.rig->page()->state().params.value("mode"), 1);
    }
}

// A screen opened again while the earlier one's preset load still writes: its read waits for the
// load's last write, and it shows what the preset left in the device.
TEST_F(ShownWhatWasRead, AScreenOpenedDuringAPresetLoadShowsThePreset)
{
    const QString hollin = QStringLiteral("zorv-hollin");
    const QString first = firstKey(hollin);
    ASSERT_TRUE(placeFirstGenerationPreset(hollin, QStringLiteral("preset"), {{first, QStringLiteral("z")}}));
    ReadRig r = rigOf(hollin);
    r.setFirstKey(99, 0, 0);
    r.registers->insert(r.modeRegister, 2);
    r.rig->open();
    ASSERT_EQ(shownKey(r, hollin), first + " : c");
    ASSERT_EQ(shownMode(r), 2);

    r.rig->doubleClickFile(0, false);
    ChannelProtocolFirmware &fw = *r.rig->firmware;
    ASSERT_TRUE(waitUntil([&] { return !fw.writes().isEmpty(); }));  // "00990;" and the first key
    r.rig->forget();
    r.rig->openAgain();
    const QList<QByteArray> sent = r.rig->sent();
    const qsizetype request = sent.indexOf("curCh;");
    ASSERT_GE(request, 0);
    // Every write of the load came before the new screen's first question.
    EXPECT_EQ(sent.mid(request), (QList<QByteArray>{"curCh;", "version;", "releaseWait;", "keyboard;", "channel01;"}));
    EXPECT_EQ(fw.value(r.modeRegister), 0);  // the preset's mode, the model's default
    EXPECT_EQ(shownKey(r, hollin), first + " : z");
    EXPECT_EQ(shownMode(r), 0);
    EXPECT_EQ(r.rig->lastStatus(), text().keyUpdated);
}

// Two devices of one model: the second one's failed first read shows its own screen's start
// values, never the first device's; the first device's screen opened again starts from what it
// showed last.
TEST_F(ShownWhatWasRead, TwoDevicesOfOneModelEachShowTheirOwn)
{
    for (const char *m : {"zorv-varrin", "zorv-hollin"}) {
        const QString model = QString::fromLatin1(m);
        SCOPED_TRACE(m);
        resetFirstGenerationMaps();
        const int deviceMode = int(DeviceRegistry::get(model)->modeLabels.size()) - 1;
        ReadRig one = rigOf(model);
        one.setFirstKey(99, 128, 0);
        one.registers->insert(one.modeRegister, deviceMode);
        one.rig->open();
        ASSERT_EQ(shownKey(one, model), firstKey(model) + " : L-Ctrl + c");

        ReadRig two = rigOf(model);
        two.dump->silent = true;
        two.rig->openUnchecked();
        EXPECT_EQ(two.rig->lastStatus(), text().readError);
        EXPECT_EQ(shownKey(two, model), firstKey(model) + " : ");
        EXPECT_EQ(shownMode(two), 0);
        EXPECT_EQ(two.rig->dropdownValue(QStringLiteral("modeDropdown")), modeLabel(model, 0));

        one.dump->delayMs = 5000;  // late: the first device's screen opened again fails its read
        one.rig->openAgain(false);
        one.rig->settle();
        EXPECT_EQ(one.rig->lastStatus(), text().readError);
        EXPECT_EQ(shownKey(one, model), firstKey(model) + " : L-Ctrl + c");
        EXPECT_EQ(shownMode(one), deviceMode);
    }
}

// A device on the port another one left (another USB serial number, or none where the other had one)
// shows none of the other's values, also when its first read fails, and then what it reads itself;
// the same device back on its port starts from what its screen showed there. Without serial numbers
// model and port are all that tells devices apart. The RP2354 models keep nothing between screens.
TEST_F(ShownWhatWasRead, ADeviceOnAPortAnotherLeftShowsNoneOfItsValues)
{
    struct Case {
        const char *what;
        const char *before;  // the serial numbers of the device that left and of the one that came
        const char *after;
        bool sameDevice;
    };
    const Case cases[] = {
        {"another serial number", "A-1", "B-2", false},
        {"a serial number where the first had none", "", "B-2", false},
        {"none where the first had one", "A-1", "", false},
        {"the same device back", "A-1", "A-1", true},
        {"the same model again on a port without serial numbers", "", "", true},
    };
    for (const char *m : models) {
        const QString model = QString::fromLatin1(m);
        const int deviceMode = int(DeviceRegistry::get(model)->modeLabels.size()) - 1;
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(m) + ", " + c.what);
            resetFirstGenerationMaps();
            ReadRig before = readDevice(model, 9, QString::fromLatin1(c.before), 99, deviceMode);
            ASSERT_EQ(shownKey(before, model), firstKey(model) + " : c");
            unplug(before);

            ReadRig after = failedRead(model, 9, QString::fromLatin1(c.after));
            const bool kept = c.sameDevice && FirstGenerationFirmware::covers(model);
            expectShown(after, model, kept ? QStringLiteral("c") : QString(), kept ? deviceMode : 0);

            after.dump->silent = false;
            after.setFirstKey(100, 0, 0);
            after.registers->insert(after.modeRegister, 1);
            after.rig->choose(QStringLiteral("channelDropdown"), modelDescription(model)->unitLabels.first());
            EXPECT_EQ(after.rig->lastStatus(), text().keyUpdated);
            expectShown(after, model, QStringLiteral("d"), 1);
        }
    }
}

// Two devices of one model that swap ports: each screen, its first read failing, shows neither
// device's values; each device back on its own port starts from what its screen showed there.
TEST_F(ShownWhatWasRead, TwoDevicesThatSwapPortsShowNoneOfEachOthersValues)
{
    const QString a = QStringLiteral("A-1"), b = QStringLiteral("B-2");
    for (const char *m : models) {
        const QString model = QString::fromLatin1(m);
        SCOPED_TRACE(m);
        resetFirstGenerationMaps();
        const int deviceMode = int(DeviceRegistry::get(model)->modeLabels.size()) - 1;
        ReadRig one = readDevice(model, 11, a, 99, deviceMode);
        ReadRig two = readDevice(model, 12, b, 100, 1);
        unplug(one);
        unplug(two);

        ReadRig twoOnEleven = failedRead(model, 11, b);
        expectShown(twoOnEleven, model, QString(), 0);
        ReadRig oneOnTwelve = failedRead(model, 12, a);
        expectShown(oneOnTwelve, model, QString(), 0);
        unplug(twoOnEleven);
        unplug(oneOnTwelve);

        const bool keeps = FirstGenerationFirmware::covers(model);
        ReadRig oneBack = failedRead(model, 11, a);
        expectShown(oneBack, model, keeps ? QStringLiteral("c") : QString(), keeps ? deviceMode : 0);
        ReadRig twoBack = failedRead(model, 12, b);
        expectShown(twoBack, model, keeps ? QStringLiteral("d") : QString(), keeps ? 1 : 0);
    }
}

// A four-digit dump line whose address has a sign is no line: it sets no register.
TEST_F(ShownWhatWasRead, ALineWithASignedAddressIsNoLine)
{
    const QString hollin = QStringLiteral("zorv-hollin");
    ReadRig r = rigOf(hollin);
    r.registers->insert(r.modeRegister, 1);
    r.dump->garbage = {"+1005", "+1000", " +10015"};
    r.rig->open();
    EXPECT_EQ(r.rig->lastStatus(), text().keyUpdated);
    EXPECT_EQ(shownMode(r), 1);
}

}  // namespace
