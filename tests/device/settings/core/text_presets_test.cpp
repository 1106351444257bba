// Text presets on the first-generation models through the logic: saved, listed, loaded in the
// file's order and paced, refused when the file is not the model's, and deleted.
#include "first_generation_logic_fixture.h"

#include "support/firstGenerationFirmware.h"
#include "support/writeSpacing.h"

#include "common/const/firstGenerationTables.h"
#include "device/core/first_generation_preset_file.h"
#include "device/models/model_catalogue.h"
#include "device/settings/core/settings_logic.h"
#include "i18n/localeSettings.h"

#include <QCoroCore>
#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

namespace {

using QBL = QList<QByteArray>;

// The dialogs answer at once: a preset is called "mine", and every question is answered yes.
class TextPresets : public FirstGenerationLogic {
protected:
    // Sets the answering dialogs on every plug-in, so each test that plugs a model in gets them
    // without setting them itself.
    void plugIn(const char *name) override
    {
        FirstGenerationLogic::plugIn(name);
        logic->setDialogs([](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("mine"); },
                          [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
    }
};

// Saves bank A of a Corvel whose first key is L-Ctrl + a and whose forward sensitivity is 2, loads
// the file onto bank B, then checks the write order, the pacing, and the two ways a load is
// refused.
TEST_F(TextPresets, APresetIsSavedAndLoadedInOrderPacedAndOnlyWhenTheFileIsRight)
{
    plugIn("zorv-corvel");
    // Bank 0, key 0 gets code 97 under modifier 128, which the saved file must name L-Ctrl + a.
    firmware->setKey(0, 0, 97, 128, 0);
    firmware->registers.insert(143, 2);  // senseFwd of bank A
    open();
    logic->setDialogs([](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("mine"); },
                      [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
    run(logic->saveAsPresetFile());
    EXPECT_EQ(statuses.last(), texts().main2.presetSaved);
    // The name dialog answers "mine", so that is the file's name in the preset folder.
    const QString path = QDir(logic->state().presetFolder).filePath("mine");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The model's name heads the file on its own line; a file headed by another model's name is
    // refused further down.
    EXPECT_TRUE(bytes.startsWith("zorv-corvel\n"));
    EXPECT_TRUE(bytes.contains("L-Ctrl + a"));

    // Loaded onto bank B: "00990;", the keys in list order, then the parameters, each closed, their
    // starts at least 200 ms apart.
    run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
    // Selects the first listed file, here the one just saved.
    logic->selectFile(0);
    // Clears what was sent and the statuses, so the checks below see only the load.
    forget();
    run(logic->readPresetFile());
    const QBL writes = deviceChanges(sent());
    // One preparation write plus three planes for each of the Corvel's 22 keys come before any
    // parameter write.
    ASSERT_GT(writes.size(), 1 + 3 * 22);
    EXPECT_EQ(writes.first(), QByteArray("00990;"));
    EXPECT_EQ(writes.at(1), QByteArray("20097;"));
    EXPECT_EQ(writes.at(2), QByteArray("250128;"));
    // The last key write, closing the block of 3 × 22.
    EXPECT_EQ(writes.at(3 * 22), QByteArray("5210;"));
    // Each write is a register followed by its value: the senseFwd saved from bank A's 143 lands
    // in bank B's 243 as 2, which the firmware check below confirms.
    EXPECT_EQ(writes.at(1 + 3 * 22), QByteArray("2432;"));  // senseFwd first, as saved
    EXPECT_EQ(writes.at(2 + 3 * 22), QByteArray("complete;"));
    EXPECT_EQ(statuses.last(), texts().main2.presetLoaded);
    EXPECT_EQ(keys().value(arrayCorvelFunction().first()), QStringLiteral("L-Ctrl + a"));
    EXPECT_EQ(firmware->value(243), 2);
    EXPECT_TRUE(firmware->strayWrites().isEmpty());
    QList<qint64> starts;
    // Only commands starting with 24 or 29, as these bank B parameter writes do, are timed for the
    // pacing.
    for (const ReceivedCommand &c : device->received())
        if (c.command.startsWith("24") || c.command.startsWith("29"))
            starts.append(c.atMs);
    ASSERT_GE(starts.size(), 5);
    // Compares the mean gap between those starts with the least mean allowed for 200 ms gaps, both
    // taken at the fixture's scale.
    EXPECT_GE(meanSpacing(starts, scale), leastMeanSpacing(200, starts.size(), scale));

    // Another model's file is refused before anything is sent.
    {
        // A file holding only another model's name line.
        QFile other(QDir(logic->state().presetFolder).filePath("other"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("zorv-varrin\n");
    }
    // Lists the folder again so the new file can be selected by name.
    run(logic->loadFiles());
    logic->selectFile(int(logic->state().fileList.indexOf("other")));
    forget();
    run(logic->readPresetFile());
    EXPECT_TRUE(sent().isEmpty());
    // errDevice is the only status: the refusal comes before any port step.
    EXPECT_EQ(statuses, QStringList{texts().main2.errDevice});

    // A device that refuses the preparation gets no key write.
    logic->selectFile(int(logic->state().fileList.indexOf("mine")));
    // The firmware refuses the preparation five times.
    firmware->failPrepare(5);
    forget();
    run(logic->readPresetFile());
    // Every device change sent is the preparation itself, repeated while refused; no key or
    // parameter write follows it.
    EXPECT_EQ(deviceChanges(sent()).count("00990;"), deviceChanges(sent()).size());
    EXPECT_EQ(statuses.last(), texts().main2.writeError + " The device keeps its settings: the preset was not applied.");
    // The loading flag is cleared even though the load stopped early.
    EXPECT_FALSE(logic->state().loading);
}

// For three models whose writes carry a channel number, saves channel 1, loads it onto channel 2,
// and checks every write, the pacing and that no rotation write is among them.
TEST_F(TextPresets, APresetIsSavedAndLoadedPacedWithoutRotation)
{
    struct Case {
        const char *model;
        // How many keys the model has; the load gives each four writes.
        int keys;
        QBL params;  // the parameter writes of the load, in order, each with what closes it
    };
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
        // Resets the fixture so each model starts from a fresh emulated device.
        SetUp();
        plugIn(c.model);
        firmware->setKey(0, 0, 99, 128, 0);
        firmware->setKey(0, 1, 32, 0, 0, 1);  // Macro.1
        // The Hollin is told apart by its 55 keys; only it gets register 105 set below.
        const bool hollin = firmware->keyCount() == 55;
        firmware->registers.insert(102, 10);
        firmware->registers.insert(103, 0);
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
        logic->selectFile(0);
        forget();
        run(logic->readPresetFile());
        const QBL writes = deviceChanges(sent());
        // The preparation, four writes per key, then the parameter writes, each followed by what
        // closes it.
        ASSERT_EQ(writes.size(), 1 + 4 * c.keys + c.params.size());
        EXPECT_EQ(writes.first(), QByteArray("00990;"));
        // The first two keys on channel 2, four writes each: the L-Ctrl + c key, then the Macro.1
        // key.
        EXPECT_EQ(writes.mid(1, 8), (QBL{"110099;", "2100128;", "71000;", "61000;", "110132;", "21010;", "71010;", "61011;"}));
        EXPECT_EQ(writes.mid(1 + 4 * c.keys), c.params);
        EXPECT_FALSE(writes.contains("01620;"));  // the rotation is never read, so never loaded
        EXPECT_EQ(statuses.last(), texts().main2.presetLoaded);
        EXPECT_TRUE(firmware->strayWrites().isEmpty());
        QList<qint64> starts;
        for (const ReceivedCommand &r : device->received())
            if (r.command.startsWith("01") && r.command.size() > 5)
                starts.append(r.atMs);
        ASSERT_EQ(starts.size(), c.params.size() / 2);
        EXPECT_GE(meanSpacing(starts, scale), leastMeanSpacing(200, starts.size(), scale));
        // Unplugs before the next case's SetUp.
        unplug();
    }
}

// Presets are listed in name order and deleted after the user agreed.
TEST_F(TextPresets, PresetsAreListedAndDeleted)
{
    for (const char *model : {"zorv-corvel", "zorv-varrin", "zorv-pellin"}) {
        SCOPED_TRACE(model);
        SetUp();
        plugIn(model);
        open();
        QString name;
        // The name dialog returns whatever name holds when it is asked, so each save below takes
        // the name set just before it.
        logic->setDialogs([&name](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return name; },
                          [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
        for (const char *n : {"zeta", "alpha", "mid"}) {
            name = QString::fromLatin1(n);
            run(logic->saveAsPresetFile());
            EXPECT_EQ(statuses.last(), texts().main2.presetSaved);
        }
        run(logic->loadFiles());
        // Listed by name, whatever the order of saving.
        EXPECT_EQ(logic->state().fileList, (QStringList{"alpha", "mid", "zeta"}));
        logic->selectFile(1);
        forget();
        // The confirmation dialog answers yes, so the file at index 1, mid, is deleted.
        run(logic->deletePresetFile());
        EXPECT_EQ(statuses, QStringList{texts().main2.presetDeleted});
        EXPECT_EQ(logic->state().fileList, (QStringList{"alpha", "zeta"}));
        EXPECT_FALSE(QFile::exists(QDir(logic->state().presetFolder).filePath("mid")));
        // Deleting touches only the folder: nothing goes to the device.
        EXPECT_TRUE(sent().isEmpty());
        // Drops the logic and lets the port steps end before the next model's SetUp.
        logic.reset();
        letPortStepsEnd();
    }
}

}  // namespace
