#include "settings_logic_fixture.h"
#include "support/keyLabels.h"
#include "support/waitUntil.h"

#include "common/const/keyCodeTables.h"
#include "common/func/timeSource.h"
#include "device/models/model_catalogue.h"

#include <QFile>
#include <QTest>

namespace {

using QBL = QList<QByteArray>;

QStringList layout(int index) { return *keyNamesForLayout(KeySet::Extended, index); }

using Dump = Rp2354Firmware::DumpOptions;
Dump dumpWith(const std::function<void(Dump &)> &set)
{
    Dump dump;
    set(dump);
    return dump;
}

TEST_F(SettingsLogicFixture, StartLoadsTheDevicesChannelWhenItHasOne)
{
    struct Case {
        std::optional<QByteArray> curCh;  // nothing: silent
        QByteArray request;
        int channel;
    };
    const Case cases[] = {
        {"3\r\n", "channel04;", 3},
        {"0\r\n", "channel01;", 0},
        {"4\r\n", "channel01;", 0},   // a Pellin2 has four channels
        {std::nullopt, "channel01;", 0},
        {"-1\r\n", "channel01;", 0},  // would address no channel's registers
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request.toStdString() + " after " + c.curCh.value_or("silence").toStdString());
        SettingsLogicRig rig(ports(), QStringLiteral("zorv-pellin2"), QStringLiteral("COM%1").arg(++n));
        if (c.curCh)
            rig.firmware->replyAs["curCh;"] = *c.curCh;
        else
            rig.firmware->silences["curCh;"] = 1;
        rig.firmware->setKey(c.channel, 0, 97, 0, 0, 0);  // "a" on key "1" of that channel
        rig.open();
        EXPECT_EQ(rig.sent(), (QBL{"curCh;", "version;", "releaseWait;", "keyboard;", c.request}));
        EXPECT_EQ(rig.state().params.value("channel"), c.channel);
        EXPECT_EQ(rig.state().keys.value("1"), QStringLiteral("a"));
        EXPECT_FALSE(rig.state().loading);
        EXPECT_EQ(rig.statuses, QStringList{text().keyUpdated});  // once, not once per key line
        EXPECT_TRUE(rig.state().channelRead);
    }
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(SettingsLogicFixture, KeyboardAnswerChoosesTheLabels)
{
    struct Case {
        int answer;
        int stored;          // in params afterwards
        QStringList labels;  // keyList
        QString key1;        // code 122 ("z" in qwerty, "y" in qwertz, "w" in azerty)
    };
    const Case cases[] = {
        {255, 0, layout(0), "z"},
        {2, 2, layout(2), "w"},
        {3, 3, layout(3), "y"},
        {7, 7, layout(1), "z"},  // unknown: the layout before the first load, qwerty-jis
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        SettingsLogicRig rig(ports(), QStringLiteral("zorv-kaddo"), QStringLiteral("COM%1").arg(++n));
        rig.firmware->registers.insert(4, c.answer);
        rig.firmware->setKey(0, 0, 122, 0, 0, 0);
        rig.open();
        EXPECT_EQ(rig.state().params.value("keyboard"), c.stored);
        EXPECT_EQ(rig.state().keyList, c.labels);
        EXPECT_EQ(rig.state().keyList.size(), 306);
        EXPECT_EQ(rig.state().keys.value("1"), c.key1);
    }
}

// A query is tried five times. Left unanswered, a value that decides nothing keeps what the screen
// held; the layout, which decides how every key is named, makes the load a failed read: no dump is
// asked for and nothing of the load shows.
TEST_F(SettingsLogicFixture, AQueryIsTriedFiveTimesAndAnUnansweredLayoutFailsTheRead)
{
    const QString ostrel = QStringLiteral("zorv-ostrel");
    auto rig = opened("zorv-ostrel");
    rig->firmware->registers.insert(4, 2);
    rig->firmware->version = 31;
    rig->firmware->silences["version;"] = 2;
    rig->forget();
    rig->run(rig->logic->changeChannel("channel", "1"));
    EXPECT_EQ(rig->sent().count("version;"), 3);
    EXPECT_EQ(rig->state().params.value("version"), 31);
    EXPECT_EQ(rig->state().params.value("keyboard"), 2);

    // The version silent to every try: the one read before stays, and the channel is read.
    rig->firmware->silences["version;"] = 5;
    rig->firmware->version = 32;
    rig->firmware->setKey(0, 0, 97, 0, 0, 0);
    rig->forget();
    rig->run(rig->logic->changeChannel("channel", "1"));
    EXPECT_EQ(rig->sent().count("version;"), 5);
    EXPECT_EQ(rig->state().params.value("version"), 31);
    EXPECT_EQ(rig->statuses, QStringList{text().keyUpdated});
    EXPECT_EQ(rig->state().keys.value("1"), keyLabel(ostrel, 2, 97));

    // The layout silent to every try: nothing of the load shows, in no layout.
    rig->firmware->silences["keyboard;"] = 5;
    rig->firmware->registers.insert(4, 0);
    rig->firmware->setKey(0, 0, 98, 0, 0, 0);
    rig->forget();
    rig->run(rig->logic->changeChannel("channel", "1"));
    EXPECT_EQ(rig->sent(), (QBL{"version;", "releaseWait;", "keyboard;", "keyboard;", "keyboard;", "keyboard;",
                                "keyboard;"}));
    EXPECT_EQ(rig->state().params.value("keyboard"), 2);
    EXPECT_EQ(rig->state().keyList, layout(2));
    EXPECT_EQ(rig->state().keys.value("1"), keyLabel(ostrel, 2, 97));
    ASSERT_FALSE(rig->statuses.isEmpty());
    EXPECT_EQ(rig->statuses.count(text().readError), rig->statuses.size()) << rig->statuses.join(" | ").toStdString();
    EXPECT_FALSE(rig->state().channelRead);
}

TEST_F(SettingsLogicFixture, TheLoadReadsKeysAndParametersHoweverTheDumpArrives)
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

TEST_F(SettingsLogicFixture, ADumpThatDoesNotComeEndsTheBusyStateWithAReadError)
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
        EXPECT_EQ(rig.statuses, QStringList{text().readError});
        EXPECT_EQ(rig.state().keys.value("1"), QString());
        EXPECT_EQ(rig.state().params.value("mouseVel"), 50);  // the start value stays

        // Nothing of the unread channel goes into a preset.
        QFile(QDir(rig.state().presetFolder).filePath("old")).open(QIODevice::WriteOnly);
        rig.run(rig.logic->loadFiles());
        rig.logic->selectFile(0);
        rig.statuses.clear();
        rig.run(rig.logic->savePresetFile());
        rig.run(rig.logic->saveAsPresetFile());
        EXPECT_EQ(rig.statuses, (QStringList{text().readError, text().readError}));
        EXPECT_TRUE(rig.asked.isEmpty());
        EXPECT_EQ(QFileInfo(QDir(rig.state().presetFolder).filePath("old")).size(), 0);
    }
}

// A dump that stops before the channel's last register is a failed read: nothing of it shows, the
// selection goes back to the channel on screen, and Save as is refused: the device did not say what
// it holds now.
TEST_F(SettingsLogicFixture, ADumpThatStopsEarlyIsAFailedRead)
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
    EXPECT_EQ(rig.statuses.last(), text().readError);
    EXPECT_TRUE(rig.asked.isEmpty()) << "refused before a name is asked";
    EXPECT_FALSE(QFile::exists(QDir(rig.state().presetFolder).filePath("cut")));
}

TEST_F(SettingsLogicFixture, AFailedLoadGoesBackToTheShownChannelAndItsErrorStays)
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
    EXPECT_EQ(rig->state().keys.value("1"), QStringLiteral("a"));
    EXPECT_EQ(rig->state().params.value("mouseVel"), 80);
    // Named as they were read: the failed load's layout answer shows nowhere.
    EXPECT_EQ(rig->state().params.value("keyboard"), 0);
    EXPECT_EQ(rig->state().keyList, keyList);
    EXPECT_FALSE(rig->state().channelRead);  // no longer offered as the device's
    QTest::qWait(int(5000 * scale) + 100);
    EXPECT_EQ(rig->state().statusText, text().readError);  // stays until a read succeeds

    // A write now goes to the channel shown, and after its message the read error comes back.
    rig->forget();
    rig->run(rig->logic->updateKey("2", "b", true));
    EXPECT_EQ(rig->writes().value(0), QByteArray("100198;"));
    EXPECT_TRUE(waitUntil([&] { return rig->state().statusText == text().readError; }));

    rig->firmware->dump.silent = false;
    rig->forget();
    rig->run(rig->logic->changeChannel("channel", "3"));
    EXPECT_EQ(rig->state().params.value("channel"), 2);
    EXPECT_EQ(rig->statuses, QStringList{text().keyUpdated});
    EXPECT_TRUE(waitUntil([&] { return rig->state().statusText.isEmpty(); })) << "cleared 5 s later";
}

TEST_F(SettingsLogicFixture, TheChannelShowsWhenItsDumpIsCompleteAndTheRestAfterItKeepsTheTurn)
{
    auto rig = opened("zorv-pellin2");
    rig->firmware->setKey(1, 0, 97, 0, 0, 0);
    rig->forget();
    QCoro::Task<> load = rig->logic->changeChannel("channel", "2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig->state().loading; }, conditionWaitMs));
    const qint64 shownAt = monotonicMs();
    EXPECT_EQ(rig->state().keys.value("1"), QStringLiteral("a"));
    EXPECT_EQ(rig->statuses, QStringList{text().keyUpdated});

    // A write started then goes out after the rest of the window, the port's rest (500 ms) and the
    // tail (100 ms).
    rig->run(rig->logic->updateKey("2", "b", true));
    QCoro::waitFor(std::move(load));
    const QList<ReceivedCommand> &received = rig->device.received();
    const auto write = std::find_if(received.begin(), received.end(),
                                    [](const ReceivedCommand &c) { return c.command == "110198;"; });
    ASSERT_NE(write, received.end());
    EXPECT_GE(double(write->atMs - shownAt) / scale, 0.9 * (500 + 100));
    EXPECT_EQ(rig->state().keys.value("2"), QStringLiteral("b"));
}

TEST_F(SettingsLogicFixture, KeyWriteFromItsButton)
{
    auto rig = opened("zorv-pellin2");
    rig->forget();
    rig->run(rig->logic->updateKey("5", "L-Ctrl + c", true));
    EXPECT_EQ(rig->sent(), (QBL{"100499;", "2004128;", "70040;", "60040;", "complete;"}));
    EXPECT_EQ(rig->state().keys.value("5"), QStringLiteral("L-Ctrl + c"));
    EXPECT_TRUE(rig->statuses.isEmpty());
    EXPECT_FALSE(rig->state().loading);

    rig->run(rig->logic->changeChannel("channel", "2"));
    rig->forget();
    rig->run(rig->logic->updateKey("1", "Macro.1", false));  // as All Key Clear writes: no "complete;"
    EXPECT_EQ(rig->sent(), (QBL{"110032;", "21000;", "71000;", "61001;"}));
}

TEST_F(SettingsLogicFixture, AKeyWriteFailedPartWayShowsWhatTheDeviceHoldsAndSaysSo)
{
    // Key "1" of channel 0 holds "b"; each plane's write fails in turn, the others still go out, and
    // the channel read back shows the mix the device now holds.
    struct Case {
        QByteArray plane;
        QString written;
        QString shown;
    };
    const Case cases[] = {
        {"1000", "L-Shift + L-Ctrl + c", "L-Shift + L-Ctrl + b"},
        {"2000", "L-Shift + L-Ctrl + c", "L-Shift + c"},
        {"7000", "L-Shift + L-Ctrl + c", "L-Ctrl + c"},
        {"6000", "Macro.1", "Space"},  // the code went out without its Fn flag
    };
    auto rig = opened("zorv-pellin2");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plane.toStdString());
        rig->firmware->setKey(0, 0, 98, 0, 0, 0);
        rig->run(rig->logic->changeChannel("channel", "1"));
        ASSERT_EQ(rig->state().keys.value("1"), QStringLiteral("b"));
        rig->firmware->failWrites(c.plane, 5);
        rig->forget();
        rig->run(rig->logic->updateKey("1", c.written, true));
        EXPECT_EQ(rig->statuses, QStringList{text().writeError});  // not replaced by the read-back's
        EXPECT_EQ(rig->state().keys.value("1"), c.shown);
        EXPECT_EQ(rig->writes().size(), 4);  // three registers and "complete;"
        EXPECT_EQ(rig->writes().last(), QByteArray("complete;"));
        EXPECT_EQ(rig->sent().last(), QByteArray("channel01;"));
        EXPECT_TRUE(rig->state().channelRead);
        EXPECT_FALSE(rig->state().loading);
    }
    // A write the link's retries carry through is no failure, and nothing is read back.
    rig->firmware->failWrites("1000", 4);
    rig->forget();
    rig->run(rig->logic->updateKey("1", "a", true));
    EXPECT_TRUE(rig->statuses.isEmpty());
    EXPECT_EQ(rig->state().keys.value("1"), QStringLiteral("a"));
    EXPECT_EQ(rig->sent().last(), QByteArray("complete;"));

    // When the read-back fails as well, nobody knows what the key holds: Save is refused, and the
    // status line comes back to the read error when the write error clears.
    rig->firmware->failWrites("2000", 5);
    rig->firmware->dump.silent = true;
    rig->forget();
    rig->run(rig->logic->updateKey("1", "L-Ctrl + c", true));
    ASSERT_FALSE(rig->statuses.isEmpty());
    EXPECT_EQ(rig->statuses.first(), text().writeError);
    if (rig->statuses.size() > 1) {  // a loaded machine may end the read-back after the write error cleared
        EXPECT_EQ(rig->statuses.mid(1), QStringList{text().readError});
        EXPECT_GE(rig->statusTimes[1] - rig->statusTimes[0], scaledMs(4500)) << "shown only once the write error cleared";
    }
    EXPECT_FALSE(rig->state().channelRead);
    QTest::qWait(int(5000 * scale) + 100);
    EXPECT_EQ(rig->state().statusText, text().readError);
}

TEST_F(SettingsLogicFixture, NothingIsSentForAnUnknownNameOrLabel)
{
    auto rig = opened("zorv-ostrel");
    rig->forget();
    rig->run(rig->logic->updateKey("1", "NoSuchKey", true));
    rig->run(rig->logic->updateKey("1", "L-Ctrl + NoSuchKey", true));
    rig->run(rig->logic->updateKey("NoSuchButton", "a", true));
    rig->run(rig->logic->changeMode("mode", "Turbo"));
    rig->run(rig->logic->changeSense("senseFwd", "Highest"));
    rig->run(rig->logic->changeSense("mode", "High4"));  // no sensitivity
    rig->run(rig->logic->changeFwd2Sense("senseFwd2", "Normal"));
    rig->run(rig->logic->changeStick("stick", "Both Sticks"));
    rig->run(rig->logic->keyboardUpdate("keyboard", "dvorak"));
    rig->run(rig->logic->ledColorUpdate("ledX", 3));
    EXPECT_TRUE(rig->sent().isEmpty());
    EXPECT_EQ(rig->statuses.size(), 10);
    EXPECT_EQ(rig->statuses.count(text().writeError), 10);
    EXPECT_FALSE(rig->state().loading);
    EXPECT_EQ(rig->state().keys.value("1"), QString());
    EXPECT_EQ(rig->state().params.value("keyboard"), 0);
}

TEST_F(SettingsLogicFixture, ParameterWrites)
{
    struct Case {
        const char *device;
        QString channel;  // label
        std::function<QCoro::Task<>(SettingsLogic &)> change;
        QBL commands;
        const char *param;
        int value;
    };
    const Case cases[] = {
        {"zorv-ostrel", "3", [](auto &l) { return l.changeMode("mode", "Mouse"); }, {"02002;", "complete;"}, "mode", 2},
        {"zorv-kaddo", "1", [](auto &l) { return l.changeMode("mode", "Game"); }, {"01000;", "complete;"}, "mode", 0},
        {"zorv-quillet2", "10", [](auto &l) { return l.changeMode("mode", "Key"); }, {"05502;", "complete;"}, "mode", 2},
        {"zorv-ostrel", "2", [](auto &l) { return l.changeSense("senseBwd", "Low1"); }, {"01575;", "complete;"}, "senseBwd", 5},
        {"zorv-kaddo", "1", [](auto &l) { return l.changeFwd2Sense("senseFwd2", "OFF"); }, {"01120;", "complete;"}, "senseFwd2", 0},
        {"zorv-ostrel", "4", [](auto &l) { return l.changeStick("stick", "Left and View"); }, {"02592;", "complete;"}, "stickMode", 2},
        {"zorv-pellin2", "1", [](auto &l) { return l.ledColorUpdate("ledG", 63.5); }, {"010364;", "ledColor;"}, "ledG", 64},
        {"zorv-pellin2", "4", [](auto &l) { return l.ledColorUpdate("ledR", 200); }, {"0252127;", "ledColor;"}, "ledR", 127},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.commands.first().toStdString());
        const QString port = QStringLiteral("COM%1").arg(++n);
        auto rig = opened(c.device, port);
        rig->run(rig->logic->changeChannel("channel", c.channel));
        rig->forget();
        rig->run(c.change(*rig->logic));
        EXPECT_EQ(rig->sent(), c.commands);
        EXPECT_EQ(rig->state().params.value(c.param), c.value);
        EXPECT_TRUE(rig->statuses.isEmpty());

        // The same change refused by the device: the value shown goes back, the error shows, and
        // nothing closes the change.
        const int before = rig->state().params.value(c.param) == 0 ? 1 : 0;
        rig->logic->params().insert(QString::fromLatin1(c.param), before);
        rig->firmware->failWrites(c.commands.first().left(4), 5);
        rig->forget();
        rig->run(c.change(*rig->logic));
        EXPECT_TRUE(rig->writes().isEmpty());
        EXPECT_EQ(rig->state().params.value(c.param), before);
        EXPECT_EQ(rig->statuses, QStringList{text().writeError});
    }
}

TEST_F(SettingsLogicFixture, LedDragShowsAtOnceAndAFailureGoesBackToTheValueBeforeTheDrag)
{
    auto rig = opened("zorv-kaddo");
    rig->logic->previewLedColor("ledB", 10.4);
    rig->logic->previewLedColor("ledB", 20.5);
    EXPECT_EQ(rig->state().params.value("ledB"), 21);
    EXPECT_TRUE(rig->writes().isEmpty());
    rig->firmware->failWrites("0104", 5);
    rig->run(rig->logic->ledColorUpdate("ledB", 30.2));
    EXPECT_EQ(rig->state().params.value("ledB"), 0);
    EXPECT_EQ(rig->statuses.last(), text().writeError);
}

// A layout chosen is written alone (and saved, on the models that keep it only so), then the shown
// unit is read again and its keys named in the new layout; refused, the old layout stays and nothing
// is read.
TEST_F(SettingsLogicFixture, AKeyboardLayoutIsWrittenAndTheShownUnitReadAgainInItsNames)
{
    const QBL channelLoad{"version;", "releaseWait;", "keyboard;", "channel02;"};
    struct Case {
        const char *model;
        const char *unit;  // the unit shown when the layout is chosen ("" for the model's only one)
        QBL sent;
    };
    const Case cases[] = {
        {"zorv-varrin", "B", {"9072;", "version;", "keyboard;", "hole;", "read200;"}},
        {"zorv-corvel", "B", {"9072;", "version;", "keyboard;", "read200;"}},
        {"zorv-pellin", "", {"9072;", "version;", "keyboard;", "read100;"}},
        {"zorv-hollin", "2", QBL{"00042;"} + channelLoad},
        {"zorv-quillet", "2", QBL{"00042;"} + channelLoad},
        {"zorv-nembra", "2", QBL{"00042;"} + channelLoad},
        {"zorv-pellin2", "2", QBL{"00042;", "eepSave;"} + channelLoad},
        {"zorv-quillet2", "2", QBL{"00042;", "eepSave;"} + channelLoad},
        {"zorv-ostrel", "2", QBL{"00042;", "eepSave;"} + channelLoad},
        {"zorv-kaddo", "2", QBL{"00042;", "eepSave;"} + channelLoad},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        auto rig = std::make_unique<SettingsLogicRig>(ports(), QString::fromLatin1(c.model), QStringLiteral("COM%1").arg(++n));
        rig->open();
        const int unit = *c.unit ? 1 : 0;
        if (*c.unit)
            rig->run(rig->logic->changeChannel("channel", QString::fromLatin1(c.unit)));
        rig->firmware->setKey(unit, 0, 122, 0, 0);  // "w" on an azerty keyboard
        const QString first = rig->state().profile->keyNames.first();
        rig->forget();
        rig->run(rig->logic->keyboardUpdate("keyboard", "azerty"));
        EXPECT_EQ(rig->sent(), c.sent);
        EXPECT_EQ(rig->state().params.value("keyboard"), 2);
        EXPECT_EQ(rig->state().keyList, *keyNamesForLayout(modelDescription(QString::fromLatin1(c.model))->keySet, 2));
        EXPECT_EQ(rig->state().keys.value(first), QStringLiteral("w"));
        EXPECT_EQ(rig->statuses, QStringList{text().keyUpdated});

        rig->firmware->failWrites(c.sent.first().chopped(2), 5);
        rig->forget();
        rig->run(rig->logic->keyboardUpdate("keyboard", "qwertz"));
        EXPECT_TRUE(rig->sent().isEmpty());
        EXPECT_EQ(rig->state().params.value("keyboard"), 2);
        EXPECT_EQ(rig->state().keys.value(first), QStringLiteral("w"));
        EXPECT_EQ(rig->statuses, QStringList{text().writeError});
        rig.reset();
        letPortStepsEnd();
    }
}

// Written but not saved: the error shows and the device's layout is read back all the same.
TEST_F(SettingsLogicFixture, ALayoutWrittenButNotSavedIsReadBackWithTheError)
{
    auto rig = opened("zorv-pellin2");
    rig->run(rig->logic->changeChannel("channel", "4"));
    rig->firmware->failWrites("eepSave", 5);
    rig->forget();
    rig->run(rig->logic->keyboardUpdate("keyboard", "qwertz"));
    EXPECT_EQ(rig->sent(), (QBL{"00043;", "version;", "releaseWait;", "keyboard;", "channel04;"}));
    EXPECT_EQ(rig->state().params.value("keyboard"), 3);
    EXPECT_EQ(rig->state().keyList, layout(3));
    EXPECT_EQ(rig->statuses, (QStringList{text().writeError, text().keyUpdated}));
}

// All Key Clear on every model: asked first (no and a closed dialog send nothing), then every key's
// registers set to 0 in key order, with "complete;" where the model wants it: after each key, once
// at the end, or never. The key shown empties and nothing goes outside the model's plan.
TEST_F(SettingsLogicFixture, AllKeyClearAfterTheQuestionWritesEveryKeyAndClosesAsEachModelWants)
{
    enum Complete { Never, AfterEachKey, OnceAtTheEnd };
    struct Case {
        const char *model;
        int keys;
        Complete complete;
    };
    const Case cases[] = {
        {"zorv-corvel", 22, Never},  {"zorv-varrin", 44, OnceAtTheEnd}, {"zorv-pellin", 5, AfterEachKey},
        {"zorv-hollin", 55, Never},  {"zorv-quillet", 35, Never},       {"zorv-nembra", 20, OnceAtTheEnd},
        {"zorv-pellin2", 9, Never},  {"zorv-quillet2", 0, Never},       {"zorv-ostrel", 0, Never},
        {"zorv-kaddo", 0, Never},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        auto rig = std::make_unique<SettingsLogicRig>(ports(), QString::fromLatin1(c.model), QStringLiteral("COM%1").arg(++n));
        rig->firmware->setKey(0, 0, 4, 0, 0);
        rig->open();
        const QString first = rig->state().profile->keyNames.first();
        const int keys = c.keys > 0 ? c.keys : rig->firmware->keyCount();
        ASSERT_EQ(rig->firmware->keyCount(), keys);
        rig->forget();
        rig->questionAnswers = {false, std::nullopt, true};
        rig->run(rig->logic->allKeyClear());
        rig->run(rig->logic->allKeyClear());
        EXPECT_TRUE(rig->sent().isEmpty());
        rig->run(rig->logic->allKeyClear());
        EXPECT_EQ(rig->asked, QStringList(3, texts().dialogDelete));

        QBL expected;
        for (int key = 0; key < keys; ++key) {
            for (KeySlot slot : {KeySlot::Code, KeySlot::InnerModifier, KeySlot::OuterModifier, KeySlot::HighFlag})
                if (const int reg = rig->firmware->keyRegister(0, slot, key); reg != noRegister)
                    expected.append(QByteArray::number(reg) + "0;");
            if (c.complete == AfterEachKey)
                expected.append("complete;");
        }
        if (c.complete == OnceAtTheEnd)
            expected.append("complete;");
        EXPECT_EQ(rig->writes(), expected);
        if (rig->firmware.isRp2354()) {
            EXPECT_EQ(rig->sent(), expected);  // nothing read back
        }
        EXPECT_EQ(rig->state().keys.value(first), QString());
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
        rig.reset();
        letPortStepsEnd();
    }
}

// A key that fails ends the clear: its own other registers go out, no later key is touched, and the
// channel is read back, for the fourth key is half written.
TEST_F(SettingsLogicFixture, AllKeyClearStopsAtAFailedKeyAndReadsTheChannelBack)
{
    auto rig = opened("zorv-pellin2");
    rig->run(rig->logic->updateKey("9", "b", false));
    rig->firmware->failWrites("2003", 5);
    rig->questionAnswers = {true};
    rig->forget();
    rig->run(rig->logic->allKeyClear());
    EXPECT_EQ(rig->writes().size(), 3 * 4 + 3);
    EXPECT_EQ(rig->writes().last(), QByteArray("60030;"));
    EXPECT_EQ(rig->sent().last(), QByteArray("channel01;"));
    EXPECT_EQ(rig->statuses, QStringList{text().writeError});
    EXPECT_EQ(rig->state().keys.value("9"), QStringLiteral("b"));
    EXPECT_FALSE(rig->state().loading);
}

TEST_F(SettingsLogicFixture, OperationsRunOneAtATimeAndTheNewestLoadWins)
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

TEST_F(SettingsLogicFixture, AScreenClosedMidOperationLetsTheDeviceStepsEnd)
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

TEST_F(SettingsLogicFixture, UnpluggedMidLoad)
{
    auto rig = opened("zorv-kaddo");
    rig->device.vanishOnCommand = "keyboard;";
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
