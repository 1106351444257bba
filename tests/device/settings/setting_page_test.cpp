// What every model's settings page does alike, stated once over the ten models: the differences
// between them are data of each case.
#include "setting_page_fixture.h"
#include "support/fullFileSystem.h"
#include "support/screenShots.h"
#include "support/testFiles.h"

#include "i18n/fileTexts.h"

#include "device/device_registry.h"
#include "device/models/model_catalogue.h"

#include <QSet>

namespace {

using QBL = QList<QByteArray>;

class SettingPages : public SettingPageFixture {
protected:
    // The writes that set every plane of a key on a unit to 0, in the order they go out.
    static QBL clearedKey(const SettingsScreenRig &rig, int unit, int key)
    {
        QBL writes;
        for (KeySlot slot : {KeySlot::Code, KeySlot::InnerModifier, KeySlot::OuterModifier, KeySlot::HighFlag})
            if (const int reg = rig.firmware->keyRegister(unit, slot, key); reg != noRegister)
                writes.append(QByteArray::number(reg) + "0;");
        return writes;
    }
};

// All Key Clear asks first: No sends nothing. A refused write stops the clearing at that key with the
// error, and the key keeps what the device holds. Yes clears every key's planes in key order, closed
// as the model wants, and every button on show empties.
TEST_F(SettingPages, AllKeyClearAfterTheQuestionEmptiesEveryButton)
{
    enum Complete { Never, AfterEachKey, OnceAtTheEnd };
    const std::pair<const char *, Complete> models[] = {
        {"zorv-varrin", OnceAtTheEnd}, {"zorv-corvel", Never},    {"zorv-pellin", AfterEachKey},
        {"zorv-hollin", Never},        {"zorv-quillet", Never},   {"zorv-nembra", OnceAtTheEnd},
        {"zorv-pellin2", Never},       {"zorv-quillet2", Never},  {"zorv-ostrel", Never},
        {"zorv-kaddo", Never},
    };
    for (const auto &[device, complete] : models) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device);
        const int keys = rig->firmware->keyCount();
        for (int key = 0; key < keys; ++key)
            rig->firmware->setKey(0, key, 97 + key % 20, 0, 0);
        rig->open();
        const QString first = DeviceRegistry::get(device)->keyNames.first();
        ASSERT_EQ(rig->keyText(first), first + " : a");

        rig->forget();
        rig->click("allKeyClearButton");
        rig->answerQuestion(false);
        EXPECT_TRUE(rig->sent().isEmpty());
        EXPECT_EQ(rig->keyText(first), first + " : a");

        // The first key's code refused: its other planes still go out, and no later key.
        const QBL firstCleared = clearedKey(*rig, 0, 0);
        rig->firmware->failWrites(firstCleared.first(), 5);
        rig->forget();
        rig->click("allKeyClearButton");
        rig->answerQuestion(true);
        EXPECT_EQ(rig->lastStatus(), text().writeError);
        EXPECT_EQ(rig->writes(), firstCleared.mid(1) + (complete == AfterEachKey ? QBL{"complete;"} : QBL{}));
        EXPECT_EQ(rig->keyText(first), first + " : a");
        EXPECT_FALSE(rig->busy());

        rig->forget();
        rig->click("allKeyClearButton");
        rig->answerQuestion(true);
        QBL expected;
        for (int key = 0; key < keys; ++key) {
            expected += clearedKey(*rig, 0, key);
            if (complete == AfterEachKey)
                expected.append("complete;");
        }
        if (complete == OnceAtTheEnd)
            expected.append("complete;");
        EXPECT_EQ(rig->writes(), expected);
        EXPECT_FALSE(rig->busy());
        const QSet<QString> withButton = keysOnShow(*rig);
        EXPECT_FALSE(withButton.isEmpty());
        for (const QString &key : withButton)
            EXPECT_EQ(rig->keyText(key), key + " : ");
        for (int key = 0; key < keys; ++key)
            EXPECT_EQ(rig->firmware->value(rig->firmware->keyRegister(0, KeySlot::Code, key)), 0) << key;
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
    }
}

// A layout chosen is written (and saved, on the models that keep it only so), the shown unit read
// again and its keys' labels follow; refused, the drop-down and the labels stay on the layout the
// device keeps, and nothing is read.
TEST_F(SettingPages, AKeyboardLayoutIsWrittenAndTheLabelsFollowTheReload)
{
    struct Case {
        const char *device;
        int unit;           // shown when the layout is chosen
        const char *label;  // its item in the unit drop-down ("" for the unit shown first)
        QBL written;
        QByteArray read;  // the shown unit's load
    };
    const Case cases[] = {
        {"zorv-varrin", 0, "", {"9073;"}, "read100;"},
        {"zorv-corvel", 1, "B", {"9073;"}, "read200;"},
        {"zorv-pellin", 0, "", {"9073;"}, "read100;"},
        {"zorv-hollin", 0, "", {"00043;"}, "channel01;"},
        {"zorv-quillet", 1, "2", {"00043;"}, "channel02;"},
        {"zorv-nembra", 4, "5", {"00043;"}, "channel05;"},
        {"zorv-pellin2", 0, "", {"00043;", "eepSave;"}, "channel01;"},
        {"zorv-quillet2", 2, "3", {"00043;", "eepSave;"}, "channel03;"},
        {"zorv-ostrel", 0, "", {"00043;", "eepSave;"}, "channel01;"},
        {"zorv-kaddo", 1, "2", {"00043;", "eepSave;"}, "channel02;"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        auto rig = rigFor(c.device);
        rig->firmware->setKey(c.unit, 0, 122, 0, 0);
        rig->open();
        if (*c.label)
            rig->choose("channelDropdown", QString::fromLatin1(c.label));
        const QString first = DeviceRegistry::get(c.device)->keyNames.first();
        EXPECT_EQ(rig->keyText(first), first + " : z");
        rig->forget();
        rig->choose("keyboardDropdown", "qwertz");
        EXPECT_EQ(rig->writes(), c.written);
        EXPECT_EQ(rig->sent().last(), c.read);
        EXPECT_EQ(rig->keyText(first), first + " : y");
        EXPECT_EQ(rig->dropdownValue("keyboardDropdown"), "qwertz");

        rig->firmware->failWrites(c.written.first().chopped(2), 5);
        rig->forget();
        rig->choose("keyboardDropdown", "azerty");
        EXPECT_EQ(rig->lastStatus(), text().writeError);
        EXPECT_TRUE(rig->writes().isEmpty());
        for (const QByteArray &command : rig->sent())
            EXPECT_FALSE(command.startsWith("channel") || command.startsWith("read")) << command.toStdString();
        // The write may have reached the device with its answer lost: no layout is shown as its own.
        EXPECT_EQ(rig->dropdownValue("keyboardDropdown"), std::nullopt);
        EXPECT_EQ(rig->keyText(first), first + " : y");
        EXPECT_FALSE(rig->busy());
    }
}

// A key chosen on the picker goes to the unit on show, plane by plane, closed by "complete;", and
// shows on its button; Cancel sends nothing. A refused plane says so, and the button shows what the
// device then holds. Where the model has an Fn flag plane, a function key goes out less 256 with its
// flag and comes back so from the device.
TEST_F(SettingPages, AKeyPickedIsWrittenToTheShownUnit)
{
    struct Case {
        const char *device;
        const char *unit;  // its label ("" for the unit shown first)
        const char *key;
        QBL written;       // for "L-Ctrl + c"; empty: the four planes of the channel plan
        KeySlot refused;   // the plane refused for the next key string
        const char *next;
        const char *shown;  // what the button then shows
    };
    const Case cases[] = {
        {"zorv-varrin", "B", "Up2", {"54199;", "542128;", "5430;", "complete;"}, KeySlot::Code, "a", "c"},
        {"zorv-varrin", "A", "Z4", {"12899;", "178128;", "4280;", "complete;"}, KeySlot::Code, "a", "c"},
        {"zorv-corvel", "B", "Fwd", {"21899;", "268128;", "5180;", "complete;"}, KeySlot::Code, "a", "c"},
        {"zorv-pellin", "", "3", {"10299;", "152128;", "4020;", "complete;"}, KeySlot::Code, "a", "c"},
        // The flag refused: the device holds the code without it.
        {"zorv-hollin", "2", "1", {}, KeySlot::HighFlag, "Macro.1", "Space"},
        {"zorv-quillet", "2", "1", {}, KeySlot::HighFlag, "Macro.1", "Space"},
        {"zorv-nembra", "2", "1", {}, KeySlot::HighFlag, "Macro.1", "Space"},
        {"zorv-pellin2", "3", "5", {}, KeySlot::Code, "a", "c"},
        {"zorv-quillet2", "3", "5", {}, KeySlot::Code, "a", "c"},
        {"zorv-ostrel", "3", "5", {}, KeySlot::Code, "a", "c"},
        {"zorv-kaddo", "3", "5", {}, KeySlot::Code, "a", "c"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.unit + " " + c.key);
        const QString device = QString::fromLatin1(c.device);
        const QString key = QString::fromLatin1(c.key);
        const int index = keyIndex(device, key);
        auto rig = rigFor(device, directionsOf(device).first());
        rig->open();
        if (*c.unit)
            rig->choose("channelDropdown", QString::fromLatin1(c.unit));
        const int unit = *c.unit ? int(modelDescription(device)->unitLabels.indexOf(QString::fromLatin1(c.unit))) : 0;
        rig->forget();
        rig->pickKey(key, "L-Ctrl + c");
        EXPECT_EQ(rig->writes(), c.written.isEmpty() ? keyWrites(unit, index, 99, 128, 0, 0) + QBL{"complete;"} : c.written);
        EXPECT_EQ(rig->keyText(key), key + " : L-Ctrl + c");
        EXPECT_FALSE(rig->busy());

        rig->forget();
        rig->pickKey(key, std::nullopt);
        EXPECT_TRUE(rig->sent().isEmpty());
        EXPECT_EQ(rig->keyText(key), key + " : L-Ctrl + c");

        rig->firmware->failRegisterWrites(rig->firmware->keyRegister(unit, c.refused, index), 5);
        rig->forget();
        rig->pickKey(key, QString::fromLatin1(c.next));
        EXPECT_TRUE(rig->statuses.contains(text().writeError)) << rig->statuses.join(" | ").toStdString();
        EXPECT_TRUE(rig->sent().contains("complete;"));
        EXPECT_EQ(rig->keyText(key), key + " : " + c.shown);
        EXPECT_FALSE(rig->busy());
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());

        if (rig->firmware->keyRegister(unit, KeySlot::HighFlag, index) == noRegister)
            continue;
        rig->forget();
        rig->pickKey(key, "Macro.1");
        EXPECT_EQ(rig->writes(), keyWrites(unit, index, 32, 0, 0, 1) + QBL{"complete;"});
        EXPECT_EQ(rig->keyText(key), key + " : Macro.1");
        rig->choose("channelDropdown", "1");
        EXPECT_NE(rig->keyText(key), key + " : Macro.1");
        rig->choose("channelDropdown", QString::fromLatin1(c.unit));
        EXPECT_EQ(rig->keyText(key), key + " : Macro.1");
    }
}

// On a full disk neither Save nor Save as says "saved": the preset already there keeps its content
// and no empty file joins the list.
TEST_F(SettingPages, AFullDiskSavesNoPresetAndSaysSo)
{
    FullFileSystem disk(QDir(work.path()).filePath(QStringLiteral("user/preset")));
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    auto rig = rigFor(QStringLiteral("zorv-pellin2"));
    rig->open();
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("mine"));
    ASSERT_EQ(rig->lastStatus(), text().presetSaved);
    const QString file = QDir(rig->page()->state().presetFolder).filePath("mine");
    const QByteArray saved = fileContent(file);
    ASSERT_FALSE(saved.isEmpty());
    rig->clickFile(0);
    ASSERT_TRUE(disk.fill());

    rig->forget();
    const QString full = fileSaveErrorText(FileFault::NoSpace);
    rig->click("saveButton");
    EXPECT_EQ(rig->lastStatus(), full);
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("other"));
    EXPECT_EQ(rig->lastStatus(), full);
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("mine"));
    rig->answerQuestion(true);  // replace it
    EXPECT_EQ(rig->statuses, QStringList(3, full));
    EXPECT_EQ(full, QStringLiteral("Error:The file could not be saved. The disk is full."));
    EXPECT_EQ(fileContent(file), saved);
    EXPECT_EQ(rig->page()->state().fileList, QStringList{"mine"});
    ASSERT_FALSE(console.isEmpty());
    EXPECT_EQ(console.last(), QStringLiteral("Error saving file: ") + file + QStringLiteral(": No space left on device"));
}

}  // namespace
