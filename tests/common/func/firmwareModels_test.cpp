// The emulated firmware models through the real link routines: what the first-generation models and
// the RP2354 model answer, send and keep, as the screens will meet them.

#include "support/dumpShape.h"
#include "support/firstGenerationFirmware.h"
#include "support/linkFixture.h"
#include "support/rp2354Firmware.h"

#include "common/func/serialLink.h"
#include "common/func/timeSource.h"
#include "device/device_registry.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace {

const QString port = QStringLiteral("COM9");

class FirmwareModels : public LinkFixture {
public:
    // Slower than the link's own tests: a dump's read window stays wide enough for a busy machine.
    void SetUp() override
    {
        LinkFixture::SetUp();
        setTimeScale(0.3);
    }
    FirstGenerationFirmware &plugIn(const QString &model)
    {
        device = &ports().addDevice(port);
        firmware = std::make_unique<FirstGenerationFirmware>(*device, model);
        return *firmware;
    }
    int ask(const QString &query) { return QCoro::waitFor(paramUpdate(lookupPort(port), query)); }
    // The blocks of one dump as the link hands them over.
    QStringList fetch(const QString &command)
    {
        QStringList blocks;
        QCoro::waitFor(deviceDataFetch(lookupPort(port), command, [&](const QString &b) { blocks.append(b); }));
        return blocks;
    }
    // The dump's lines, whole lines only (a block border may cut one).
    QStringList lines(const QString &command) { return fetch(command).join(QString()).split(u'\n', Qt::SkipEmptyParts); }
    bool write(const QString &command) { return QCoro::waitFor(SerialWriteCheck(0, port, command)); }
    // The first channel's dump as the firmware shapes it now (no unplug in the shape).
    Reply reply() { return shapedDump(firmware->dumpLines(0), firmware->dump, *device); }

    DeviceEmulator *device = nullptr;
    std::unique_ptr<FirstGenerationFirmware> firmware;
};

struct QueryCase {
    const char *model;
    std::function<void(FirstGenerationFirmware &)> set;
    const char *query;
    int answer;
};

TEST_F(FirmwareModels, EachModelAnswersItsOwnQueries)
{
    auto keyboard = [](int layout) { return [layout](FirstGenerationFirmware &f) { f.registers.insert(f.keyboardRegister(), layout); }; };
    auto channel = [](int c) { return [c](FirstGenerationFirmware &f) { f.currentChannel = c; }; };
    auto nothing = [](FirstGenerationFirmware &) {};
    const QueryCase cases[] = {
        {"zorv-varrin", [](FirstGenerationFirmware &f) { f.version = 41; }, "version", 41},
        {"zorv-varrin", [](FirstGenerationFirmware &f) { f.hole = 1; }, "hole", 1},
        {"zorv-corvel", keyboard(3), "keyboard", 3},
        {"zorv-pellin", keyboard(255), "keyboard", 255},
        {"zorv-corvel", nothing, "curCh", noAnswer},  // a three-digit firmware has no channels
        {"zorv-corvel", nothing, "releaseWait", noAnswer},
        {"zorv-hollin", keyboard(2), "keyboard", 2},
        {"zorv-hollin", nothing, "releaseWait", 50},
        {"zorv-quillet", [](FirstGenerationFirmware &f) { f.registers.insert(5, 120); }, "releaseWait", 120},
        {"zorv-hollin", nothing, "hole", noAnswer},
        {"zorv-hollin", channel(3), "curCh", 3},
        {"zorv-quillet", channel(10), "curCh", 10},  // a channel the model lacks
        {"zorv-nembra", channel(5), "curCh", 5},
        {"zorv-nembra", [](FirstGenerationFirmware &f) { f.silences["curCh;"] = 1; }, "curCh", noAnswer},
        {"zorv-quillet", [](FirstGenerationFirmware &f) { f.replyAs["curCh;"] = "c?h\r\n"; }, "curCh", noAnswer},
        {"zorv-hollin", [](FirstGenerationFirmware &f) { f.silences["version;"] = 1; }, "version", noAnswer},
    };
    for (const QueryCase &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.query);
        FirstGenerationFirmware &f = plugIn(QLatin1String(c.model));
        c.set(f);
        EXPECT_EQ(ask(QLatin1String(c.query)), c.answer);
        firmware.reset();
        ports().removePort(port);
    }
}

struct DumpCase {
    const char *model;
    std::function<void(FirstGenerationFirmware &)> set;
    const char *command;
    QStringList present;  // whole lines, in this order
    QList<int> absent;    // registers
    int lineCount;
};

// A dump lists the registers of its bank or channel and the globals, ascending, each line its
// register (three or four digits) directly followed by the value.
TEST_F(FirmwareModels, DumpsListTheirBankOrChannelInAscendingRegisterOrder)
{
    const DumpCase cases[] = {
        // Corvel: 22 keys in three planes, nine bank registers, 900 and 907.
        {"zorv-corvel", [](FirstGenerationFirmware &f) { f.setKey(0, 3, 4, 128, 129); f.registers.insert(907, 2); },
         "read100;", {"1034", "1420", "1434", "1464", "153128", "196255", "19750", "403129", "9000", "9072"},
         {122, 148, 200, 422}, 66 + 9 + 2},
        {"zorv-corvel", [](FirstGenerationFirmware &f) { f.setKey(1, 21, 255, 0, 0); }, "read200;",
         {"2000", "221255", "2434", "5210"}, {100, 400}, 77},
        // Varrin: Up2, Down2 and Fwd2 in rows of three from 441, bank B from 541; the LED globals.
        {"zorv-varrin", [](FirstGenerationFirmware &f) { f.setKey(0, 41, 4, 0, 0); f.setKey(1, 43, 9, 128, 0); },
         "read200;", {"2000", "2480", "296255", "5400", "5410", "5479", "548128", "5490", "9000", "9011", "905255", "9060", "9070"},
         {441, 100, 591}, 41 * 3 + 9 + 10 + 5},
        {"zorv-varrin", [](FirstGenerationFirmware &f) { f.setKey(0, 41, 4, 0, 0); }, "read100;",
         {"4400", "4414", "4420", "4490"}, {241, 541}, 147},
        // Pellin: one bank of five keys and its scroll speed; no bank B.
        {"zorv-pellin", [](FirstGenerationFirmware &f) { f.registers.insert(142, 3); }, "read100;",
         {"1000", "1423", "1500", "4040", "9000", "9070"}, {143, 405}, 15 + 1 + 2},
        {"zorv-pellin", [](FirstGenerationFirmware &) {}, "read200;", {}, {}, 0},
        // Hollin: register 4, then the model's own parameter offsets (12 and 13 it keeps, 14 not).
        {"zorv-hollin", [](FirstGenerationFirmware &f) { f.setKey(2, 54, 4, 128, 129, 1); f.registers.insert(4, 1); },
         "channel03;", {"00041", "02000", "02120", "02130", "02160", "02220", "12544", "2254128", "62541", "7254129"},
         {214, 223, 1154, 1255}, 1 + 20 + 55 * 4},
        // Quillet and Nembra: offsets 0 to 27; a channel the model lacks stays silent.
        {"zorv-quillet", [](FirstGenerationFirmware &f) { f.registers.insert(102, 127); }, "channel01;",
         {"00040", "01000", "0102127", "01270", "10000", "10340", "20340", "60340", "70340"}, {128, 1035}, 1 + 28 + 35 * 4},
        {"zorv-nembra", [](FirstGenerationFirmware &) {}, "channel05;", {"03000", "14000", "74190"}, {1420, 100}, 1 + 28 + 20 * 4},
        {"zorv-nembra", [](FirstGenerationFirmware &) {}, "channel06;", {}, {}, 0},
        {"zorv-hollin", [](FirstGenerationFirmware &) {}, "channel11;", {}, {}, 0},
    };
    for (const DumpCase &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.command);
        FirstGenerationFirmware &f = plugIn(QLatin1String(c.model));
        c.set(f);
        const QStringList got = lines(QLatin1String(c.command));
        EXPECT_EQ(got.size(), c.lineCount);
        qsizetype at = -1;
        for (const QString &line : c.present) {
            const qsizetype found = got.indexOf(line);
            EXPECT_GT(found, at) << line.toStdString();
            at = std::max(at, found);
        }
        const int digits = f.fourDigit() ? 4 : 3;
        QList<int> regs;
        for (const QString &g : got)
            regs.append(g.left(digits).toInt());
        EXPECT_TRUE(std::is_sorted(regs.begin(), regs.end()));
        for (int reg : c.absent)
            EXPECT_FALSE(regs.contains(reg)) << reg;
        firmware.reset();
        ports().removePort(port);
    }
}

struct ShapeCase {
    const char *name;
    std::function<void(FirstGenerationFirmware::DumpOptions &)> set;
    std::function<void(const QStringList &blocks, FirmwareModels &)> check;
};

TEST_F(FirmwareModels, TheDumpCanBeShapedAndBroken)
{
    const QStringList plain = [&] {
        plugIn(QStringLiteral("zorv-hollin")).setKey(0, 4, 99, 128, 0);
        const QStringList blocks = fetch(QStringLiteral("channel01;"));
        firmware.reset();
        ports().removePort(port);
        return blocks;
    }();
    ASSERT_EQ(plain.size(), 1);
    const QString whole = plain.first();
    const ShapeCase cases[] = {
        {"CRLF", [](auto &d) { d.crlf = true; },
         [&](const QStringList &b, auto &) { EXPECT_EQ(b.join(QString()), QString(whole).replace(QStringLiteral("\n"), QStringLiteral("\r\n"))); }},
        // Late enough for the blocks to come inside the read window. How many blocks the link
        // hands over depends on how busy the machine is (blocks that wait join), so the shape is
        // read from the firmware's reply and the link must bring it whole.
        {"blocks of 256 bytes", [](auto &d) { d.delayMs = 600, d.blockSize = 256, d.blockGapMs = 40; },
         [&](const QStringList &b, FirmwareModels &t) {
             EXPECT_GT(t.reply().size(), 2);
             EXPECT_EQ(b.join(QString()), whole);
         }},
        {"a line cut between two blocks", [](auto &d) { d.delayMs = 600, d.blockGapMs = 100, d.cutLine = 1 + 20 + 4; },
         [&](const QStringList &b, FirmwareModels &t) {
             const Reply reply = t.reply();
             ASSERT_EQ(reply.size(), 2);
             EXPECT_TRUE(reply[0].bytes.endsWith("\n100"));
             EXPECT_TRUE(reply[1].bytes.startsWith("499\n"));
             EXPECT_EQ(b.join(QString()), whole);
         }},
        {"garbage in the middle", [](auto &d) { d.garbage = {"zz?z", "0101x"}; },
         [&](const QStringList &b, auto &) {
             const QStringList got = b.join(QString()).split(u'\n', Qt::SkipEmptyParts);
             EXPECT_EQ(got.size(), whole.count(u'\n') + 2);
             EXPECT_EQ(got.indexOf(QStringLiteral("zz?z")), got.size() / 2 - 1);
         }},
        {"silent", [](auto &d) { d.silent = true; }, [&](const QStringList &b, auto &) { EXPECT_TRUE(b.isEmpty()); }},
        {"late: long after the read window", [](auto &d) { d.delayMs = 30000; },
         [&](const QStringList &b, auto &) { EXPECT_TRUE(b.isEmpty()); }},
        {"a modifier line before its code line", [](auto &d) { d.modifierFirst = true; },
         [&](const QStringList &b, auto &) {
             const QStringList got = b.join(QString()).split(u'\n', Qt::SkipEmptyParts);
             EXPECT_LT(got.indexOf(QStringLiteral("2004128")), got.indexOf(QStringLiteral("100499")));
             EXPECT_EQ(got.size(), whole.count(u'\n'));
         }},
        // The gap leaves the link time to read the second block before the device goes.
        {"unplugged in the middle", [](auto &d) { d.delayMs = 600, d.blockSize = 100, d.blockGapMs = 300, d.unplugAfterBlocks = 2; },
         [&](const QStringList &b, FirmwareModels &t) {
             EXPECT_EQ(b.join(QString()), whole.left(200));
             EXPECT_TRUE(t.device->unplugged());
             EXPECT_EQ(t.ask(QStringLiteral("version")), noAnswer);
         }},
    };
    for (const ShapeCase &c : cases) {
        SCOPED_TRACE(c.name);
        FirstGenerationFirmware &f = plugIn(QStringLiteral("zorv-hollin"));
        f.setKey(0, 4, 99, 128, 0);
        c.set(f.dump);
        c.check(fetch(QStringLiteral("channel01;")), *this);
        firmware.reset();
        ports().removePort(port);
    }
}

TEST_F(FirmwareModels, ThreeDigitDumpsCanBringBothBanksAndAnyValue)
{
    FirstGenerationFirmware &f = plugIn(QStringLiteral("zorv-varrin"));
    f.dump.bothBanks = true;
    f.registers.insert(197, 255);
    f.registers.insert(243, 999);
    const QStringList got = lines(QStringLiteral("read100;"));
    EXPECT_EQ(got.size(), 2 * (41 * 3 + 9 + 10) + 5);
    EXPECT_LT(got.indexOf(QStringLiteral("197255")), got.indexOf(QStringLiteral("243999")));
    EXPECT_LT(got.indexOf(QStringLiteral("243999")), got.indexOf(QStringLiteral("4000")));
}

struct WriteCase {
    const char *model;
    const char *command;
    CellWrite stored;
    bool stray;
};

// Register writes land in the store in the model's own form; what lies outside the plan, or is not
// written plainly, is kept apart for the test to see.
TEST_F(FirmwareModels, WritesAreStoredAndStrayOnesRecorded)
{
    const WriteCase cases[] = {
        {"zorv-corvel", "1423;", {142, 3}, false},
        {"zorv-corvel", "1000;", {100, 0}, false},
        {"zorv-corvel", "24350;", {243, 50}, false},
        {"zorv-corvel", "9072;", {907, 2}, false},
        {"zorv-corvel", "01423;", {14, 23}, true},  // padded as a four-digit register
        {"zorv-corvel", "1220;", {122, 0}, true},    // offset 22 is no key of the Corvel
        {"zorv-corvel", "10005;", {100, 5}, true},   // a value with a leading zero
        {"zorv-corvel", "1485;", {148, 5}, true},    // the Varrin's forward-2 register
        {"zorv-varrin", "1485;", {148, 5}, false},
        {"zorv-varrin", "905255;", {905, 255}, false},
        {"zorv-varrin", "9013;", {901, 3}, false},
        {"zorv-varrin", "5490;", {549, 0}, false},
        {"zorv-pellin", "14223;", {142, 23}, false},
        {"zorv-pellin", "1430;", {143, 0}, true},
        {"zorv-pellin", "2000;", {200, 0}, true},
        {"zorv-hollin", "100499;", {1004, 99}, false},
        {"zorv-hollin", "2004128;", {2004, 128}, false},
        {"zorv-hollin", "70040;", {7004, 0}, false},
        {"zorv-hollin", "60040;", {6004, 0}, false},
        {"zorv-hollin", "01564;", {156, 4}, false},
        {"zorv-hollin", "01121;", {112, 1}, false},
        {"zorv-hollin", "00072;", {7, 2}, false},  // a timing slot
        {"zorv-hollin", "01140;", {114, 0}, true},  // offset 14 is none of the Hollin's
        {"zorv-hollin", "1060 5;", {}, false},     // no write at all
        {"zorv-quillet", "010430;", {104, 30}, false},
        {"zorv-quillet", "01271;", {127, 1}, false},
        {"zorv-quillet", "01281;", {128, 1}, true},
        {"zorv-quillet", "61001;", {6100, 1}, false},
        {"zorv-quillet", "10355;", {1035, 5}, true},  // key 35 of 35
        {"zorv-nembra", "03001;", {300, 1}, false},
        {"zorv-nembra", "10190;", {1019, 0}, false},
        {"zorv-nembra", "05001;", {500, 1}, true},  // channel 6 of 5
    };
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.command);
        FirstGenerationFirmware &f = plugIn(QLatin1String(c.model));
        EXPECT_TRUE(write(QLatin1String(c.command)));
        const bool isWrite = c.stored != CellWrite{};
        EXPECT_EQ(f.writes(), (isWrite ? QList<CellWrite>{c.stored} : QList<CellWrite>{}));
        EXPECT_EQ(f.strayWrites(), (c.stray ? QList<QByteArray>{c.command} : QList<QByteArray>{}));
        if (isWrite) {
            EXPECT_EQ(f.value(c.stored.address), c.stored.value);
        }
        firmware.reset();
        ports().removePort(port);
    }
}

// The commands that are no register writes, and what the writes change in the answers.
TEST_F(FirmwareModels, CommandsOfTheirOwnAndWhatWritesChange)
{
    FirstGenerationFirmware &corvel = plugIn(QStringLiteral("zorv-corvel"));
    for (const char *command : {"9072;", "00990;", "complete;"})
        EXPECT_TRUE(write(QLatin1String(command))) << command;
    EXPECT_EQ(corvel.writes(), (QList<CellWrite>{{907, 2}}));
    EXPECT_EQ(corvel.prepares(), 1);
    EXPECT_EQ(ask(QStringLiteral("keyboard")), 2);
    EXPECT_FALSE(corvel.registers.contains(9));  // "00990;" is no write
    firmware.reset();
    ports().removePort(port);

    FirstGenerationFirmware &hollin = plugIn(QStringLiteral("zorv-hollin"));
    for (const char *command : {"00042;", "ledColor;", "chlchg04;", "00990;"})
        EXPECT_TRUE(write(QLatin1String(command)));
    EXPECT_EQ(hollin.writes(), (QList<CellWrite>{{4, 2}}));
    EXPECT_EQ(ask(QStringLiteral("keyboard")), 2);
    EXPECT_EQ(ask(QStringLiteral("curCh")), 3);
    EXPECT_TRUE(QCoro::waitFor(SerialWrite(port, QStringLiteral("chlchg11;"))));  // a channel it lacks
    EXPECT_EQ(ask(QStringLiteral("curCh")), 3);
    EXPECT_EQ(hollin.receivedCount("ledColor;"), 1);
    EXPECT_EQ(hollin.receivedCount("eepSave;"), 0);
    EXPECT_EQ(hollin.prepares(), 1);
    EXPECT_FALSE(hollin.registers.contains(99));
}

TEST_F(FirmwareModels, ChosenWritesFailAtThePort)
{
    FirstGenerationFirmware &f = plugIn(QStringLiteral("zorv-varrin"));
    f.failRegisterWrites(243, 5);
    EXPECT_FALSE(write(QStringLiteral("2435")));  // five tries, five refusals
    EXPECT_TRUE(write(QStringLiteral("2445")));   // another register
    f.failRegisterWrites(243, 4);
    EXPECT_TRUE(write(QStringLiteral("2436")));   // the fifth try goes through
    EXPECT_EQ(f.writes(), (QList<CellWrite>{{244, 5}, {243, 6}}));
    EXPECT_EQ(f.refusedWrites().size(), 9);

    f.failPrepare(5);
    EXPECT_FALSE(QCoro::waitFor(SerialWritePrepare(0, port)));
    EXPECT_EQ(f.prepares(), 0);
    EXPECT_TRUE(QCoro::waitFor(SerialWritePrepare(0, port)));
    EXPECT_EQ(f.prepares(), 1);
}

// The device records every command with its time: a test can check the order of writes and the
// pauses between them.
TEST_F(FirmwareModels, CommandsAreRecordedWithTheirTime)
{
    plugIn(QStringLiteral("zorv-nembra"));
    ASSERT_TRUE(write(QStringLiteral("10000")));
    QCoro::waitFor(linkDelay(300));
    ASSERT_TRUE(write(QStringLiteral("20000")));
    const QList<ReceivedCommand> &got = device->received();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[1].command, QByteArray("20000;"));
    EXPECT_GE(double(got[1].atMs - got[0].atMs) / timeScale(), 290);
}

// What the RP2354 pages ask besides the channel load.
TEST_F(FirmwareModels, TheRp2354ModelAnswersTheTimingQueriesTheStickAndTheChannelChange)
{
    DeviceEmulator &d = ports().addDevice(port);
    Rp2354Firmware f(d, *DeviceRegistry::get(QStringLiteral("zorv-ostrel")));
    f.stick().x = {130};
    EXPECT_EQ(ask(QStringLiteral("valCheck8;")), 30);   // tap and hold, out of the box
    EXPECT_EQ(ask(QStringLiteral("valCheck10;")), 20);
    ASSERT_TRUE(write(QStringLiteral("000845")));
    EXPECT_EQ(ask(QStringLiteral("valCheck8;")), 45);
    EXPECT_EQ(ask(QStringLiteral("xSTK;")), 130);
    EXPECT_TRUE(QCoro::waitFor(SerialWrite(port, QStringLiteral("chlchg03;"))));
    EXPECT_EQ(ask(QStringLiteral("curCh")), 2);
    EXPECT_TRUE(QCoro::waitFor(SerialWrite(port, QStringLiteral("chlchg05;"))));  // the Ostrel has four channels
    EXPECT_EQ(ask(QStringLiteral("curCh")), 2);
    EXPECT_TRUE(QCoro::waitFor(SerialWritePrepare(0, port)));
    EXPECT_EQ(f.prepares(), 1);
    EXPECT_FALSE(f.registers.contains(99));
}

}  // namespace
