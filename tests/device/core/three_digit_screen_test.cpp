// The settings logic on the three-digit models, end to end against their emulated firmware.
#include "support/firstGenerationFirmware.h"
#include "support/linkFixture.h"
#include "support/workingFolder.h"

#include "common/const/firstGenerationTables.h"
#include "device/core/first_generation_preset_file.h"
#include "device/core/rp2354_setting_logic.h"
#include "i18n/localeSettings.h"

#include <QCoroCore>
#include <QDir>
#include <QFile>

#include <memory>

namespace {

using QBL = QList<QByteArray>;

// The commands that change the device: no queries and no dump requests.
QBL deviceWrites(const QBL &commands)
{
    // Keeps only the commands that change the device, in the order they were sent. For example,
    // {"version;", "read100;", "54197;", "complete;"} gives {"54197;", "complete;"}. A preparation
    // write such as "00990;" is kept because it does not begin with "read".
    QBL writes;
    for (const QByteArray &c : commands)
        if (!c.startsWith("read") && c != "version;" && c != "keyboard;" && c != "hole;")
            writes.append(c);
    return writes;
}

// Runs an emulated first-generation device, its firmware and the setting logic on one port. plugIn
// has to come before open or run. forget empties the recorded commands and statuses, so each
// assertion sees only the operation that follows it.
class ThreeDigitScreen : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ASSERT_TRUE(work.isValid());
        // The maps are the process's: every test starts from a device out of the box.
        corvelKeys() = unassignedKeys(arrayCorvelFunction());
        // Both the key maps and the parameter maps go back to their starting state, because a test
        // may read them directly to check what the logic wrote.
        corvelParams() = corvelParamDefaults();
        varrinKeys() = unassignedKeys(arrayVarrinFunction());
        varrinParams() = varrinParamDefaults();
        pellinKeys() = unassignedKeys(arrayPellinFunction());
        pellinParams() = pellinParamDefaults();
    }

    void plugIn(const char *name)
    {
        // Emptied before the new logic is connected, so a status left by the previous device in a
        // looped case cannot show up in this one.
        statuses.clear();
        // The emulator is owned by ports(); the fixture keeps only a pointer to it.
        device = &ports().addDevice(port);
        firmware = std::make_unique<FirstGenerationFirmware>(*device, QString::fromLatin1(name));
        logic = std::make_unique<Rp2354SettingMixin>(QString::fromLatin1(name), QStringLiteral("std"), port);
        QObject::connect(logic.get(), &Rp2354SettingMixin::statusChanged, [this](const QString &text) {
            // Empty status texts are dropped, so a check can compare the whole list, such as a
            // single keyUpdated after open.
            if (!text.isEmpty())
                statuses.append(text);
        });
    }
    void open()
    {
        // initSetting starts the opening reads, and settle waits for them, so the assertions see
        // the finished opening sequence.
        logic->initSetting();
        settle();
    }
    void run(QCoro::Task<> operation)
    {
        // Waiting on the operation alone is not enough, because it may leave follow-up work such
        // as a bank reload. settle waits for that as well.
        QCoro::waitFor(std::move(operation));
        settle();
    }
    void settle() { QCoro::waitFor(logic->settled()); }
    void forget()
    {
        device->clearReceived();
        statuses.clear();
    }
    QBL sent() const { return device->receivedCommands(); }
    const KeyMap &keys() const { return logic->state().keys; }
    const ParamMap &params() const { return logic->state().params; }

    TemporaryWorkingFolder work;
    const QString port = QStringLiteral("COM5");
    DeviceEmulator *device = nullptr;
    std::unique_ptr<FirstGenerationFirmware> firmware;
    std::unique_ptr<Rp2354SettingMixin> logic;
    QStringList statuses;
};

// Each case opens a model and checks the exact opening queries. The Varrin sends "hole;" at
// firmware 41 but not at 40. The bank-switch part runs only for models with a second channel.
TEST_F(ThreeDigitScreen, OpensOnBankAAndSwitchesBanks)
{
    struct Case {
        const char *model;
        int version;
        QBL opening;
        KeyMap *shared;
    };
    const Case cases[] = {
        {"zorv-corvel", 100, {"version;", "keyboard;", "read100;"}, &corvelKeys()},
        {"zorv-varrin", 41, {"version;", "keyboard;", "hole;", "read100;"}, &varrinKeys()},
        {"zorv-varrin", 40, {"version;", "keyboard;", "read100;"}, &varrinKeys()},
        {"zorv-pellin", 100, {"version;", "keyboard;", "read100;"}, &pellinKeys()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " version " + std::to_string(c.version));
        // SetUp runs again for each case, so every model starts from unassigned keys and default
        // parameters in the process-wide maps.
        SetUp();
        plugIn(c.model);
        firmware->version = c.version;
        // Bank 0, key 0 is given code 97 with inner modifier 128. The opening read must show this
        // as "L-Ctrl + a". Bank 1's first key, with no modifiers, must show as plain "b".
        firmware->setKey(0, 0, 97, 128, 0);
        if (firmware->channelCount() > 1)
            firmware->setKey(1, 0, 98, 0, 0);
        open();
        const QString first = logic->state().profile->keyNames.first();
        EXPECT_EQ(sent(), c.opening);
        EXPECT_EQ(keys().value(first), QStringLiteral("L-Ctrl + a"));
        EXPECT_EQ(c.shared->value(first), QStringLiteral("L-Ctrl + a"));  // the process's map
        EXPECT_EQ(statuses, QStringList{texts().main2.keyUpdated});
        EXPECT_EQ(params().value("version"), c.version);
        EXPECT_FALSE(logic->state().loading);
        if (firmware->channelCount() > 1) {
            forget();
            run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
            EXPECT_EQ(sent().last(), QByteArray("read200;"));
            EXPECT_EQ(keys().value(first), QStringLiteral("b"));
            EXPECT_EQ(params().value("channel"), 1);
        }
        EXPECT_TRUE(firmware->strayWrites().isEmpty());
        // The logic is destroyed before the port's pending steps are drained, so none of them
        // reaches the next case's device.
        logic.reset();
        letPortStepsEnd();
    }
}

TEST_F(ThreeDigitScreen, KeyWritesUseThreeUnpaddedPlanes)
{
    plugIn("zorv-varrin");
    open();
    run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
    forget();
    run(logic->updateKey(QStringLiteral("Up2"), QStringLiteral("L-Ctrl + a"), true));
    // Each write is a three-digit register with the value appended and no padding: 541 with 97,
    // 542 with 128, 543 with 0, then "complete;".
    EXPECT_EQ(deviceWrites(sent()), (QBL{"54197;", "542128;", "5430;", "complete;"}));
    EXPECT_EQ(keys().value("Up2"), QStringLiteral("L-Ctrl + a"));
    EXPECT_TRUE(firmware->strayWrites().isEmpty());

    // A plane that fails is read back: the button shows what the bank holds, the new code under
    // the old inner modifier.
    firmware->failWrites("542", 5);  // the inner modifier
    forget();
    run(logic->updateKey(QStringLiteral("Up2"), QStringLiteral("L-Shift + b"), true));
    // The code plane 541 accepts 98, but 542 keeps the earlier 128. So after the "read200;"
    // read-back the key combines into "L-Ctrl + b", not the requested "L-Shift + b".
    EXPECT_EQ(statuses, QStringList{texts().main2.writeError});
    EXPECT_EQ(sent().last(), QByteArray("read200;"));
    EXPECT_EQ(keys().value("Up2"), QStringLiteral("L-Ctrl + b"));
}

TEST_F(ThreeDigitScreen, KeyboardLayoutIsWrittenTo907AndTheBankReloaded)
{
    plugIn("zorv-corvel");
    open();
    forget();
    // "azerty" ends up as the value 2 in register 907. The only write is that one, followed by a
    // reload of the current bank.
    run(logic->keyboardUpdate(QStringLiteral("keyboard"), QStringLiteral("azerty")));
    EXPECT_EQ(sent().first(), QByteArray("9072;"));
    EXPECT_EQ(sent().last(), QByteArray("read100;"));
    EXPECT_EQ(deviceWrites(sent()), QBL{"9072;"});  // no "eepSave;", no "complete;"
    EXPECT_EQ(params().value("keyboard"), 2);
}

TEST_F(ThreeDigitScreen, AllKeyClearClosesAsEachModelWants)
{
    struct Case {
        const char *model;
        int keys;
        int completes;
    };
    const Case cases[] = {{"zorv-corvel", 22, 0}, {"zorv-varrin", 44, 1}, {"zorv-pellin", 5, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SetUp();
        plugIn(c.model);
        open();
        // The confirmation dialog answers yes, so the clear goes ahead without a person.
        logic->setDialogs({}, [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
        forget();
        run(logic->allKeyClear());
        const QBL writes = deviceWrites(sent());
        // Three planes per key plus the model's completes. Corvel: 3*22+0 = 66. Varrin: 3*44+1 =
        // 133. Pellin: 3*5+5 = 20, which is one complete per key.
        EXPECT_EQ(writes.size(), 3 * c.keys + c.completes);
        EXPECT_EQ(writes.count("complete;"), c.completes);
        EXPECT_TRUE(firmware->strayWrites().isEmpty());
        logic.reset();
        letPortStepsEnd();
    }
}

TEST_F(ThreeDigitScreen, APresetIsSavedAndLoadedInOrderPacedAndOnlyWhenTheFileIsRight)
{
    plugIn("zorv-corvel");
    firmware->setKey(0, 0, 97, 128, 0);
    // Register 143 is set to 2 so the saved preset has a non-default parameter whose bank-B write
    // can be recognised after loading.
    firmware->registers.insert(143, 2);  // senseFwd of bank A
    open();
    // The name dialog returns "mine" and the confirmation returns true, so the save runs without a
    // person.
    logic->setDialogs([](QString, QString) -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("mine"); },
                      [](QString) -> QCoro::Task<std::optional<bool>> { co_return true; });
    run(logic->saveAsPresetFile());
    EXPECT_EQ(statuses.last(), texts().main2.presetSaved);
    const QString path = QDir(logic->state().presetFolder).filePath("mine");
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    // The file's first line names the model, and the file stores key names as text.
    EXPECT_TRUE(bytes.startsWith("zorv-corvel\n"));
    EXPECT_TRUE(bytes.contains("L-Ctrl + a"));

    // Loaded onto bank B: "00990;", the keys in list order, then the parameters, each closed, their
    // starts at least 200 ms apart.
    run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
    logic->selectFile(0);
    forget();
    run(logic->readPresetFile());
    const QBL writes = deviceWrites(sent());
    ASSERT_GT(writes.size(), 1 + 3 * 22);
    EXPECT_EQ(writes.first(), QByteArray("00990;"));
    EXPECT_EQ(writes.at(1), QByteArray("20097;"));
    EXPECT_EQ(writes.at(2), QByteArray("250128;"));
    // 22 keys times three planes fill indices 1 through 66. Index 66 is therefore the last key's
    // last plane, and index 67 is the first parameter. "2432;" is register 243, bank A's 143 plus
    // 100 for bank B, with the value 2.
    EXPECT_EQ(writes.at(3 * 22), QByteArray("5210;"));
    EXPECT_EQ(writes.at(1 + 3 * 22), QByteArray("2432;"));  // senseFwd first, as saved
    EXPECT_EQ(writes.at(2 + 3 * 22), QByteArray("complete;"));
    EXPECT_EQ(statuses.last(), texts().main2.presetLoaded);
    EXPECT_EQ(keys().value(arrayCorvelFunction().first()), QStringLiteral("L-Ctrl + a"));
    EXPECT_EQ(firmware->value(243), 2);
    EXPECT_TRUE(firmware->strayWrites().isEmpty());
    QList<qint64> starts;
    // Only commands beginning "24" or "29" are timed. Each gap is divided by the fixture's scale
    // and must reach at least 95 percent of 200 ms, which is 190.
    for (const ReceivedCommand &c : device->received())
        if (c.command.startsWith("24") || c.command.startsWith("29"))
            starts.append(c.atMs);
    ASSERT_GE(starts.size(), 5);
    for (qsizetype i = 1; i < starts.size(); ++i)
        EXPECT_GE(double(starts.at(i) - starts.at(i - 1)) / scale, 0.95 * 200) << i;

    // Another model's file is refused before anything is sent.
    {
        QFile other(QDir(logic->state().presetFolder).filePath("other"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("zorv-varrin\n");
    }
    // loadFiles refreshes fileList so that the new "other" file has an index to select.
    run(logic->loadFiles());
    logic->selectFile(int(logic->state().fileList.indexOf("other")));
    forget();
    run(logic->readPresetFile());
    // The file names zorv-varrin while a Corvel is plugged in, so nothing may be sent, not even a
    // read.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(statuses, QStringList{presetRefusalText(PresetFamily::ThreeDigit)});

    // A device that refuses the preparation gets no key write.
    logic->selectFile(int(logic->state().fileList.indexOf("mine")));
    // The preparation command is refused five times. The check that follows passes only when every
    // write sent was "00990;", so no key or parameter write followed. loading must also be cleared
    // afterwards.
    firmware->failPrepare(5);
    forget();
    run(logic->readPresetFile());
    EXPECT_EQ(deviceWrites(sent()).count("00990;"), deviceWrites(sent()).size());
    EXPECT_EQ(statuses.last(), texts().main2.writeError);
    EXPECT_FALSE(logic->state().loading);
}

}  // namespace
