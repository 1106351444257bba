// The settings logic on the three-digit models, end to end against their emulated firmware.
#include "first_generation_logic_fixture.h"

#include "support/keyLabels.h"
#include "support/writeSpacing.h"
#include "support/firstGenerationFirmware.h"

#include "common/const/firstGenerationTables.h"
#include "device/core/first_generation_preset_file.h"
#include "device/settings/core/settings_logic.h"
#include "device/models/model_catalogue.h"
#include "i18n/localeSettings.h"

#include <QCoroCore>
#include <QDir>
#include <QFile>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using QBL = QList<QByteArray>;

// The commands that change the device: no queries and no dump requests.
QBL deviceWrites(const QBL &commands)
{
    // Drops the dump requests, which start with read, and the version, keyboard and hole queries;
    // complete; stays, so the closing of each write is checked along with it.
    QBL writes;
    for (const QByteArray &c : commands)
        if (!c.startsWith("read") && c != "version;" && c != "keyboard;" && c != "hole;")
            writes.append(c);
    return writes;
}

using ThreeDigitLogic = FirstGenerationLogic;

// Opens each model, checks the commands sent while opening and what the first key shows and keeps,
// then switches to bank B where the model has one.
TEST_F(ThreeDigitLogic, OpensOnBankAAndSwitchesBanks)
{
    struct Case {
        const char *model;
        int version;
        QBL opening;
    };
    // A Varrin reporting version 41 is also asked hole; and one reporting 40 is not; no other case
    // here asks it.
    const Case cases[] = {
        {"zorv-corvel", 100, {"version;", "keyboard;", "read100;"}},
        {"zorv-varrin", 41, {"version;", "keyboard;", "hole;", "read100;"}},
        {"zorv-varrin", 40, {"version;", "keyboard;", "read100;"}},
        {"zorv-pellin", 100, {"version;", "keyboard;", "read100;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " version " + std::to_string(c.version));
        SetUp();
        plugIn(c.model);
        // The version the emulated firmware answers to version;, which decides whether hole;
        // follows.
        firmware->version = c.version;
        firmware->setKey(0, 0, 97, 128, 0);
        // Where the model has a second bank, its key 0 gets a plain b, so the switch shows a
        // different key.
        if (firmware->channelCount() > 1)
            firmware->setKey(1, 0, 98, 0, 0);
        open();
        const QString first = logic->state().profile->keyNames.first();
        EXPECT_EQ(sent(), c.opening);
        EXPECT_EQ(keys().value(first), QStringLiteral("L-Ctrl + a"));
        EXPECT_EQ(kept(c.model).keys.value(first), QStringLiteral("L-Ctrl + a"));  // kept for this device
        EXPECT_EQ(statuses, QStringList{texts().main2.keyUpdated});
        EXPECT_EQ(params().value("version"), c.version);
        EXPECT_FALSE(logic->state().loading);
        if (firmware->channelCount() > 1) {
            forget();
            run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
            // Switching banks asks for bank B's dump, read200;.
            EXPECT_EQ(sent().last(), QByteArray("read200;"));
            EXPECT_EQ(keys().value(first), QStringLiteral("b"));
            // The channel parameter holds the bank index: 0 for A, 1 for B.
            EXPECT_EQ(params().value("channel"), 1);
        }
        EXPECT_TRUE(firmware->strayWrites().isEmpty());
        // Drops the logic and lets the port steps end before the next case's SetUp.
        logic.reset();
        letPortStepsEnd();
    }
}

// A page the screen opened (the stick or macro page) changes the screen's map in place, with no
// redraw after it: the next screen of the model still starts from that change.
TEST_F(ThreeDigitLogic, WhatAPageChangedInTheMapReachesTheNextScreen)
{
    plugIn("zorv-varrin");
    open();
    // Writes straight into the logic's map, as a page does, with no device write and no redraw.
    logic->params().insert(QStringLiteral("stickNeutral"), 7);
    unplug();
    // Once unplugged, the values kept for the Varrin already hold 7.
    EXPECT_EQ(kept("zorv-varrin").params.value(QStringLiteral("stickNeutral")), 7);
    plugIn("zorv-varrin");
    // initSetting shows the kept map at once, before the new load has run.
    logic->initSetting();
    EXPECT_EQ(params().value(QStringLiteral("stickNeutral")), 7);  // before its own load
    // Lets the load that initSetting started finish.
    settle();
}

// Writes a key on bank B of a Varrin as three writes, one per plane, then checks what the screen
// shows after one plane is refused.
TEST_F(ThreeDigitLogic, KeyWritesUseThreeUnpaddedPlanes)
{
    plugIn("zorv-varrin");
    open();
    run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
    forget();
    run(logic->updateKey(QStringLiteral("Up2"), QStringLiteral("L-Ctrl + a"), true));
    // For Up2 on bank B: 97 into 541, 128 into 542 and 0 into 543, each value without leading
    // zeros, then complete;.
    EXPECT_EQ(deviceWrites(sent()), (QBL{"54197;", "542128;", "5430;", "complete;"}));
    EXPECT_EQ(keys().value("Up2"), QStringLiteral("L-Ctrl + a"));
    EXPECT_TRUE(firmware->strayWrites().isEmpty());

    // A plane that fails is read back: the button shows what the bank holds, the new code under
    // the old inner modifier.
    firmware->failWrites("542", 5);  // the inner modifier
    forget();
    // b under L-Shift: the code plane is written and the inner modifier plane is refused.
    run(logic->updateKey(QStringLiteral("Up2"), QStringLiteral("L-Shift + b"), true));
    EXPECT_EQ(statuses, QStringList{texts().main2.writeError});
    // After the failure, bank B is dumped so the screen shows what the device holds.
    EXPECT_EQ(sent().last(), QByteArray("read200;"));
    // The code plane took b while the refused inner modifier plane still holds L-Ctrl, so the
    // read-back gives L-Ctrl + b.
    EXPECT_EQ(keys().value("Up2"), QStringLiteral("L-Ctrl + b"));
}

// The same preset round trip on the Corvel: bank A saved, bank B loaded, another model's file
// refused, and a refused preparation stopping the load.
TEST_F(ThreeDigitLogic, APresetIsSavedAndLoadedInOrderPacedAndOnlyWhenTheFileIsRight)
{
    plugIn("zorv-corvel");
    firmware->setKey(0, 0, 97, 128, 0);
    firmware->registers.insert(143, 2);  // senseFwd of bank A
    open();
    logic->setDialogs([](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("mine"); },
                      [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
    run(logic->saveAsPresetFile());
    EXPECT_EQ(statuses.last(), texts().main2.presetSaved);
    const QString path = QDir(logic->state().presetFolder).filePath("mine");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file opens with the model's name line.
    EXPECT_TRUE(bytes.startsWith("zorv-corvel\n"));
    EXPECT_TRUE(bytes.contains("L-Ctrl + a"));

    // Loaded onto bank B: "00990;", the keys in list order, then the parameters, each closed, their
    // starts at least 200 ms apart.
    run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
    // So far the only file in the folder is mine.
    logic->selectFile(0);
    forget();
    run(logic->readPresetFile());
    const QBL writes = deviceWrites(sent());
    // After the preparation come three writes for each of the 22 keys.
    ASSERT_GT(writes.size(), 1 + 3 * 22);
    EXPECT_EQ(writes.first(), QByteArray("00990;"));
    // The first key write carries the saved code 97 into bank B.
    EXPECT_EQ(writes.at(1), QByteArray("20097;"));
    EXPECT_EQ(writes.at(2), QByteArray("250128;"));
    EXPECT_EQ(writes.at(3 * 22), QByteArray("5210;"));
    EXPECT_EQ(writes.at(1 + 3 * 22), QByteArray("2432;"));  // senseFwd first, as saved
    EXPECT_EQ(writes.at(2 + 3 * 22), QByteArray("complete;"));
    EXPECT_EQ(statuses.last(), texts().main2.presetLoaded);
    EXPECT_EQ(keys().value(arrayCorvelFunction().first()), QStringLiteral("L-Ctrl + a"));
    // Bank B's register 243 now holds the value saved from bank A's 143.
    EXPECT_EQ(firmware->value(243), 2);
    EXPECT_TRUE(firmware->strayWrites().isEmpty());
    QList<qint64> starts;
    // Times the writes starting with 24 or 29, as the bank B parameter writes here do.
    for (const ReceivedCommand &c : device->received())
        if (c.command.startsWith("24") || c.command.startsWith("29"))
            starts.append(c.atMs);
    ASSERT_GE(starts.size(), 5);
    EXPECT_GE(meanSpacing(starts, scale), leastMeanSpacing(200, starts.size(), scale));

    // Another model's file is refused before anything is sent.
    {
        QFile other(QDir(logic->state().presetFolder).filePath("other"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        // Only the header line, naming another model.
        other.write("zorv-varrin\n");
    }
    run(logic->loadFiles());
    // The list was read again, so the new file can be found by name.
    logic->selectFile(int(logic->state().fileList.indexOf("other")));
    forget();
    run(logic->readPresetFile());
    EXPECT_TRUE(sent().isEmpty());
    // errDevice is the only status, and no command went out.
    EXPECT_EQ(statuses, QStringList{texts().main2.errDevice});

    // A device that refuses the preparation gets no key write.
    logic->selectFile(int(logic->state().fileList.indexOf("mine")));
    // The preparation is refused five times.
    firmware->failPrepare(5);
    forget();
    run(logic->readPresetFile());
    // Only preparation attempts went out.
    EXPECT_EQ(deviceWrites(sent()).count("00990;"), deviceWrites(sent()).size());
    EXPECT_EQ(statuses.last(), texts().main2.writeError + " The device keeps its settings: the preset was not applied.");
    // The flag is cleared even though the load stopped before any key write.
    EXPECT_FALSE(logic->state().loading);
}

// What each model's parameter writes send, what follows them and what the screen keeps, with the
// device taking the write and refusing it.
TEST_F(ThreeDigitLogic, EveryParameterWriteWithAndWithoutFailure)
{
    using Call = std::function<QCoro::Task<>(SettingsLogic &)>;
    struct Case {
        const char *model;
        const char *bank;
        Call call;
        QBL expected;  // the device writes, "complete;" included
        const char *param;
        // What the parameter shows after the write is taken.
        int stored;
        bool reload = false;  // the bank is read again after the write
    };
    const QString any = QStringLiteral("setting");
    // Worked numbers: mouse speed 49.5 is sent and stored as 50; scroll speed 24 is sent as 23 and
    // 1 as 0; rotation on is 1 and off 255; a bank B setting uses the bank A register plus 100, as
    // 198 and 298 for mode; the LED and keyboard registers in the 900s carry no bank, so an LED
    // write on bank B goes to 901.
    const Case cases[] = {
        {"zorv-corvel", "A", [&](auto &l) { return l.changeMode(any, "Mouse"); }, {"1982;", "complete;"}, "mode", 2},
        {"zorv-varrin", "B", [&](auto &l) { return l.changeMode(any, "Game"); }, {"2980;", "complete;"}, "mode", 0},
        {"zorv-corvel", "A", [&](auto &l) { return l.changeSense("senseFwd", "Normal"); }, {"1434;", "complete;"}, "senseFwd", 4},
        {"zorv-corvel", "B", [&](auto &l) { return l.changeSense("senseFwd", "Low1"); }, {"2435;", "complete;"}, "senseFwd", 5},
        {"zorv-varrin", "A", [&](auto &l) { return l.changeSense("senseRight", "High4"); }, {"1460;", "complete;"}, "senseRight", 0},
        {"zorv-corvel", "B", [&](auto &l) { return l.changeStick(any, "Left and View"); }, {"2472;", "complete;"}, "stickMode", 2},
        {"zorv-corvel", "A", [&](auto &l) { return l.changeMouseVelocity(49.5); }, {"19750;", "complete;"}, "mouseVel", 50},
        {"zorv-varrin", "B", [&](auto &l) { return l.changeMouseVelocity(100); }, {"297100;", "complete;"}, "mouseVel", 100},
        {"zorv-corvel", "A", [&](auto &l) { return l.changeMouseVelocity(0); }, {"1970;", "complete;"}, "mouseVel", 0},
        {"zorv-corvel", "A", [&](auto &l) { return l.changeWheelVelocity(any, "1"); }, {"1420;", "complete;"}, "wheelVel", 0},
        {"zorv-varrin", "B", [&](auto &l) { return l.changeWheelVelocity(any, "24"); }, {"24223;", "complete;"}, "wheelVel", 23},
        {"zorv-pellin", "A", [&](auto &l) { return l.changeWheelVelocity(any, "24"); }, {"14223;", "complete;"}, "wheelVel", 23},
        {"zorv-corvel", "A", [&](auto &l) { return l.changeRotation(true); }, {"1961;", "complete;"}, "rotation", 1},
        {"zorv-varrin", "B", [&](auto &l) { return l.changeRotation(false); }, {"296255;", "complete;"}, "rotation", 255},
        {"zorv-varrin", "A", [&](auto &l) { return l.changeFwd2Sense("senseFwd2", "Ex-High"); }, {"1487;", "complete;"}, "senseFwd2", 7},
        {"zorv-varrin", "B", [&](auto &l) { return l.ledUpdate("led", "Only B ON"); }, {"9013;", "complete;"}, "led", 3},
        {"zorv-varrin", "A", [&](auto &l) { return l.ledColorUpdate(any, QStringLiteral("Green")); }, {"9050;", "complete;"}, "ledA", 1},
        {"zorv-varrin", "A", [&](auto &l) { return l.ledColorUpdate(any, QStringLiteral("Blue")); }, {"905255;", "complete;"}, "ledA", 0},
        {"zorv-varrin", "B", [&](auto &l) { return l.ledColorUpdate(any, QStringLiteral("Green")); }, {"906255;", "complete;"}, "ledB", 1},
        {"zorv-corvel", "B", [&](auto &l) { return l.keyboardUpdate(any, "azerty"); }, {"9072;"}, "keyboard", 2, true},
        {"zorv-pellin", "A", [&](auto &l) { return l.keyboardUpdate(any, "qwertz"); }, {"9073;"}, "keyboard", 3, true},
    };
    for (const Case &c : cases) {
        // Each case runs twice: once with the write taken and once refused five times.
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(std::string(c.model) + " bank " + c.bank + " " + c.expected.first().toStdString()
                         + (fails ? " refused" : " taken"));
            // Resets the fixture so each run starts from a fresh emulated device.
            SetUp();
            plugIn(c.model);
            firmware->setKey(0, 0, 97, 0, 0);
            if (firmware->channelCount() > 1)
                firmware->setKey(1, 0, 98, 0, 0);
            open();
            // Switches to bank B first where the case writes there, so the bank B register is the
            // one written.
            if (QByteArray(c.bank) == "B")
                run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
            // What the screen held before, so a refused write can be shown to leave it.
            const int before = params().value(c.param);
            if (fails)
                firmware->failWrites(c.expected.first(), 5);
            forget();
            run(c.call(*logic));
            const QBL writes = deviceWrites(sent());
            if (!fails) {
                EXPECT_EQ(writes, c.expected);
                EXPECT_EQ(params().value(c.param), c.stored);
                // Only a keyboard change reloads the bank, and that reload's keyUpdated is its
                // only status; the other writes leave no status.
                EXPECT_EQ(statuses, c.reload ? QStringList{texts().main2.keyUpdated} : QStringList());
            } else {
                EXPECT_TRUE(writes.isEmpty());  // refused at the port, and no "complete;"
                // The write was tried five times and refused each time.
                EXPECT_EQ(firmware->refusedWrites().count(c.expected.first()), 5);
                EXPECT_EQ(params().value(c.param), before);
                EXPECT_EQ(statuses, QStringList{texts().main2.writeError});
            }
            // The dump of the bank shown: read200; for B, read100; for A.
            const QByteArray dump = QByteArray(c.bank) == "B" ? "read200;" : "read100;";
            // A dump is asked for only after a keyboard change that was taken.
            EXPECT_EQ(sent().contains(dump), c.reload && !fails);
            EXPECT_FALSE(logic->state().loading);
            EXPECT_TRUE(firmware->strayWrites().isEmpty());
            logic.reset();
            letPortStepsEnd();
        }
    }
}

// A value outside its list or range, or a setting the model does not have, is never sent.
TEST_F(ThreeDigitLogic, ValuesOutsideTheirRangeAreNotSent)
{
    using Call = std::function<QCoro::Task<>(SettingsLogic &)>;
    struct Case {
        const char *model;
        const char *what;
        Call call;
        const char *param;
    };
    const QString any = QStringLiteral("setting");
    // The scroll speed takes 1 to 24, so 0 and 25 are refused; the mouse speed rejects anything
    // above 100 or below 0, and NaN and infinity; the last five cases are settings the Corvel or
    // the Pellin lacks.
    const Case cases[] = {
        {"zorv-corvel", "speed 100.5", [](auto &l) { return l.changeMouseVelocity(100.5); }, "mouseVel"},
        {"zorv-corvel", "speed -0.5", [](auto &l) { return l.changeMouseVelocity(-0.5); }, "mouseVel"},
        {"zorv-varrin", "speed NaN", [](auto &l) { return l.changeMouseVelocity(std::nan("")); }, "mouseVel"},
        {"zorv-varrin", "speed infinite", [](auto &l) { return l.changeMouseVelocity(std::numeric_limits<double>::infinity()); }, "mouseVel"},
        {"zorv-corvel", "scroll 25", [&](auto &l) { return l.changeWheelVelocity(any, "25"); }, "wheelVel"},
        {"zorv-corvel", "scroll 0", [&](auto &l) { return l.changeWheelVelocity(any, "0"); }, "wheelVel"},
        {"zorv-corvel", "unknown sensitivity", [](auto &l) { return l.changeSense("senseFwd", "High5"); }, "senseFwd"},
        {"zorv-varrin", "unknown mode", [&](auto &l) { return l.changeMode(any, "Drive"); }, "mode"},
        {"zorv-varrin", "unknown LED condition", [](auto &l) { return l.ledUpdate("led", "Blink"); }, "led"},
        {"zorv-varrin", "unknown colour", [&](auto &l) { return l.ledColorUpdate(any, QStringLiteral("Red")); }, "ledA"},
        {"zorv-varrin", "unknown layout", [&](auto &l) { return l.keyboardUpdate(any, "dvorak"); }, "keyboard"},
        {"zorv-corvel", "Corvel LED condition", [](auto &l) { return l.ledUpdate("led", "ON"); }, "led"},
        {"zorv-corvel", "Corvel forward 2", [](auto &l) { return l.changeFwd2Sense("senseFwd2", "Low"); }, "senseFwd2"},
        {"zorv-pellin", "Pellin mode", [&](auto &l) { return l.changeMode(any, "Work"); }, "mode"},
        {"zorv-pellin", "Pellin speed", [](auto &l) { return l.changeMouseVelocity(50); }, "mouseVel"},
        {"zorv-pellin", "Pellin rotation", [](auto &l) { return l.changeRotation(true); }, "rotation"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.what);
        SetUp();
        plugIn(c.model);
        open();
        // Whether the parameter is in the map at all, since a model without the setting must not
        // gain it.
        const bool had = params().contains(c.param);
        const int before = params().value(c.param);
        forget();
        run(c.call(*logic));
        EXPECT_TRUE(deviceWrites(sent()).isEmpty());
        // Each refusal reports a write error, though nothing reached the port.
        EXPECT_EQ(statuses, QStringList{texts().main2.writeError});
        EXPECT_EQ(params().contains(c.param), had);
        EXPECT_EQ(params().value(c.param), before);
        // Drops the logic and lets the port steps end before the next case.
        logic.reset();
        letPortStepsEnd();
    }
}

// A load that brought no key lines changes nothing and puts the selection back on the bank shown;
// a newer load takes a queued one's place, and only the asked bank's lines count.
TEST_F(ThreeDigitLogic, BankLoadsFailAndGiveWayToNewerOnes)
{
    for (const char *model : {"zorv-corvel", "zorv-varrin"}) {
        SCOPED_TRACE(model);
        SetUp();
        plugIn(model);
        firmware->setKey(0, 0, 97, 0, 0);
        firmware->setKey(1, 0, 98, 0, 0);
        open();
        const QString first = logic->state().profile->keyNames.first();
        // The whole map as shown on bank A, to compare with after the failed switch.
        const ParamMap shown = params();

        // The firmware leaves read200; unanswered once, so the switch to B brings no key lines.
        firmware->silences.insert("read200;", 1);
        forget();
        run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
        EXPECT_EQ(sent().last(), QByteArray("read200;"));
        // The read error stays (it comes back whenever the line would clear) until a load succeeds.
        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_EQ(statuses.first(), texts().main2.readError);
        EXPECT_FALSE(statuses.contains(texts().main2.keyUpdated));
        // The channel stays on A, key 0 still shows a, and the map is unchanged.
        EXPECT_EQ(params().value("channel"), 0);
        EXPECT_EQ(keys().value(first), QStringLiteral("a"));
        EXPECT_EQ(params(), shown);
        EXPECT_FALSE(logic->state().loading);

        // B runs, A waits and B again takes its place; the dumps carry both banks.
        firmware->dump.bothBanks = true;
        forget();
        // Three switches are started at once: the first B runs, A waits, and the second B takes
        // A's place.
        QCoro::Task<> running = logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B"));
        QCoro::Task<> replaced = logic->changeChannel(QStringLiteral("channel"), QStringLiteral("A"));
        QCoro::Task<> newest = logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B"));
        QCoro::waitFor(std::move(running));
        QCoro::waitFor(std::move(replaced));
        QCoro::waitFor(std::move(newest));
        settle();
        // The replaced switch to A never asked for its dump.
        EXPECT_FALSE(sent().contains("read100;"));
        // Two dumps of B went out, one for each switch to B.
        EXPECT_EQ(sent().count("read200;"), 2);
        // Only one success status shows, though two dumps of B were asked for.
        EXPECT_EQ(statuses.count(texts().main2.keyUpdated), 1);
        EXPECT_EQ(params().value("channel"), 1);
        // Bank B's key, though the dumps also held bank A's a.
        EXPECT_EQ(keys().value(first), QStringLiteral("b"));
        logic.reset();
        letPortStepsEnd();
    }
}

// A device that goes away in the middle of a dump: nothing of the half dump shows.
TEST_F(ThreeDigitLogic, UnpluggingInTheMiddleOfALoad)
{
    for (const char *model : {"zorv-corvel", "zorv-varrin", "zorv-pellin"}) {
        SCOPED_TRACE(model);
        SetUp();
        plugIn(model);
        firmware->setKey(0, 0, 97, 0, 0);
        open();
        const QString first = logic->state().profile->keyNames.first();
        // Changes key 0 on the device after opening, so any part of a dump that got through would
        // show b.
        firmware->setKey(0, 0, 98, 0, 0);
        // The dump comes in blocks of 16, and the device goes away after the fourth.
        firmware->dump.blockSize = 16;
        firmware->dump.unplugAfterBlocks = 4;
        forget();
        run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("A")));
        // The load did ask for bank A's dump before the device went away.
        EXPECT_EQ(sent().last(), QByteArray("read100;"));
        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_EQ(statuses.first(), texts().main2.readError);
        EXPECT_FALSE(statuses.contains(texts().main2.keyUpdated));
        // Key 0 still shows what the first load read.
        EXPECT_EQ(keys().value(first), QStringLiteral("a"));
        EXPECT_FALSE(logic->state().loading);
        logic.reset();
        letPortStepsEnd();
    }
}

// A query the device leaves unanswered keeps what the screen held (never 65535) where its answer
// decides nothing. The layout on every model, and the Varrin's version, which decides its keys,
// make the load a failed read: no dump is asked for and nothing of the load shows.
TEST_F(ThreeDigitLogic, AnUnansweredQueryKeepsItsValueOrFailsTheRead)
{
    struct Case {
        const char *model;
        // The model's map, filled before plug-in with version 37 and layout 3 as what the screen
        // held.
        ParamMap *shared;
        const char *silent;
        // Whether the dump is still asked for while the query goes unanswered.
        bool read;
    };
    // Only a silent version on the Corvel or the Pellin lets the read go on.
    const Case cases[] = {
        {"zorv-corvel", &corvelParams(), "version;", true},   {"zorv-pellin", &pellinParams(), "version;", true},
        {"zorv-varrin", &varrinParams(), "version;", false},  {"zorv-corvel", &corvelParams(), "keyboard;", false},
        {"zorv-varrin", &varrinParams(), "keyboard;", false}, {"zorv-pellin", &pellinParams(), "keyboard;", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + ", " + c.silent);
        SetUp();
        c.shared->insert("version", 37);
        c.shared->insert("keyboard", 3);
        plugIn(c.model);
        // The device would answer version 45 and layout 2, but the silent query's answer never
        // comes.
        firmware->version = 45;
        firmware->registers.insert(firmware->keyboardRegister(), 2);
        // The query stays unanswered for up to 100 askings, more than the logic asks.
        firmware->silences.insert(c.silent, 100);
        firmware->setKey(0, 0, 97, 0, 0);
        openUnchecked();
        const QString first = logic->state().profile->keyNames.first();
        // The logic asked the silent query five times before giving up on it.
        EXPECT_EQ(sent().count(c.silent), 5);
        EXPECT_EQ(sent().contains("read100;"), c.read);
        // The version stays 37 in every case, both shown and kept.
        EXPECT_EQ(params().value("version"), 37);
        EXPECT_EQ(kept(c.model).params.value("version"), 37);
        EXPECT_EQ(logic->state().channelRead, c.read);
        ASSERT_FALSE(statuses.isEmpty());
        if (c.read) {
            EXPECT_EQ(statuses, QStringList{texts().main2.keyUpdated});
            // The layout was answered, so 2 replaces the held 3.
            EXPECT_EQ(params().value("keyboard"), 2);
            // The first key's label follows layout 2, the one the device answered.
            EXPECT_EQ(keys().value(first), keyLabel(QString::fromLatin1(c.model), 2, 97));
        } else {
            EXPECT_EQ(statuses.count(texts().main2.readError), statuses.size()) << statuses.join(" | ").toStdString();
            // The held layout 3 stays, and the first key shows nothing, since no dump was read.
            EXPECT_EQ(params().value("keyboard"), 3);
            EXPECT_EQ(keys().value(first), QString());
        }
        logic.reset();
        letPortStepsEnd();
    }
}

// A key string with a part the active layout does not have sends nothing; All Key Clear stops at
// the first key the device refused.
TEST_F(ThreeDigitLogic, UnknownKeyPartsAndAllKeyClearStoppingAtAFailure)
{
    struct Case {
        const char *model;
        int thirdKeyCode;  // the code register of key 2 in bank A
    };
    const Case cases[] = {{"zorv-corvel", 102}, {"zorv-varrin", 102}, {"zorv-pellin", 102}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SetUp();
        plugIn(c.model);
        firmware->setKey(0, 0, 97, 0, 0);
        open();
        // Only the confirmation dialog is needed, for All Key Clear.
        logic->setDialogs({}, [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
        const QStringList names = logic->state().profile->keyNames;
        // An unknown part at the end, at the start, and after three known parts.
        for (const char *keyString : {"L-Ctrl + NoSuchKey", "NoSuchKey + b", "a + b + c + NoSuchKey"}) {
            forget();
            run(logic->updateKey(names.first(), QString::fromLatin1(keyString), true));
            EXPECT_TRUE(deviceWrites(sent()).isEmpty()) << keyString;
            EXPECT_EQ(statuses, QStringList{texts().main2.writeError}) << keyString;
            // The key still shows a after each refusal.
            EXPECT_EQ(keys().value(names.first()), QStringLiteral("a"));
        }

        // Key 2's code register refuses its write five times.
        firmware->failRegisterWrites(c.thirdKeyCode, 5);
        // Counts the firmware's writes from here, so only those of All Key Clear are measured.
        const qsizetype before = firmware->writes().size();
        forget();
        run(logic->allKeyClear());
        // Keys 0 and 1 whole, key 2's two modifiers after its refused code, then nothing more.
        EXPECT_EQ(firmware->writes().size() - before, 3 + 3 + 2);
        // The five refusals are counted apart from the writes that took.
        EXPECT_EQ(firmware->refusedWrites().size(), 5);
        EXPECT_EQ(statuses.first(), texts().main2.writeError);
        // After the failure, bank A is read back.
        EXPECT_EQ(sent().last(), QByteArray("read100;"));  // the device's keys read back
        // Key 0 was cleared before the failure, and the read-back shows it empty.
        EXPECT_EQ(keys().value(names.first()), QString());
        EXPECT_FALSE(logic->state().loading);
        logic.reset();
        letPortStepsEnd();
    }
}

// The Corvel reads rotation where the Varrin does; a preset writes it only for a known state.
TEST_F(ThreeDigitLogic, RotationIsReadAtItsRegisterAndWrittenOnlyWhenKnown)
{
    struct Read {
        const char *model;
        int device;
        int shown;
    };
    // Worked: the Corvel shows its 255 and 1 as they are and 7 as 1; the Varrin shows 255 as it is
    // and 0 as 1.
    for (const Read &r : {Read{"zorv-corvel", 255, 255}, Read{"zorv-corvel", 1, 1}, Read{"zorv-corvel", 7, 1},
                          Read{"zorv-varrin", 255, 255}, Read{"zorv-varrin", 0, 1}}) {
        SCOPED_TRACE(std::string(r.model) + " " + std::to_string(r.device));
        SetUp();
        plugIn(r.model);
        // 196 is the rotation register read on both models here.
        firmware->registers.insert(196, r.device);
        open();
        EXPECT_EQ(params().value("rotation"), r.shown);
        logic.reset();
        letPortStepsEnd();
    }

    struct Saved {
        int rotation;
        QBL written;  // to 196 by the load
    };
    // A saved 0 or 7 is left out of the load; 1 and 255 are written to 196 as they are.
    for (const Saved &c : {Saved{0, {}}, Saved{7, {}}, Saved{1, {"1961;"}}, Saved{255, {"196255;"}}}) {
        SCOPED_TRACE(c.rotation);
        SetUp();
        plugIn("zorv-corvel");
        open();
        // The Corvel defaults with only the rotation replaced.
        ParamMap saved = corvelParamDefaults();
        saved.insert("rotation", c.rotation);
        {
            QFile file(QDir(logic->state().presetFolder).filePath("turn"));
            // Makes the preset folder first, as no save has made it yet in this case.
            ASSERT_TRUE(QDir().mkpath(logic->state().presetFolder));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Writes the preset from the Corvel's layout, the keys shown and the map with the
            // chosen rotation.
            file.write(writeFirstGenerationPreset(*presetLayoutFor("zorv-corvel"), keys(), saved));
        }
        run(logic->loadFiles());
        // The list was read again, so the new file can be found by name.
        logic->selectFile(int(logic->state().fileList.indexOf("turn")));
        forget();
        run(logic->readPresetFile());
        QBL rotationWrites;
        for (const QByteArray &w : deviceWrites(sent()))
            if (w.startsWith("196"))
                rotationWrites.append(w);
        EXPECT_EQ(rotationWrites, c.written);
        // A rotation is on or off: any other value, 0 (never read) too, is told as left out.
        const QString leftOut = " Left as the device holds them, as the file's values are not ones they take: rotation "
                                + QString::number(c.rotation) + " (line 31; it takes 1 or 255).";
        EXPECT_EQ(statuses.last(), texts().main2.presetLoaded + (c.written.isEmpty() ? leftOut : QString()));
        // Where nothing was written, the screen shows 255, the rotation the device held after
        // opening.
        EXPECT_EQ(params().value("rotation"), c.written.isEmpty() ? 255 : c.rotation);
        logic.reset();
        letPortStepsEnd();
    }
}

// Presets are listed in name order and deleted after the user agreed.
TEST_F(ThreeDigitLogic, PresetsAreListedAndDeleted)
{
    for (const char *model : {"zorv-corvel", "zorv-varrin", "zorv-pellin"}) {
        SCOPED_TRACE(model);
        SetUp();
        plugIn(model);
        open();
        QString name;
        // name is captured by reference, so each save takes the name set just before it.
        logic->setDialogs([&name](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return name; },
                          [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
        for (const char *n : {"zeta", "alpha", "mid"}) {
            name = QString::fromLatin1(n);
            run(logic->saveAsPresetFile());
            EXPECT_EQ(statuses.last(), texts().main2.presetSaved);
        }
        run(logic->loadFiles());
        // Saved as zeta, alpha, mid and listed in name order.
        EXPECT_EQ(logic->state().fileList, (QStringList{"alpha", "mid", "zeta"}));
        logic->selectFile(1);
        forget();
        // Yes from the confirmation dialog deletes mid, the file at index 1.
        run(logic->deletePresetFile());
        EXPECT_EQ(statuses, QStringList{texts().main2.presetDeleted});
        EXPECT_EQ(logic->state().fileList, (QStringList{"alpha", "zeta"}));
        EXPECT_FALSE(QFile::exists(QDir(logic->state().presetFolder).filePath("mid")));
        // No command went to the device.
        EXPECT_TRUE(sent().isEmpty());
        logic.reset();
        letPortStepsEnd();
    }
}

// Values outside their lists are kept as the device holds them: the screen shows no choice for
// them and never writes them back on its own.
TEST_F(ThreeDigitLogic, DeviceValuesStayRaw)
{
    plugIn("zorv-varrin");
    // Registers paired with the parameters read from them.
    const std::pair<int, const char *> raw[] = {{143, "senseFwd"}, {147, "stickMode"}, {148, "senseFwd2"},
                                                {197, "mouseVel"}, {198, "mode"}, {901, "led"}};
    for (const auto &[reg, param] : raw)
        firmware->registers.insert(reg, 200 + reg % 50);
    open();
    // Each parameter shows the raw register value.
    for (const auto &[reg, param] : raw)
        EXPECT_EQ(params().value(param), 200 + reg % 50) << param;
    // Opening writes nothing back.
    EXPECT_TRUE(deviceWrites(sent()).isEmpty());
}

}  // namespace
