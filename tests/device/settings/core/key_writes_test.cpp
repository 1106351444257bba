// A key string written through the logic, on every model: the planes it goes to, how it is closed,
// and what the screen shows when the device refuses a plane.
#include "settings_logic_fixture.h"

#include "support/firstGenerationMaps.h"
#include "support/waitUntil.h"

#include "common/const/firstGenerationTables.h"
#include "common/func/timeSource.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"

#include <map>

namespace {

using QBL = QList<QByteArray>;

class KeyWrites : public SettingsLogicFixture {
protected:
    static void showUnit(SettingsLogicRig &rig, const char *unit)
    {
        if (*unit)
            rig.run(rig.logic->changeChannel(QStringLiteral("channel"), QString::fromLatin1(unit)));
    }
    static int keyIndex(const char *model, const char *key)
    {
        return int(modelDescription(QString::fromLatin1(model))->profile.keyNames.indexOf(QString::fromLatin1(key)));
    }
};

// A key from its button goes to the unit on show, plane by plane, closed by "complete;"; written as
// part of a bulk (a preset, All Key Clear) it is closed there, except on the Pellin, which closes
// every key. A function key goes out less 256 with its Fn flag, where the model has that plane.
TEST_F(KeyWrites, AKeyGoesToEveryPlaneOfTheShownUnit)
{
    struct Case {
        const char *model;
        const char *unit;  // its label ("" for the unit shown first)
        const char *key;
        const char *keyString;
        bool fromItsButton;
        QBL writes;
    };
    const Case cases[] = {
        // Three planes, three unpadded address digits, bank B at 200.
        {"zorv-varrin", "B", "Up2", "L-Ctrl + a", true, {"54197;", "542128;", "5430;", "complete;"}},
        {"zorv-varrin", "A", "Z4", "L-Ctrl + c", true, {"12899;", "178128;", "4280;", "complete;"}},
        {"zorv-corvel", "B", "Fwd", "L-Ctrl + c", true, {"21899;", "268128;", "5180;", "complete;"}},
        {"zorv-corvel", "A", "1", "a", false, {"10097;", "1500;", "4000;"}},
        {"zorv-pellin", "", "3", "L-Ctrl + c", true, {"10299;", "152128;", "4020;", "complete;"}},
        {"zorv-pellin", "", "3", "a", false, {"10297;", "1520;", "4020;", "complete;"}},
        // Four planes, the Fn flag last.
        {"zorv-hollin", "1", "5", "L-Ctrl + c", true, {"100499;", "2004128;", "70040;", "60040;", "complete;"}},
        {"zorv-hollin", "1", "5", "L-Shift + L-Ctrl + c", true, {"100499;", "2004128;", "7004129;", "60040;", "complete;"}},
        {"zorv-quillet", "2", "1", "Pad1", true, {"11000;", "21000;", "71000;", "61001;", "complete;"}},
        {"zorv-quillet", "2", "1", "Macro.1", false, {"110032;", "21000;", "71000;", "61001;"}},
        {"zorv-nembra", "5", "1", "L-Ctrl + Pad1", true, keyWrites(4, keyIndex("zorv-nembra", "1"), 0, 128, 0, 1) + QBL{"complete;"}},
        {"zorv-pellin2", "", "5", "L-Ctrl + c", true, {"100499;", "2004128;", "70040;", "60040;", "complete;"}},
        {"zorv-pellin2", "2", "1", "Macro.1", false, {"110032;", "21000;", "71000;", "61001;"}},
        {"zorv-quillet2", "10", "1", "b", true, keyWrites(9, keyIndex("zorv-quillet2", "1"), 98, 0, 0, 0) + QBL{"complete;"}},
        {"zorv-ostrel", "3", "Z1", "L-Ctrl + Macro.1", true,
         keyWrites(2, keyIndex("zorv-ostrel", "Z1"), 32, 128, 0, 1) + QBL{"complete;"}},
        {"zorv-kaddo", "4", "P2", "Space", false, keyWrites(3, keyIndex("zorv-kaddo", "P2"), 32, 0, 0, 0)},
    };
    std::map<std::string, std::unique_ptr<SettingsLogicRig>> screens;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.unit + " " + c.key + " " + c.keyString);
        auto &rig = screens[c.model];
        if (!rig)
            rig = opened(c.model, QStringLiteral("COM%1").arg(screens.size()));
        showUnit(*rig, c.unit);
        rig->forget();
        rig->run(rig->logic->updateKey(QString::fromLatin1(c.key), QString::fromLatin1(c.keyString), c.fromItsButton));
        EXPECT_EQ(rig->sent(), c.writes);  // nothing read back
        EXPECT_EQ(rig->state().keys.value(QString::fromLatin1(c.key)), QString::fromLatin1(c.keyString));
        EXPECT_TRUE(rig->statuses.isEmpty());
        EXPECT_FALSE(rig->state().loading);
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
    }
}

// A plane the device refuses: the others still go out and the key is closed, the error shows (not
// replaced by the read-back's message), and the unit is read back, so that the button shows the mix
// the device now holds.
TEST_F(KeyWrites, ARefusedPlaneIsReadBackAndTheButtonShowsWhatTheDeviceHolds)
{
    struct Case {
        const char *model;
        const char *unit;
        const char *key;
        KeySlot refused;
        const char *written;
        const char *shown;
        QByteArray readBack;
    };
    const Case cases[] = {
        {"zorv-varrin", "B", "Up2", KeySlot::InnerModifier, "L-Shift + b", "b", "read200;"},
        {"zorv-corvel", "A", "1", KeySlot::Code, "L-Shift + b", "L-Shift + a", "read100;"},
        {"zorv-pellin", "", "1", KeySlot::OuterModifier, "L-Shift + L-Ctrl + b", "L-Ctrl + b", "read100;"},
        {"zorv-hollin", "1", "5", KeySlot::HighFlag, "Macro.1", "Space", "channel01;"},  // the code without its Fn flag
        {"zorv-quillet", "1", "1", KeySlot::Code, "L-Shift + L-Ctrl + c", "L-Shift + L-Ctrl + a", "channel01;"},
        {"zorv-nembra", "2", "1", KeySlot::InnerModifier, "L-Shift + L-Ctrl + c", "L-Shift + c", "channel02;"},
        {"zorv-pellin2", "1", "1", KeySlot::Code, "L-Shift + L-Ctrl + c", "L-Shift + L-Ctrl + a", "channel01;"},
        {"zorv-pellin2", "1", "1", KeySlot::InnerModifier, "L-Shift + L-Ctrl + c", "L-Shift + c", "channel01;"},
        {"zorv-pellin2", "1", "1", KeySlot::OuterModifier, "L-Shift + L-Ctrl + c", "L-Ctrl + c", "channel01;"},
        {"zorv-pellin2", "1", "1", KeySlot::HighFlag, "Macro.1", "Space", "channel01;"},
        {"zorv-quillet2", "3", "1", KeySlot::HighFlag, "Pad1", "", "channel03;"},
        {"zorv-ostrel", "1", "1", KeySlot::OuterModifier, "L-Shift + L-Ctrl + c", "L-Ctrl + c", "channel01;"},
        {"zorv-kaddo", "2", "1", KeySlot::Code, "L-Shift + b", "L-Shift + a", "channel02;"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.unit + " " + c.key + " plane " + std::to_string(int(c.refused)));
        const QStringList units = modelDescription(QString::fromLatin1(c.model))->unitLabels;
        SettingsLogicRig rigOnPort(ports(), QString::fromLatin1(c.model), QStringLiteral("COM%1").arg(++n));
        SettingsLogicRig *rig = &rigOnPort;
        const int unit = *c.unit ? int(units.indexOf(QString::fromLatin1(c.unit))) : 0;
        rig->firmware->setKey(unit, keyIndex(c.model, c.key), 97, 0, 0, 0);  // "a"
        rig->open();
        showUnit(*rig, c.unit);
        ASSERT_EQ(rig->state().keys.value(QString::fromLatin1(c.key)), QStringLiteral("a"));
        rig->firmware->failRegisterWrites(rig->firmware->keyRegister(unit, c.refused, keyIndex(c.model, c.key)), 5);
        rig->forget();
        rig->run(rig->logic->updateKey(QString::fromLatin1(c.key), QString::fromLatin1(c.written), true));
        EXPECT_EQ(rig->statuses, QStringList{text().writeError});
        EXPECT_EQ(rig->firmware->refusedWrites().size(), 5);
        EXPECT_EQ(rig->writes().last(), QByteArray("complete;"));
        EXPECT_EQ(rig->sent().last(), c.readBack);
        EXPECT_EQ(rig->state().keys.value(QString::fromLatin1(c.key)), QString::fromLatin1(c.shown));
        EXPECT_TRUE(rig->state().channelRead);
        EXPECT_FALSE(rig->state().loading);
    }
}

// A write the link's retries carry through is no failure, and nothing is read back. When the
// read-back fails as well, nobody knows what the key holds: Save is refused, and the status line
// comes back to the read error when the write error clears.
TEST_F(KeyWrites, ARetriedWriteIsNoFailureAndAnUnreadReadBackLeavesTheUnitUnread)
{
    auto rig = opened("zorv-pellin2");
    rig->firmware->failWrites("1000", 4);
    rig->forget();
    rig->run(rig->logic->updateKey("1", "a", true));
    EXPECT_TRUE(rig->statuses.isEmpty());
    EXPECT_EQ(rig->state().keys.value("1"), QStringLiteral("a"));
    EXPECT_EQ(rig->sent().last(), QByteArray("complete;"));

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
    EXPECT_TRUE(waitUntil([&] { return rig->state().statusText == text().readError; }));
    QTest::qWait(int(5000 * scale) + 100);
    EXPECT_EQ(rig->state().statusText, text().readError);
}

// A key string with a part the active layout does not have, or a key the model lacks, sends nothing.
TEST_F(KeyWrites, AnUnknownKeyOrPartSendsNothing)
{
    int n = 0;
    for (const QString &model : DeviceRegistry::names()) {
        SCOPED_TRACE(model.toStdString());
        SettingsLogicRig rig(ports(), model, QStringLiteral("COM%1").arg(++n));
        rig.firmware->setKey(0, 0, 97, 0, 0);
        rig.open();
        const QString first = modelDescription(model)->profile.keyNames.first();
        for (const char *keyString : {"NoSuchKey", "L-Ctrl + NoSuchKey", "NoSuchKey + b", "a + b + c + NoSuchKey"}) {
            rig.forget();
            rig.run(rig.logic->updateKey(first, QString::fromLatin1(keyString), true));
            EXPECT_TRUE(rig.sent().isEmpty()) << keyString;
            EXPECT_EQ(rig.statuses, QStringList{text().writeError}) << keyString;
            EXPECT_EQ(rig.state().keys.value(first), QStringLiteral("a"));
        }
        rig.forget();
        rig.run(rig.logic->updateKey("NoSuchButton", "a", true));
        EXPECT_TRUE(rig.sent().isEmpty());
        EXPECT_EQ(rig.statuses, QStringList{text().writeError});
        EXPECT_FALSE(rig.state().keys.contains("NoSuchButton"));
        EXPECT_FALSE(rig.state().loading);
    }
}

// Function keys come back from the Fn flag plane: a flag of 1 adds 256 to the code, any other
// value counts as none.
TEST_F(KeyWrites, FunctionKeysComeBackFromTheFnFlagPlane)
{
    const LinkPace pace;  // one key write at the link's own pace
    auto rig = opened("zorv-nembra");
    rig->run(rig->logic->updateKey("P2", "Macro.1", true));
    rig->run(rig->logic->updateKey("1", "L-Alt + Pad1", true));
    EXPECT_EQ(rig->firmware->value(6000), 1);
    EXPECT_EQ(rig->firmware->value(1000), 32);
    rig->firmware->setKey(1, 2, 32, 0, 0, 2);  // a flag that is neither 0 nor 1 counts as 0
    rig->run(rig->logic->changeChannel("channel", "1"));
    EXPECT_EQ(rig->state().keys.value("P2"), QStringLiteral("Macro.1"));
    EXPECT_EQ(rig->state().keys.value("1"), QStringLiteral("L-Alt + Pad1"));
    rig->run(rig->logic->changeChannel("channel", "2"));
    EXPECT_EQ(rig->state().keys.value("2"), QStringLiteral("Space"));
}

}  // namespace
