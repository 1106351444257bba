// The settings logic on the four-digit models (Hollin, Quillet, Nembra), end to end against their
// emulated firmware, and the channel dump as each model reads it.
#include "first_generation_logic_fixture.h"

#include "support/writeSpacing.h"
#include "support/consoleCapture.h"
#include "support/firstGenerationFirmware.h"

#include "common/const/firstGenerationTables.h"
#include "common/const/keyCodeTables.h"
#include "device/settings/core/settings_logic.h"
#include "device/settings/core/unit_dump.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"
#include "i18n/localeSettings.h"

#include <QCoroCore>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <memory>

namespace {

using QBL = QList<QByteArray>;

// The commands that change the device: no queries and no dump requests.
QBL fourDigitWrites(const QBL &commands)
{
    // The four queries that opening a unit sends; together with every "channel…" dump request they
    // are dropped, so {"curCh;", "00990;", "complete;", "channel02;"} comes back as {"00990;",
    // "complete;"}, because closers such as "complete;" and "ledColor;" are kept.
    static const QBL queries{"curCh;", "version;", "releaseWait;", "keyboard;"};
    QBL writes;
    for (const QByteArray &c : commands)
        if (!c.startsWith("channel") && !queries.contains(c))
            writes.append(c);
    return writes;
}

// The four-digit screens' dialogs answer at once: a preset is called "mine", and every question is
// answered yes.
class FourDigitLogic : public FirstGenerationLogic {
protected:
    // The base plugIn runs first so that logic exists before the dialogs are set. The name
    // dialog's "mine" is the file name that the preset test later opens from presetFolder.
    void plugIn(const char *name) override
    {
        FirstGenerationLogic::plugIn(name);
        logic->setDialogs([](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("mine"); },
                          [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
    }
};

TEST_F(FourDigitLogic, OpensOnTheDevicesChannelWhenTheModelHasIt)
{
    struct Case {
        const char *model;
        int current;  // what "curCh;" answers
        // When set, the emulated firmware leaves the first "curCh;" unanswered.
        bool silent;
        // The dump request expected last, numbered from 1 with two digits, so a current channel of
        // 3 gives "channel04;".
        const char *dump;
        // The zero-based channel the screen should end on, as read from params().
        int channel;
    };
    // A current channel the model does not have falls back to channel 0: the Hollin has 10 units,
    // so 10 is out of range; the Nembra has 5, so 5 is out of range. A silenced "curCh;" also
    // falls back to 0, while the Quillet's 9 is kept and gives "channel10;".
    const Case cases[] = {
        {"zorv-hollin", 3, false, "channel04;", 3},  {"zorv-hollin", 10, false, "channel01;", 0},
        {"zorv-quillet", 9, false, "channel10;", 9}, {"zorv-quillet", 0, true, "channel01;", 0},
        {"zorv-nembra", 4, false, "channel05;", 4},  {"zorv-nembra", 5, false, "channel01;", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " curCh " + std::to_string(c.current) + (c.silent ? " silent" : ""));
        // Every case runs inside one test, so the fixture is rebuilt here and torn down by
        // unplug() at the end of each pass.
        SetUp();
        plugIn(c.model);
        firmware->currentChannel = c.current;
        if (c.silent)
            firmware->silences.insert("curCh;", 1);
        // The first key of the expected channel is given code 99 with modifier 128, which the
        // check below expects to read back as "L-Ctrl + c". This only works if the dump came from
        // that channel.
        firmware->setKey(c.channel, 0, 99, 128, 0);
        firmware->registers.insert(4, 2);  // the device says azerty
        open();
        EXPECT_EQ(sent(), (QBL{"curCh;", "version;", "releaseWait;", "keyboard;", c.dump}));
        EXPECT_EQ(params().value("channel"), c.channel);
        EXPECT_EQ(params().value("keyboard"), 2);
        EXPECT_EQ(params().value("releaseWait"), 50);
        const QString first = logic->state().profile->keyNames.first();
        EXPECT_EQ(keys().value(first), QStringLiteral("L-Ctrl + c"));
        EXPECT_EQ(logic->state().keyList, *keyNamesForLayout(KeySet::Extended, 2));
        // The size of the extended key-code table that opening is expected to load.
        EXPECT_EQ(logic->state().keyCodeExt.size(), 306);
        EXPECT_EQ(statuses, QStringList{texts().main2.keyUpdated});
        EXPECT_FALSE(logic->state().loading);
        unplug();
    }
}

TEST_F(FourDigitLogic, QueriesArePacedPerModelAndTheHollinTellsTheConsole)
{
    struct Case {
        const char *model;
        int pauseMs;
        QStringList console;
    };
    // On the Hollin, the console shows each query's answer; the keyboard query silenced below logs
    // 65535 before its retry logs 1. The other models log none of these lines.
    const Case cases[] = {
        {"zorv-hollin", 50, {"version:100", "releaseWait:50", "keyboard:65535", "keyboard:1"}},
        {"zorv-quillet", 10, {}},
        {"zorv-nembra", 10, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SetUp();
        plugIn(c.model);
        firmware->registers.insert(4, 1);
        firmware->setKey(0, 0, 4, 0, 0);
        open();
        // The silence is set after open(), so it hits only the keyboard query that the channel
        // change sends, which is why "keyboard;" goes out twice.
        firmware->silences.insert("keyboard;", 1);
        // forget() clears the log, so sent() and received() hold only what the channel change
        // sends.
        forget();
        ConsoleCapture console;
        channel("1");
        QStringList queryLines;
        for (const QString &line : console.lines)
            if (QRegularExpression(QStringLiteral("^(version|releaseWait|keyboard):")).match(line).hasMatch())
                queryLines.append(line);
        EXPECT_EQ(queryLines, c.console);
        EXPECT_EQ(sent(), (QBL{"version;", "releaseWait;", "keyboard;", "keyboard;", "channel01;"}));
        const QList<ReceivedCommand> received = device->received();
        // Each answered try is followed by the model's pause before the next query goes out.
        const double gap = double(received.at(1).atMs - received.at(0).atMs) / scale;
        EXPECT_GE(gap, 0.95 * c.pauseMs);
        EXPECT_EQ(params().value("keyboard"), 1);
        unplug();
    }
}

TEST_F(FourDigitLogic, EachOperationSendsItsCommands)
{
    using Op = std::function<QCoro::Task<>(SettingsLogic &)>;
    struct Case {
        const char *model;
        const char *channel;
        const char *what;
        Op op;
        QBL writes;
    };
    // A key written from its button ends with "complete;", while the same key written as part of a
    // bulk (false) leaves out the closer. A function key's last write carries its Fn flag of 1. An
    // LED value is rounded (12.5 gives 13), the Hollin accepts 127, and a Nembra LED above 31
    // sends nothing. Settings a model lacks, such as the Quillet's stick or the Nembra's rotation,
    // also send nothing.
    const Case cases[] = {
        {"zorv-hollin", "1", "a key with one modifier",
         [](auto &l) { return l.updateKey("5", "L-Ctrl + c", true); },
         {"100499;", "2004128;", "70040;", "60040;", "complete;"}},
        {"zorv-hollin", "1", "a key with both modifiers",
         [](auto &l) { return l.updateKey("5", "L-Shift + L-Ctrl + c", true); },
         {"100499;", "2004128;", "7004129;", "60040;", "complete;"}},
        {"zorv-quillet", "2", "a function key", [](auto &l) { return l.updateKey("1", "Pad1", true); },
         {"11000;", "21000;", "71000;", "61001;", "complete;"}},
        {"zorv-quillet", "2", "a function key in a preset's bulk",
         [](auto &l) { return l.updateKey("1", "Macro.1", false); }, {"110032;", "21000;", "71000;", "61001;"}},
        {"zorv-quillet", "1", "the blue LED", [](auto &l) { return l.ledColorUpdate("ledB", 30.03); },
         {"010430;", "ledColor;"}},
        {"zorv-quillet", "1", "an LED half way", [](auto &l) { return l.ledColorUpdate("ledB", 12.5); },
         {"010413;", "ledColor;"}},
        {"zorv-nembra", "1", "an LED beyond 31", [](auto &l) { return l.ledColorUpdate("ledR", 200); }, {}},
        {"zorv-hollin", "1", "the Hollin's top LED", [](auto &l) { return l.ledColorUpdate("ledR", 127); },
         {"0102127;", "ledColor;"}},
        {"zorv-hollin", "2", "a sensitivity", [](auto &l) { return l.changeSense("senseLeft", "Normal"); },
         {"01564;", "complete;"}},
        {"zorv-hollin", "1", "rotation on", [](auto &l) { return l.changeRotation(true); }, {"01121;", "complete;"}},
        {"zorv-hollin", "1", "rotation off", [](auto &l) { return l.changeRotation(false); }, {"01120;", "complete;"}},
        {"zorv-hollin", "1", "the Fwd2 sensitivity", [](auto &l) { return l.changeFwd2Sense("senseFwd2", "Middle"); },
         {"01134;", "complete;"}},
        {"zorv-hollin", "1", "the stick", [](auto &l) { return l.changeStick("stickMode", "Right Stick"); },
         {"01091;", "complete;"}},
        {"zorv-hollin", "1", "the Hollin's mode", [](auto &l) { return l.changeMode("mode", "Pad"); },
         {"01003;", "complete;"}},
        {"zorv-nembra", "5", "the Nembra's mode", [](auto &l) { return l.changeMode("mode", "Scroll"); },
         {"03001;", "complete;"}},
        {"zorv-quillet", "1", "no stick on the Quillet", [](auto &l) { return l.changeStick("stickMode", "Left Stick"); },
         {}},
        {"zorv-nembra", "1", "no rotation on the Nembra", [](auto &l) { return l.changeRotation(true); }, {}},
        {"zorv-quillet", "4", "the keyboard layout", [](auto &l) { return l.keyboardUpdate("keyboard", "azerty"); },
         {"00042;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + ": " + c.what);
        SetUp();
        plugIn(c.model);
        open();
        channel(c.channel);
        // The log is cleared after the channel change, so fourDigitWrites sees only the
        // operation's own commands.
        forget();
        run(c.op(*logic));
        EXPECT_EQ(fourDigitWrites(sent()), c.writes);
        EXPECT_TRUE(firmware->strayWrites().isEmpty());
        // None of these operations may end in an EEPROM save on the four-digit models.
        EXPECT_EQ(firmware->receivedCount("eepSave;"), 0);
        // An empty expected list marks an operation that the logic turns down itself, and that
        // must show the write error.
        if (c.writes.isEmpty()) {
            EXPECT_EQ(statuses, QStringList{texts().main2.writeError});
        }
        EXPECT_FALSE(logic->state().loading);
        unplug();
    }
}

TEST_F(FourDigitLogic, WhatTheScreenKeepsAfterAWrite)
{
    plugIn("zorv-quillet");
    open();
    run(logic->updateKey("1", "L-Ctrl + c", true));
    EXPECT_EQ(keys().value("1"), QStringLiteral("L-Ctrl + c"));
    // The same rounding reaches both the screen and the device: 12.5 is kept as 13 in params and
    // in register 104.
    run(logic->ledColorUpdate("ledB", 12.5));
    EXPECT_EQ(params().value("ledB"), 13);
    EXPECT_EQ(firmware->value(104), 13);

    // An LED the model cannot show keeps the value the device holds.
    run(logic->ledColorUpdate("ledB", 200));
    EXPECT_EQ(params().value("ledB"), 13);

    // A refused LED write goes back, and no "ledColor;" follows.
    const int red = params().value("ledR");
    // Five refusals in a row, enough that the write fails, as the writeError status below shows.
    firmware->failRegisterWrites(102, 5);
    forget();
    run(logic->ledColorUpdate("ledR", red + 1));
    EXPECT_EQ(params().value("ledR"), red);
    EXPECT_EQ(firmware->receivedCount("ledColor;"), 0);
    EXPECT_EQ(statuses, QStringList{texts().main2.writeError});

    // A refused mode keeps the old one; the next one is taken.
    firmware->registers.insert(100, 0);
    channel("1");
    firmware->failRegisterWrites(100, 5);
    forget();
    run(logic->changeMode("mode", "Key"));
    EXPECT_EQ(params().value("mode"), 0);
    EXPECT_EQ(firmware->receivedCount("complete;"), 0);
    EXPECT_EQ(statuses, QStringList{texts().main2.writeError});
    // After the failure, a later mode change still goes through.
    run(logic->changeMode("mode", "Scroll"));
    EXPECT_EQ(params().value("mode"), 1);
    EXPECT_EQ(kept("zorv-quillet").params.value("mode"), 1);  // the next screen of this device starts from it

    // A refused layout goes back and reads nothing.
    const int layout = params().value("keyboard");
    firmware->failRegisterWrites(4, 5);
    forget();
    run(logic->keyboardUpdate("keyboard", "qwertz"));
    EXPECT_EQ(params().value("keyboard"), layout);
    // A refused layout triggers no re-read of the unit, so no dump request follows.
    EXPECT_FALSE(sent().contains("channel01;"));
    EXPECT_EQ(statuses, QStringList{texts().main2.writeError});
}

TEST_F(FourDigitLogic, AFailedFnFlagWriteIsShownAndTheKeyReadBack)
{
    plugIn("zorv-hollin");
    // Key index 4 on the first channel starts as code 99 with no modifiers and no Fn flag.
    firmware->setKey(0, 4, 99, 0, 0);
    open();
    // Register 6004 is refused five times; the key's other registers still take their writes.
    firmware->failRegisterWrites(6004, 5);
    forget();
    run(logic->updateKey("5", "Macro.1", true));
    EXPECT_EQ(statuses, QStringList{texts().main2.writeError});
    EXPECT_TRUE(sent().contains("complete;"));
    // The device took the code but not the flag: the button shows what it holds now.
    EXPECT_EQ(sent().last(), QByteArray("channel01;"));
    // Code 32 without its Fn flag reads back as "Space", not "Macro.1".
    EXPECT_EQ(keys().value("5"), QStringLiteral("Space"));
}

TEST_F(FourDigitLogic, AFailedKeyCodeKeepsTheOldTextAndStillCloses)
{
    plugIn("zorv-quillet");
    // The key starts as plain code 97, which the check below shows as "a".
    firmware->setKey(0, 0, 97, 0, 0);
    open();
    firmware->failRegisterWrites(1000, 5);
    forget();
    run(logic->updateKey("1", "L-Ctrl + c", true));
    EXPECT_EQ(statuses, QStringList{texts().main2.writeError});
    // The refused code is followed by the other three and the close.
    EXPECT_TRUE(firmware->refusedWrites().contains("100099;"));
    // The refused code plane does not stop the rest: the modifier 128, the two zero planes and the
    // closer still go out.
    EXPECT_EQ(fourDigitWrites(sent()), (QBL{"2000128;", "70000;", "60000;", "complete;"}));
    // The device kept its old code 97 but took the new modifier, so the read-back shows the mix.
    EXPECT_EQ(keys().value("1"), QStringLiteral("L-Ctrl + a"));  // as the device holds it now
    EXPECT_FALSE(logic->state().loading);

    // All Key Clear answered with Cancel or dismissed writes nothing.
    for (const std::optional<bool> answer : {std::optional<bool>(false), std::optional<bool>()}) {
        // Only the confirm dialog is replaced; the empty first argument is passed for the name
        // dialog.
        logic->setDialogs({}, [answer](QString) -> QCoro::Task<std::optional<bool>> { co_return answer; });
        forget();
        run(logic->allKeyClear());
        EXPECT_TRUE(sent().isEmpty());
    }
}

TEST_F(FourDigitLogic, FunctionKeysComeBackFromTheFnFlagPlane)
{
    plugIn("zorv-nembra");
    open();
    run(logic->updateKey("P2", "Macro.1", true));
    run(logic->updateKey("1", "L-Alt + Pad1", true));
    // After both writes, the emulated firmware holds an Fn flag of 1 at 6000 and a code of 32 at
    // 1000.
    EXPECT_EQ(firmware->value(6000), 1);
    EXPECT_EQ(firmware->value(1000), 32);
    // On the second channel, key 2 gets code 32 with flag 2, which must read back without the 256
    // added.
    firmware->setKey(1, 2, 32, 0, 0, 2);  // a flag that is neither 0 nor 1 counts as 0
    // The cached Nembra keys are reset to unassigned, so the checks below can only pass through a
    // real re-read of the device.
    nembraKeys() = unassignedKeys(arrayNembraFunction());
    channel("1");
    EXPECT_EQ(keys().value("P2"), QStringLiteral("Macro.1"));
    EXPECT_EQ(keys().value("1"), QStringLiteral("L-Alt + Pad1"));
    channel("2");
    EXPECT_EQ(keys().value("2"), QStringLiteral("Space"));
}

TEST_F(FourDigitLogic, APresetIsSavedAndLoadedPacedWithoutRotation)
{
    struct Case {
        const char *model;
        int keys;
        QBL params;  // the parameter writes of the load, in order, each with what closes it
    };
    // The Hollin loads its full parameter set, each closed by "complete;", plus three LEDs closed
    // by "ledColor;". The Quillet and the Nembra load only the three LEDs. Key counts are 55, 35
    // and 20.
    const Case cases[] = {
        {"zorv-hollin", 55,
         {"01552;", "complete;", "01560;", "complete;", "01570;", "complete;", "01580;", "complete;", "01630;",
          "complete;", "01590;", "complete;", "01500;", "complete;", "015210;", "ledColor;", "01530;", "ledColor;",
          "015450;", "ledColor;"}},
        {"zorv-quillet", 35, {"015210;", "ledColor;", "01530;", "ledColor;", "015431;", "ledColor;"}},
        {"zorv-nembra", 20, {"015210;", "ledColor;", "01530;", "ledColor;", "015431;", "ledColor;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SetUp();
        plugIn(c.model);
        firmware->setKey(0, 0, 99, 128, 0);
        // The second key holds code 32 with Fn flag 1, so the preset must store "Macro.1" and not
        // "Space".
        firmware->setKey(0, 1, 32, 0, 0, 1);  // Macro.1
        // The model is told apart by its key count, because only the Hollin has 55 keys.
        const bool hollin = firmware->keyCount() == 55;
        firmware->registers.insert(102, 10);
        firmware->registers.insert(103, 0);
        // The third LED starts at 50 on the Hollin and at 31 elsewhere, matching the "015450;" and
        // "015431;" writes of the load.
        firmware->registers.insert(104, hollin ? 50 : 31);
        if (hollin)
            firmware->registers.insert(105, 2);
        open();
        run(logic->saveAsPresetFile());
        EXPECT_EQ(statuses.last(), texts().main2.presetSaved);
        QFile saved(QDir(logic->state().presetFolder).filePath("mine"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        EXPECT_TRUE(bytes.contains("L-Ctrl + c"));
        EXPECT_TRUE(bytes.contains("Macro.1"));

        // Loaded onto channel 2.
        channel("2");
        // The file chosen here is the first preset in the folder, the "mine" just saved.
        logic->selectFile(0);
        forget();
        run(logic->readPresetFile());
        const QBL writes = fourDigitWrites(sent());
        // One write comes first, then four planes for each key, then the parameters. For the
        // Quillet that is 1 + 4·35 + 6 = 147.
        ASSERT_EQ(writes.size(), 1 + 4 * c.keys + c.params.size());
        EXPECT_EQ(writes.first(), QByteArray("00990;"));
        // The two keys set above come back on channel 2 in order: L-Ctrl + c first, then code 32
        // with its Fn flag of 1.
        EXPECT_EQ(writes.mid(1, 8), (QBL{"110099;", "2100128;", "71000;", "61000;", "110132;", "21010;", "71010;", "61011;"}));
        EXPECT_EQ(writes.mid(1 + 4 * c.keys), c.params);
        EXPECT_FALSE(writes.contains("01620;"));  // the rotation is never read, so never loaded
        EXPECT_EQ(statuses.last(), texts().main2.presetLoaded);
        EXPECT_TRUE(firmware->strayWrites().isEmpty());
        QList<qint64> starts;
        // Only parameter writes longer than five characters are timed; the closers do not start
        // with "01".
        for (const ReceivedCommand &r : device->received())
            if (r.command.startsWith("01") && r.command.size() > 5)
                starts.append(r.atMs);
        // There is one timed start for each write-and-closer pair in the expected list.
        ASSERT_EQ(starts.size(), c.params.size() / 2);
        // The mean gap between parameter writes must reach the 200 ms pace, scaled.
        EXPECT_GE(meanSpacing(starts, scale), leastMeanSpacing(200, starts.size(), scale));
        unplug();
    }
}

// The dump of one channel as a model reads it, fed in chunks.
struct FourDigitDumpCase {
    const char *model;
    int channel;
    const char *what;
    // The chunks are fed in order, so one line may be split across two chunks.
    QStringList chunks;
    KeyMap keys;      // the keys expected afterwards (only these are checked)
    ParamMap params;  // the parameters the dump brought, all of them
};

TEST(FourDigitDump, EachModelReadsItsOwnChannelOffsetsAndKeys)
{
    const FourDigitDumpCase cases[] = {
        {"zorv-hollin", 0, "a key line by line", {"100499\n2004128\n70040\n"}, {{"5", "L-Ctrl + c"}}, {}},
        {"zorv-hollin", 0, "a key with both modifiers", {"100499\n2004128\n7004129\n"}, {{"5", "L-Shift + L-Ctrl + c"}}, {}},
        {"zorv-quillet", 0, "a function key", {"100032\n20000\n70000\n60001\n"}, {{"1", "Macro.1"}}, {}},
        {"zorv-quillet", 0, "an Fn flag that is no 1", {"100032\n60007\n"}, {{"1", "Space"}}, {}},
        {"zorv-hollin", 2, "its channel's LED", {"0202127\n0102100\n120497\n"}, {}, {{"ledR", 127}}},
        {"zorv-hollin", 0, "another channel's line", {"0202127\n1104\n120497\n100497\n"}, {{"5", "a"}}, {}},
        {"zorv-quillet", 0, "offset 12", {"01121\n100097\n"}, {{"1", "a"}}, {{"invertX", 1}}},
        {"zorv-hollin", 0, "offset 12 is not read, 13 is", {"01121\n01134\n100097\n"}, {{"1", "a"}}, {{"senseFwd2", 4}}},
        {"zorv-nembra", 0, "offset 27 and not 28", {"012755\n012866\n101997\n"}, {{"Right", "a"}}, {{"invertScrY", 55}}},
        {"zorv-hollin", 0, "a key past the model's", {"106097\n105497\n"}, {{"Fwd2", "a"}}, {}},
        {"zorv-nembra", 0, "a key past the model's", {"102097\n101998\n"}, {{"Right", "b"}}, {}},
        {"zorv-hollin", 0, "a line cut at a chunk border", {"10041", "22\n"}, {{"5", "z"}}, {}},
        {"zorv-hollin", 0, "values as they stand", {"0110255\n100497\n"}, {{"5", "a"}}, {{"wheelVel", 255}}},
        {"zorv-hollin", 0, "global lines", {"00042\n100497\n"}, {{"5", "a"}}, {}},
    };
    // Layout 1 gives the names that applyKeys turns the dumped codes into.
    const QStringList keyList = *keyNamesForLayout(KeySet::Extended, 1);
    const QList<int> keyCodeExt = keyCodesOf(KeySet::Extended);
    for (const FourDigitDumpCase &c : cases) {
        SCOPED_TRACE(std::string(c.model) + ": " + c.what);
        const ModelDescription *d = modelDescription(QString::fromLatin1(c.model));
        const DeviceProfile *profile = DeviceRegistry::get(QString::fromLatin1(c.model));
        ASSERT_TRUE(d && profile);
        // The dump is read for one channel only, so lines belonging to other channels, and offsets
        // outside the model's table, change nothing.
        UnitDump dump(*d, c.channel);
        for (const QString &chunk : c.chunks)
            dump.feed(chunk);
        // finish() runs after the last chunk.
        dump.finish();
        EXPECT_TRUE(dump.hasKeyLines());
        // Every key starts unassigned, so only what the dump brings changes the map.
        KeyMap keys = unassignedKeys(profile->keyNames);
        dump.applyKeys(keys, keyList, keyCodeExt);
        for (const auto &[name, keyString] : c.keys)
            EXPECT_EQ(keys.value(name), keyString) << name.toStdString();
        // Parameters are compared in full, so a line the model must not read would show up here as
        // an extra entry.
        EXPECT_EQ(dump.params(), c.params);
    }
}

TEST(FourDigitDump, TheModelsReadTheirOwnOffsetTables)
{
    const ModelDescription *hollin = modelDescription(QStringLiteral("zorv-hollin"));
    const ModelDescription *quillet = modelDescription(QStringLiteral("zorv-quillet"));
    const ModelDescription *nembra = modelDescription(QStringLiteral("zorv-nembra"));
    ASSERT_TRUE(hollin && quillet && nembra);
    EXPECT_EQ(hollin->dumpFields().size(), 19);
    EXPECT_EQ(quillet->dumpFields().size(), 28);
    EXPECT_EQ(nembra->dumpFields().size(), 28);
    for (const ModelSetting &f : hollin->dumpFields())
        EXPECT_NE(f.reg, 12) << f.param.toStdString();
    for (const auto *d : {hollin, quillet, nembra}) {
        // The unit counts behind the fallback in the first test: the Nembra has 5 units and the
        // other two have 10.
        EXPECT_EQ(d->unitLabels.size(), d == nembra ? 5 : 10);
        EXPECT_EQ(d->waitAfterDumpMs, 100);
        EXPECT_FALSE(d->saveAfterKeyboard);
    }
}

}  // namespace
