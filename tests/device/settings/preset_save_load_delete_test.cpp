// A preset saved, loaded, refused and deleted through the page, stated once per kind of preset file:
// keys only, keys and settings, and the device's own image.
#include "setting_page_fixture.h"
#include "support/languageScope.h"
#include "support/testFiles.h"
#include "support/waitUntil.h"
#include "support/writeSpacing.h"

#include "common/func/timeSource.h"
#include "device/deviceSetting.h"
#include "i18n/fileTexts.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

using QBL = QList<QByteArray>;

// A parameter write on a channel of the channel models: "0", the register, the value.
QByteArray offsetWrite(int channel, int offset, int value)
{
    return "0" + QByteArray::number(50 * channel + 100 + offset) + QByteArray::number(value) + ";";
}

// The parameter rows of a preset file given other values.
void editPreset(const QString &file, const QList<std::pair<QString, QString>> &values)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    f.close();
    for (const auto &[name, value] : values)
        for (QString &line : lines)
            if (line.startsWith(name + " :_ "))
                line = name + " :_ " + value;
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n').toUtf8());
}

void writeFile(const QString &file, const QByteArray &content)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// The register of a parameter on a channel, as its writes begin.
QByteArray registerOf(int channel, int offset) { return offsetWrite(channel, offset, 0).left(4); }

bool writesTo(const QBL &writes, const QByteArray &reg)
{
    return std::any_of(writes.cbegin(), writes.cend(), [&](const QByteArray &w) { return w.startsWith(reg); });
}

class PresetSaveLoadDelete : public SettingPageFixture {};

// Save needs a selection, Save As a name; a double click loads the file into the device; a file of
// another model, or an empty one, is refused before anything is sent; Delete asks first.
TEST_F(PresetSaveLoadDelete, AFileOfKeysIsSavedLoadedRefusedAndDeleted)
{
    const std::pair<const char *, const char *> cases[] = {
        {"zorv-varrin", "zorv-corvel"}, {"zorv-corvel", "zorv-varrin"}, {"zorv-pellin", "zorv-pellin2"}};
    for (const auto &[device, other] : cases) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device);
        rig->firmware->setKey(0, 0, 97, 0, 0);
        rig->open();
        const QDir folder(rig->page()->state().presetFolder);
        rig->click("saveButton");
        EXPECT_EQ(rig->lastStatus(), text().errFileSelect);
        rig->click("deleteButton");
        EXPECT_EQ(rig->lastStatus(), text().errFileSelect);

        rig->forget();
        rig->click("saveAsButton");
        rig->answerText(std::nullopt);
        EXPECT_TRUE(rig->statuses.isEmpty());
        EXPECT_TRUE(listed(*rig).isEmpty());

        // Files put there meanwhile show with the next listing.
        ASSERT_TRUE(putFile(folder.filePath("another"), QByteArray(other) + "\n1 :_ b"));
        ASSERT_TRUE(putFile(folder.filePath("empty"), ""));
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("mine"));
        EXPECT_EQ(rig->lastStatus(), text().presetSaved);
        EXPECT_EQ(listed(*rig), (QStringList{"another", "empty", "mine"}));
        EXPECT_TRUE(fileContent(folder.filePath("mine")).startsWith(QByteArray(device) + "\n1 :_ a\n"));

        rig->pickKey("1", "b");
        rig->clickFile(2);
        rig->click("saveButton");
        EXPECT_EQ(rig->lastStatus(), text().presetSaved);
        EXPECT_TRUE(fileContent(folder.filePath("mine")).startsWith(QByteArray(device) + "\n1 :_ b\n"));

        rig->pickKey("1", "c");
        rig->forget();
        rig->doubleClickFile(2);
        EXPECT_TRUE(rig->statuses.contains(text().presetLoaded));
        EXPECT_EQ(rig->writes().value(0), "00990;");
        EXPECT_EQ(rig->firmware->value(100), 98);
        EXPECT_EQ(rig->keyText("1"), "1 : b");
        EXPECT_FALSE(rig->busy());

        // Another model's file, and an empty one, each refused with its own reason.
        for (const auto &[row, reason] : {std::pair{0, text().errDevice}, std::pair{1, fileTexts().errorHead + fileTexts().presetEmpty}}) {
            SCOPED_TRACE(row);
            rig->forget();
            rig->doubleClickFile(row);
            EXPECT_EQ(rig->lastStatus(), reason);
            EXPECT_TRUE(rig->writes().isEmpty());
            EXPECT_EQ(rig->keyText("1"), "1 : b");
            EXPECT_FALSE(rig->busy());
        }

        rig->clickFile(2);
        rig->click("deleteButton");
        rig->answerQuestion(false);
        EXPECT_TRUE(QFile::exists(folder.filePath("mine")));
        rig->click("deleteButton");
        rig->answerQuestion(true);
        EXPECT_EQ(rig->lastStatus(), text().presetDeleted);
        EXPECT_FALSE(QFile::exists(folder.filePath("mine")));
        EXPECT_EQ(listed(*rig), (QStringList{"another", "empty"}));
    }
}

// A file of keys and settings: saved, loaded onto another channel with the model's settings 200 ms
// apart (never the rotation), refused for another model's file or one gone, and deleted.
TEST_F(PresetSaveLoadDelete, AFileOfKeysAndSettingsLoadsPacedOntoAnotherChannel)
{
    struct Case {
        const char *device;
        const char *direction;
        int ledMax;
        const char *otherModel;
    };
    const Case cases[] = {
        {"zorv-hollin", "std", 127, "zorv-quillet"}, {"zorv-quillet", "rh", 31, "zorv-nembra"},
        {"zorv-nembra", "rh", 31, "zorv-quillet"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const QString device = QString::fromLatin1(c.device);
        const bool hollin = device == "zorv-hollin";
        const int keyCount = int(DeviceRegistry::get(device)->keyNames.size());
        auto rig = rigFor(device, c.direction);

        FirstGenerationFirmware &fw = rig->firmware.firstGeneration();
        fw.setKey(0, keyIndex(device, "1"), 99, 128, 0);
        fw.setKey(0, keyIndex(device, "2"), 32, 0, 0, 1);  // Macro.1
        const std::pair<int, int> stored[] = {{2, 10}, {3, 0}, {4, c.ledMax}, {0, 1}, {5, 2}, {6, 8}, {13, 5}, {9, 1}};
        for (const auto &[offset, value] : stored)
            fw.registers.insert(fw.paramRegister(0, offset), value);
        rig->open();
        rig->click("saveButton");
        EXPECT_EQ(rig->lastStatus(), text().errFileSelect);
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("mine"));
        EXPECT_EQ(rig->lastStatus(), text().presetSaved);
        const QString file = QDir(rig->page()->state().presetFolder).filePath("mine");
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_EQ(rig->page()->state().fileList, QStringList{"mine"});
        rig->clickFile(0);
        rig->click("saveButton");
        EXPECT_EQ(rig->lastStatus(), text().presetSaved);
        // Cancelled, neither Save as nor Delete does anything.
        rig->forget();
        rig->click("saveAsButton");
        rig->answerText(std::nullopt);
        rig->click("deleteButton");
        rig->answerQuestion(false);
        EXPECT_TRUE(rig->statuses.isEmpty());
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(rig->page()->state().fileList, QStringList{"mine"});

        // Loaded onto channel 2: the keys, then the model's settings 200 ms apart.
        rig->choose("channelDropdown", "2");
        EXPECT_EQ(rig->keyText("1"), "1 : ");
        rig->forget();
        rig->doubleClickFile(0);
        QBL settings;
        const int hollinOrder[] = {5, 6, 7, 8, 13, 9, 0};
        if (hollin)
            for (int offset : hollinOrder)
                settings += QBL{offsetWrite(1, offset, fw.value(fw.paramRegister(0, offset))), "complete;"};
        for (int offset : {2, 3, 4})
            settings += QBL{offsetWrite(1, offset, fw.value(fw.paramRegister(0, offset))), "ledColor;"};
        const QBL writes = rig->writes();
        ASSERT_EQ(writes.size(), 1 + 4 * keyCount + settings.size());
        EXPECT_EQ(writes.first(), "00990;");
        EXPECT_EQ(writes.mid(1 + 4 * keyIndex(device, "1"), 4), keyWrites(1, keyIndex(device, "1"), 99, 128, 0, 0));
        EXPECT_EQ(writes.mid(1 + 4 * keyIndex(device, "2"), 4), keyWrites(1, keyIndex(device, "2"), 32, 0, 0, 1));
        EXPECT_EQ(writes.mid(1 + 4 * keyCount), settings);
        for (const QByteArray &w : writes)
            EXPECT_FALSE(w.startsWith(offsetWrite(1, 12, 0).left(4))) << "rotation written: " << w.toStdString();
        QList<qint64> starts;
        for (const ReceivedCommand &r : rig->device.received())
            if (r.command.startsWith("01"))
                starts.append(r.atMs);
        ASSERT_EQ(starts.size(), settings.size() / 2);
        EXPECT_GE(meanSpacing(starts, scale), leastMeanSpacing(200, starts.size(), scale));
        EXPECT_TRUE(rig->statuses.contains(text().presetLoaded));
        EXPECT_EQ(rig->keyText("1"), "1 : L-Ctrl + c");
        EXPECT_EQ(rig->keyText("2"), "2 : Macro.1");
        EXPECT_EQ(rig->dropdownValue("channelDropdown"), "2");
        EXPECT_EQ(rig->label("ledRValue"), "10");
        if (hollin) {
            EXPECT_EQ(rig->dropdownValue("modeDropdown"), "Work");
            EXPECT_EQ(rig->dropdownValue("senseFwdDropdown"), "High2");
        }
        EXPECT_FALSE(rig->busy());

        // Another model's file, and one gone since the list was made: refused, each for its reason,
        // nothing written.
        const QString refusal = QStringLiteral("Error:\nThe preset file is not for this device.");
        writeFile(file, QByteArray(c.otherModel) + "\n1 :_ a\n");
        rig->forget();
        rig->doubleClickFile(0);
        EXPECT_EQ(rig->lastStatus(), refusal);
        EXPECT_TRUE(rig->sent().isEmpty());
        EXPECT_FALSE(rig->busy());
        ASSERT_TRUE(QFile::remove(file));
        rig->forget();
        rig->doubleClickFile(0);
        EXPECT_EQ(rig->lastStatus(), QStringLiteral("Error:\nThe preset file could not be read. It does not exist."));
        EXPECT_TRUE(rig->sent().isEmpty());
        EXPECT_FALSE(rig->busy());

        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("mine"));
        rig->clickFile(0);
        rig->click("deleteButton");
        rig->answerQuestion(true);
        EXPECT_EQ(rig->lastStatus(), text().presetDeleted);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(rig->page()->state().fileList.isEmpty());
    }
}

// An image: a name the folder cannot take is reported; saved, loaded onto another channel by the
// device itself (refused, it keeps its settings and says so), and deleted.
TEST_F(PresetSaveLoadDelete, AnImageIsSavedLoadedOntoAnotherChannelAndDeleted)
{
    for (const char *name : {"zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"}) {
        SCOPED_TRACE(name);
        const QString device = QString::fromLatin1(name);

        auto rig = rigFor(device);
        rig->firmware->setKey(0, keyIndex(device, "1"), 97, 0, 0, 0);
        rig->open();
        rig->click("saveButton");
        EXPECT_EQ(rig->lastStatus(), text().errFileSelect);  // nothing selected in an empty list

        // A name the folder cannot take (a folder stands there) is reported and lists nothing new.
        const QDir folder(rig->page()->state().presetFolder);
        ASSERT_TRUE(folder.mkpath("taken/inside"));
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("taken"));
        EXPECT_EQ(rig->lastStatus(), fileSaveErrorText(FileFault::NotRegularFile));
        EXPECT_TRUE(rig->page()->state().fileList.isEmpty());
        ASSERT_TRUE(QDir(folder.filePath("taken")).removeRecursively());

        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("mine"));
        EXPECT_EQ(rig->lastStatus(), text().presetSaved);
        const QString file = folder.filePath("mine");
        EXPECT_TRUE(QFile::exists(file));
        EXPECT_EQ(rig->page()->state().fileList, QStringList{"mine"});

        // A single tap only selects.
        rig->forget();
        rig->clickFile(0);
        EXPECT_EQ(rig->page()->state().selectedFileIndex, 0);
        EXPECT_TRUE(rig->sent().isEmpty());

        rig->choose("channelDropdown", "2");
        EXPECT_EQ(rig->keyText("1"), "1 : ");
        // A refused preset request loads nothing, and says so.
        rig->firmware->failWrites("setPreset;", 5);
        rig->doubleClickFile(0);
        EXPECT_EQ(rig->lastStatus(), text().writeError + " The device keeps its settings: the preset was not applied.");
        EXPECT_EQ(rig->keyText("1"), "1 : ");
        EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), 0);

        rig->doubleClickFile(0);
        EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), 1);
        EXPECT_EQ(rig->firmware->value(1100 + keyIndex(device, "1")), 97);
        EXPECT_EQ(rig->keyText("1"), "1 : a");
        EXPECT_EQ(rig->dropdownValue("channelDropdown"), "2");
        EXPECT_TRUE(rig->statuses.contains(text().presetLoaded));

        rig->click("deleteButton");
        rig->answerQuestion(true);
        EXPECT_EQ(rig->lastStatus(), text().presetDeleted);
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(rig->page()->state().fileList.isEmpty());
    }
}

// Values on show that were not read from the device (here those left by a unit whose dump did not
// come) are not saved: Save and Save as each say why, in the language in use, and neither writes a
// file nor asks a name; the read error comes back when that message has had its time.
TEST_F(PresetSaveLoadDelete, SaveAfterAFailedReadSaysWhyAndWritesNothing)
{
    const std::pair<AppLocale, QString> messages[] = {
        {AppLocale::en, QStringLiteral("Error:Nothing was saved: the values on show were not read from the device. "
                                       "Choose the channel or bank on show again (or open the screen again) to read "
                                       "them.")},
        {AppLocale::ja, QStringLiteral("エラー:保存していません。表示中の値はデバイスから読み込んだ値ではありません。"
                                       "表示中のチャンネルまたはバンクをもう一度選ぶ(または画面を開き直す)と、"
                                       "読み込み直します。")},
    };
    const std::pair<const char *, const char *> models[] = {{"zorv-corvel", "B"}, {"zorv-kaddo", "2"}};
    for (const auto &[model, otherUnit] : models) {
        for (const auto &[locale, message] : messages) {
            SCOPED_TRACE(std::string(model) + (locale == AppLocale::ja ? " ja" : " en"));
            const LanguageScope language(locale);
            auto rig = rigFor(QString::fromLatin1(model));
            rig->open();
            const QDir folder(rig->page()->state().presetFolder);
            QFile::remove(folder.filePath("kept"));  // the last case's
            rig->click("saveAsButton");
            rig->answerText(QStringLiteral("kept"));
            ASSERT_EQ(rig->lastStatus(), text().presetSaved);
            const QByteArray kept = fileContent(folder.filePath("kept"));
            rig->clickFile(0);

            rig->firmware->dump.silent = true;
            rig->choose("channelDropdown", otherUnit);
            ASSERT_EQ(rig->lastStatus(), text().readError);
            ASSERT_FALSE(rig->page()->state().channelRead);
            rig->forget();
            rig->click("saveButton");
            EXPECT_EQ(rig->stepStatus(), message);
            rig->click("saveAsButton");
            EXPECT_EQ(rig->statuses.count(message), 2) << rig->statuses.join('|').toStdString();
            EXPECT_EQ(rig->stepStatus(), message);
            EXPECT_EQ(rig->shown("dialogTextField"), nullptr);
            EXPECT_EQ(folder.entryList(QDir::Files), QStringList{"kept"});
            EXPECT_EQ(fileContent(folder.filePath("kept")), kept);
            EXPECT_TRUE(rig->writes().isEmpty());

            const qsizetype shown = rig->stepStatusIndex() + 1;
            ASSERT_TRUE(waitUntil([&] { return rig->statuses.size() > shown; }));
            EXPECT_EQ(rig->statuses.at(shown), text().readError);
            EXPECT_GE(rig->statusTimes.at(shown) - rig->statusTimes.at(shown - 1), scaledMs(5000) * 9 / 10);
        }
    }
}

// A hand-edited preset value that the screen cannot show never reaches the device, however the
// rest of the file fares; the ends of the ranges do.
TEST_F(PresetSaveLoadDelete, APresetValueOutOfRangeIsNotWritten)
{
    struct Case {
        const char *name;
        const char *value;
        int offset;
        bool taken;
    };
    const std::pair<const char *, QList<Case>> models[] = {
        {"zorv-hollin",
         {{"mode", "4", 0, false}, {"senseFwd", "9", 5, false}, {"senseLeft", "-1", 6, false},
          {"senseFwd2", "8", 13, false}, {"stickMode", "3", 9, false}, {"ledR", "128", 2, false},
          {"ledR", "127", 2, true}}},
        {"zorv-quillet", {{"ledR", "32", 2, false}, {"ledG", "-1", 3, false}, {"ledR", "31", 2, true}}},
    };
    for (const auto &[device, cases] : models) {
        auto rig = rigFor(device, device == std::string("zorv-hollin") ? "std" : "rh");
        rig->open();
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("odd"));
        const QString file = QDir(rig->page()->state().presetFolder).filePath("odd");
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray original = saved.readAll();
        saved.close();
        rig->choose("channelDropdown", "2");
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(device) + " " + c.name + " " + c.value);
            writeFile(file, original);
            editPreset(file, {{c.name, c.value}});
            rig->forget();
            rig->doubleClickFile(0);
            if (c.taken) {
                EXPECT_TRUE(rig->writes().contains(offsetWrite(1, c.offset, QByteArray(c.value).toInt())));
                EXPECT_EQ(rig->label("ledRValue"), c.value);
            } else {
                EXPECT_FALSE(writesTo(rig->writes(), registerOf(1, c.offset)));
            }
            EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
            EXPECT_FALSE(rig->busy());
        }
    }
}

// A preset the screen saved from a device holding values off its lists loads again: the keys and
// the values in range are written, the others are not, and the status says which the load left
// out (the Quillet's load writes no mode).
TEST_F(PresetSaveLoadDelete, APresetSavedFromValuesOffTheListsLoads)
{
    struct Case {
        const char *device;
        QList<std::pair<int, int>> values;  // parameter offset, value
        const char *leftOut;
    };
    const Case cases[] = {
        {"zorv-hollin", {{0, 255}, {5, 9}},
         "Mode (mode, line 57) holds 255, it takes 0 to 3; Fwd Sensitivity (senseFwd, line 62) holds 9, it takes 0 to 8"},
        {"zorv-quillet", {{0, 255}, {2, 200}}, "LED Color R (ledR, line 39) holds 200, it takes 0 to 31"},
    };
    for (const auto &[device, values, leftOut] : cases) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device, device == std::string("zorv-hollin") ? "std" : "rh");
        rig->firmware->setKey(0, 0, 97, 0, 0);
        for (const auto &[offset, value] : values)
            rig->firmware->registers.insert(rig->firmware->paramRegister(0, offset), value);
        rig->open();
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("own"));
        rig->choose("channelDropdown", "2");
        rig->forget();
        rig->doubleClickFile(0);
        EXPECT_EQ(rig->lastStatus(), text().presetLoaded
                                         + " Left as the device holds them, as the file's values are not ones they take: "
                                         + leftOut + ".");
        const QBL writes = rig->writes();
        EXPECT_TRUE(writes.contains("110097;")) << writes.join(' ').toStdString();  // the first key, "a"
        for (const auto &[offset, value] : values)
            EXPECT_FALSE(writesTo(writes, registerOf(1, offset))) << offset;
        EXPECT_TRUE(writesTo(writes, registerOf(1, 4)));  // blue
        EXPECT_FALSE(rig->busy());
    }
}

}  // namespace
