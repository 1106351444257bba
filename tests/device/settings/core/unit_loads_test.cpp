// A unit's load through the logic: however its dump arrives, when it does not come or stops early,
// when a newer load takes its place and when the device or the screen goes away meanwhile.
#include "settings_logic_fixture.h"
#include "support/waitUntil.h"

#include "common/const/keyCodeTables.h"
#include "device/core/preset_load_report.h"
#include "i18n/layoutTexts.h"

#include <QFile>
#include <QTest>

namespace {

using QBL = QList<QByteArray>;

using Dump = Rp2354Firmware::DumpOptions;
Dump dumpWith(const std::function<void(Dump &)> &set)
{
    Dump dump;
    set(dump);
    return dump;
}

class UnitLoads : public SettingsLogicFixture {};

TEST_F(UnitLoads, TheLoadReadsKeysAndParametersHoweverTheDumpArrives)
{
    struct Case {
        const char *what;
        Dump dump;
    };
    const Case cases[] = {
        {"one block", {}},
        {"CRLF", dumpWith([](Dump &d) { d.crlf = true; })},
        {"small blocks", dumpWith([](Dump &d) { d.blockSize = 64, d.blockGapMs = 20; })},
        {"another channel's lines first", dumpWith([](Dump &d) { d.strayLines = true; })},
        {"garbage lines", dumpWith([](Dump &d) { d.garbage = {"zzzz", "10x0176", "01", "", "\r"}; })},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SettingsLogicRig rig(ports(), QStringLiteral("zorv-pellin2"), QStringLiteral("COM%1").arg(++n));
        Rp2354Firmware &fw = rig.firmware.rp2354();
        fw.dump = c.dump;
        fw.setKey(2, 0, 32, 0, 0, 1);       // Macro.1 (288)
        fw.setKey(2, 1, 0, 0, 0, 1);        // Pad1 (256)
        fw.setKey(2, 2, 32, 0, 0, 255);     // a flag of 255 is no flag: Space
        fw.setKey(2, 3, 99, 128, 129, 0);   // L-Shift + L-Ctrl + c
        fw.setKey(2, 4, 999, 0, 0, 0);      // no such code
        fw.registers.insert(200 + 11, 77);  // mouseVel of channel 2
        fw.registers.insert(200 + 4, 127);  // ledB
        fw.setKey(3, 5, 97, 0, 0, 0);       // the stray channel's key "6" must not show
        fw.registers.insert(250 + 11, 5);
        fw.replyAs["curCh;"] = "2\r\n";
        rig.open();
        const KeyMap &keys = rig.state().keys;
        EXPECT_EQ(keys.value("1"), QStringLiteral("Macro.1"));
        EXPECT_EQ(keys.value("2"), QStringLiteral("Pad1"));
        EXPECT_EQ(keys.value("3"), QStringLiteral("Space"));
        EXPECT_EQ(keys.value("4"), QStringLiteral("L-Shift + L-Ctrl + c"));
        EXPECT_EQ(keys.value("5"), QString());
        EXPECT_EQ(keys.value("6"), QString());
        EXPECT_EQ(rig.state().params.value("mouseVel"), 77);
        EXPECT_EQ(rig.state().params.value("ledB"), 127);
        EXPECT_EQ(rig.statuses, QStringList{text().keyUpdated});
    }
}

TEST_F(UnitLoads, ADumpThatDoesNotComeEndsTheBusyStateWithAReadError)
{
    const Dump dumps[] = {dumpWith([](Dump &d) { d.silent = true; }),
                          dumpWith([](Dump &d) { d.delayMs = 30000; })};  // long after the read window
    int n = 0;
    for (const Dump &dump : dumps) {
        SettingsLogicRig rig(ports(), QStringLiteral("zorv-pellin2"), QStringLiteral("COM%1").arg(++n));
        rig.firmware->dump = dump;
        rig.firmware->setKey(0, 0, 97, 0, 0, 0);
        rig.firmware->registers.insert(111, 80);
        rig.openUnchecked();
        EXPECT_FALSE(rig.state().loading);
        EXPECT_FALSE(rig.state().channelRead);
        // Only the read error, which comes back each time the line would clear (a busy machine may
        // already have seen that happen).
        ASSERT_FALSE(rig.statuses.isEmpty());
        EXPECT_EQ(rig.statuses.count(text().readError), rig.statuses.size()) << rig.statuses.join(" | ").toStdString();
        EXPECT_EQ(rig.state().keys.value("1"), QString());
        EXPECT_EQ(rig.state().params.value("mouseVel"), 50);  // the start value stays

        // Nothing of the unread channel goes into a preset.
        QFile(QDir(rig.state().presetFolder).filePath("old")).open(QIODevice::WriteOnly);
        rig.run(rig.logic->loadFiles());
        rig.logic->selectFile(0);
        rig.statuses.clear();
        rig.run(rig.logic->savePresetFile());
        rig.run(rig.logic->saveAsPresetFile());
        EXPECT_EQ(rig.statuses, (QStringList{presetUnreadSaveText(), presetUnreadSaveText()}));
        EXPECT_TRUE(rig.asked.isEmpty());
        EXPECT_EQ(QFileInfo(QDir(rig.state().presetFolder).filePath("old")).size(), 0);
    }
}

// A dump that stops before the channel's last register is a failed read: nothing of it shows, the
// selection goes back to the channel on screen, and Save as is refused: the device did not say what
// it holds now.
TEST_F(UnitLoads, ADumpThatStopsEarlyIsAFailedRead)
{
    SettingsLogicRig rig(ports(), QStringLiteral("zorv-pellin2"));
    for (int key = 0; key < 9; ++key) {
        rig.firmware->setKey(0, key, 97 + key, 0, 0, 0);   // a .. i
        rig.firmware->setKey(1, key, 110 + key, 0, 0, 0);  // n .. v
    }
    rig.open();
    ASSERT_EQ(rig.state().keys.value("9"), QStringLiteral("i"));
    // Channel 2's parameters and its first three key codes come, then the device stops.
    const int keyLines = 4 * 9;
    rig.firmware->dump.cutAfterLines = int(rig.firmware->dumpLines(1).size()) - keyLines + 3;
    rig.forget();
    rig.run(rig.logic->changeChannel("channel", "2"));
    const KeyMap &keys = rig.state().keys;
    EXPECT_EQ(keys.value("1"), QStringLiteral("a"));
    EXPECT_EQ(keys.value("9"), QStringLiteral("i"));
    EXPECT_EQ(rig.state().params.value("channel"), 0);
    EXPECT_EQ(rig.statuses, QStringList{text().readError});

    rig.textAnswers.push_back(QStringLiteral("cut"));
    rig.run(rig.logic->saveAsPresetFile());
    EXPECT_EQ(rig.statuses.last(), presetUnreadSaveText());
    EXPECT_TRUE(rig.asked.isEmpty()) << "refused before a name is asked";
    EXPECT_FALSE(QFile::exists(QDir(rig.state().presetFolder).filePath("cut")));
}

TEST_F(UnitLoads, AFailedLoadGoesBackToTheShownChannelAndItsErrorStays)
{
    auto rig = opened("zorv-pellin2");
    rig->firmware->setKey(0, 0, 97, 0, 0, 0);
    rig->firmware->registers.insert(111, 80);  // mouseVel of channel 0
    rig->run(rig->logic->changeChannel("channel", "1"));
    rig->firmware->dump.silent = true;
    rig->firmware->registers.insert(4, 2);  // the layout the failed load's query reads
    const QStringList keyList = rig->state().keyList;
    rig->forget();
    rig->run(rig->logic->changeChannel("channel", "3"));
    // Only the read error, which comes back each time the line would clear (a busy machine may
    // already have seen that happen).
    ASSERT_FALSE(rig->statuses.isEmpty());
    EXPECT_EQ(rig->statuses.count(text().readError), rig->statuses.size()) << rig->statuses.join(" | ").toStdString();
    EXPECT_EQ(rig->state().params.value("channel"), 0);  // channel 1's values stay, under their number
    EXPECT_EQ(rig->state().params.value("mouseVel"), 80);
    // The layout the device named is its layout, as a layout write it took: the keys on show keep
    // their codes under the names it gives them (97 is "q" in azerty).
    EXPECT_EQ(rig->state().params.value("keyboard"), 2);
    EXPECT_EQ(rig->state().keyList, *keyNamesForLayout(KeySet::Extended, 2));
    EXPECT_NE(rig->state().keyList, keyList);
    EXPECT_EQ(rig->state().keys.value("1"), QStringLiteral("q"));
    EXPECT_TRUE(rig->state().layout.known);
    EXPECT_FALSE(rig->state().channelRead);  // no longer offered as the device's
    QTest::qWait(int(5000 * scale) + 100);
    EXPECT_EQ(rig->state().statusText, text().readError);  // stays until a read succeeds

    // A key goes out in the codes of the layout the device named, and after its message the read
    // error comes back.
    rig->forget();
    rig->run(rig->logic->updateKey("2", "q", true));
    EXPECT_EQ(rig->writes().value(0), QByteArray("100197;"));
    EXPECT_TRUE(waitUntil([&] { return rig->state().statusText == text().readError; }));

    // Failed again, naming qwerty: a write now goes out in its codes, and after its message the read
    // error comes back.
    rig->firmware->registers.insert(4, 0);
    rig->run(rig->logic->changeChannel("channel", "3"));
    rig->forget();
    rig->run(rig->logic->updateKey("2", "b", true));
    EXPECT_EQ(rig->writes().value(0), QByteArray("100198;"));
    EXPECT_TRUE(waitUntil([&] { return rig->state().statusText == text().readError; }));

    rig->firmware->dump.silent = false;
    rig->forget();
    rig->run(rig->logic->changeChannel("channel", "3"));
    EXPECT_EQ(rig->state().params.value("channel"), 2);
    // The read error may come back once more while the load runs, when the write's message ends.
    QStringList shown = rig->statuses;
    shown.removeAll(text().readError);
    EXPECT_EQ(shown, QStringList{text().keyUpdated}) << rig->statuses.join(" | ").toStdString();
    EXPECT_EQ(rig->statuses.value(rig->statuses.size() - 1), text().keyUpdated);
    EXPECT_TRUE(waitUntil([&] { return rig->state().statusText.isEmpty(); })) << "cleared 5 s later";
}

TEST_F(UnitLoads, OperationsRunOneAtATimeAndTheNewestLoadWins)
{
    auto rig = opened("zorv-quillet2");
    rig->forget();
    QCoro::Task<> first = rig->logic->changeChannel("channel", "2");
    QCoro::Task<> write = rig->logic->updateKey("1", "a", true);
    QCoro::Task<> second = rig->logic->changeChannel("channel", "3");
    QCoro::Task<> third = rig->logic->changeChannel("channel", "4");
    EXPECT_TRUE(rig->state().loading);
    QCoro::waitFor(std::move(third));
    rig->settle();
    const QBL expected{"version;", "releaseWait;", "keyboard;", "channel02;", "110097;", "21000;", "71000;", "61000;",
                       "complete;", "version;", "releaseWait;", "keyboard;", "channel04;"};
    EXPECT_EQ(rig->sent(), expected);
    EXPECT_EQ(rig->state().params.value("channel"), 3);
    EXPECT_FALSE(rig->state().loading);
}

TEST_F(UnitLoads, AScreenClosedMidOperationLetsTheDeviceStepsEnd)
{
    auto rig = opened("zorv-pellin2");
    rig->forget();
    QCoro::Task<> write = rig->logic->updateKey("1", "L-Ctrl + c", true);
    QCoro::Task<> load = rig->logic->changeChannel("channel", "2");
    QCoro::Task<> settled = rig->logic->settled();
    rig->logic.reset();
    QCoro::waitFor(std::move(settled));
    EXPECT_EQ(rig->sent(), (QBL{"100099;", "2000128;", "70000;", "60000;", "complete;", "version;", "releaseWait;",
                                "keyboard;", "channel02;"}));
    EXPECT_TRUE(rig->statuses.isEmpty());
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(UnitLoads, UnpluggedMidLoad)
{
    auto rig = opened("zorv-kaddo");
    rig->device.vanishOnCommand = "channel02;";  // once the device has said its layout
    rig->run(rig->logic->changeChannel("channel", "2"));
    EXPECT_FALSE(rig->state().loading);
    EXPECT_EQ(rig->statuses.last(), text().readError);
    rig->forget();
    rig->run(rig->logic->updateKey("1", "a", true));
    // Between the write errors the status line rests on the failed load's read error.
    EXPECT_EQ(rig->statuses.count(text().writeError), 4);
    EXPECT_EQ(rig->statuses.count(text().readError), rig->statuses.size() - 4);
    EXPECT_FALSE(rig->state().loading);
    EXPECT_EQ(ports().openPorts(), 0);
}

}  // namespace
