// Preset files through the ten screens against their models' emulated firmware: the forms of a
// first-generation file that load, the files the screens save from odd device values, the reasons
// a file is refused, and what a file that cannot be saved or deleted says.
#include "preset_files_fixture.h"
#include "device/models/model_catalogue.h"
#include "support/fullFileSystem.h"
#include "support/languageScope.h"
#include "support/readOnlyFolder.h"
#include "support/testFiles.h"
#include "support/modelRegisters.h"

#include "common/const/keyCodeTables.h"
#include "common/func/appLogger.h"
#include "common/func/webAccess.h"
#include "device/core/first_generation_preset_file.h"
#include "device/core/preset_folder.h"
#include "device/core/rp2354_preset_image.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// The rows of a first-generation file go by their place: a three-digit key row whatever its name,
// a four-digit one while its name is a key name of the model, the parameters from the first line
// that names none; a parameter row may be its bare value.
TEST_F(FirstGenerationPresetFiles, TheFormsTheModelsLoadThroughTheScreen)
{
    struct Case {
        const char *what;
        const char *device;
        std::function<void(QStringList &)> edit;
        int keysWritten;               // the first keys of the list written "b" (or "c"); the others keep "a"
        QList<int> keysC;              // keys (by index) written "c"
        QList<std::pair<const char *, int>> stored;  // parameters the load wrote and stored
    };
    auto named = [](int line, const char *text) { return [=](QStringList &l) { setLine(l, line, text); }; };
    auto bare = [](const char *param, int value) {
        return [=](QStringList &l) { setLine(l, lineOfParam(l, param), QString::number(value)); };
    };
    auto both = [](std::function<void(QStringList &)> a, std::function<void(QStringList &)> b) {
        return [=](QStringList &l) {
            a(l);
            b(l);
        };
    };
    // Keys stop after `keys` rows: the parameter rows follow at once.
    auto stopAfter = [](const char *device, int keys) {
        return [=](QStringList &l) { l.erase(l.begin() + 1 + keys, l.begin() + 1 + layoutOf(device).keyNames.size()); };
    };
    const Case cases[] = {
        {"Corvel: row 2 named X, a bare mouse speed", "zorv-corvel",
         both(named(3, "X :_ c"), bare("mouseVel", 61)), 22, {1}, {{"mouseVel", 61}, {"senseFwd", 0}}},
        {"Varrin: the row of Up2 named Fwd, a bare Fwd2 sensitivity", "zorv-varrin",
         both(named(43, "Fwd :_ c"), bare("senseFwd2", 3)), 44, {41}, {{"senseFwd2", 3}, {"mouseVel", 0}}},
        {"Pellin: row 3 named Z, line 7 a bare scroll speed", "zorv-pellin",
         both(named(4, "Z :_ c"), bare("wheelVel", 3)), 5, {2}, {}},
        {"Hollin: the row of key 1 named 2, a bare red", "zorv-hollin",
         both(named(2, "2 :_ c"), bare("ledR", 100)), 55, {0}, {{"ledR", 100}, {"ledG", 0}, {"mode", 0}}},
        {"Hollin: key rows stop after ten keys", "zorv-hollin",
         both(stopAfter("zorv-hollin", 10), [](QStringList &l) { setLine(l, lineOfParam(l, "mode"), "mode :_ 1"); }),
         10, {}, {{"mode", 1}, {"ledB", 0}}},
        {"Quillet: 57 lines, key rows stop after 28 keys", "zorv-quillet",
         both(stopAfter("zorv-quillet", 28), [](QStringList &l) { setLine(l, 30, "mode :_ 1"); }), 28, {},
         {{"ledR", 0}, {"ledB", 0}}},
        {"Quillet: a bare green", "zorv-quillet", bare("ledG", 20), 35, {}, {{"ledG", 20}}},
        {"Nembra: row 3 named P2, key rows stop after five keys, a bare blue", "zorv-nembra",
         both(both(named(3, "P2 :_ c"), stopAfter("zorv-nembra", 5)), bare("ledB", 17)), 5, {1}, {{"ledB", 17}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString device = QString::fromLatin1(c.device);
        QStringList lines = plainPreset(device);
        c.edit(lines);
        if (device == QLatin1String("zorv-quillet") && c.keysWritten == 28) {
            ASSERT_EQ(lines.size(), 57);
            ASSERT_EQ(lines.at(29), "mode :_ 1");
        }
        auto rig = openedWith(device, lines.join('\n').toUtf8());
        // The keys' shared map starts from the device's: "a" everywhere.
        rig->forget();
        rig->doubleClickFile(0);
        EXPECT_EQ(rig->lastStatus(), text().presetLoaded);
        EXPECT_EQ(rig->writes().value(0), "00990;");
        const int keys = rig->firmware->keyCount();
        for (int key = 0; key < keys; ++key) {
            const int expected = key >= c.keysWritten ? codeA : c.keysC.contains(key) ? codeC : codeB;
            EXPECT_EQ(keyCode(*rig, key), expected) << "key " << key;
            const QString name = layoutOf(device).keyNames.at(key);
            EXPECT_EQ(rig->page()->state().keys.value(name), expected == codeA ? "a" : expected == codeC ? "c" : "b")
                << name.toStdString();
        }
        for (const auto &[param, value] : c.stored)
            EXPECT_EQ(rig->page()->state().params.value(param), value) << param;
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
        EXPECT_FALSE(rig->busy());
    }
}

// A key row of modifiers alone, as a screen saved a key the device held so, is that key: code 0
// with its modifiers reaches the device, the screen shows it as a read again shows it, the load
// leaves nothing out, and Save writes the rows as they came.
TEST_F(FirstGenerationPresetFiles, ARowOfModifiersAloneLoadsAsItsKey)
{
    const std::pair<int, QString> modifiersAlone[] = {{3, "L-Ctrl + "}, {7, "L-Shift + L-Ctrl + "}};
    for (const char *model : {"zorv-corvel", "zorv-hollin"}) {
        SCOPED_TRACE(model);
        const QString device = QString::fromLatin1(model);
        const FirstGenerationPresetLayout &layout = layoutOf(device);
        const ModelDescription &d = *modelDescription(device);
        const auto codeOf = [&d](const char *label) {
            return keyCodesOf(d.keySet).value(keyNamesForLayout(d.keySet, startLayout)->indexOf(label));
        };
        QStringList lines = plainPreset(device);
        for (const auto &[key, keyString] : modifiersAlone)
            setLine(lines, 2 + key, layout.keyNames.at(key) + " :_ " + keyString);
        auto rig = openedWith(device, lines.join('\n').toUtf8());
        rig->forget();
        const qsizetype logged = AppLogger::logs().size();
        rig->doubleClickFile(0);

        EXPECT_EQ(rig->lastStatus(), text().presetLoaded);
        EXPECT_TRUE(AppLogger::logs().mid(logged).filter("Preset file loaded in part").isEmpty());
        const auto expectKeys = [&] {
            for (int key = 0; key < rig->firmware->keyCount(); ++key) {
                const int inner = key == 3 || key == 7 ? codeOf("L-Ctrl") : 0;
                const int outer = key == 7 ? codeOf("L-Shift") : 0;
                EXPECT_EQ(keyCode(*rig, key), inner ? 0 : codeB) << "key " << key;
                EXPECT_EQ(rig->firmware->value(rig->firmware->keyRegister(0, KeySlot::InnerModifier, key)), inner)
                    << "key " << key;
                EXPECT_EQ(rig->firmware->value(rig->firmware->keyRegister(0, KeySlot::OuterModifier, key)), outer)
                    << "key " << key;
            }
            for (const auto &[key, keyString] : modifiersAlone) {
                const QString name = layout.keyNames.at(key);
                EXPECT_EQ(rig->page()->state().keys.value(name), keyString);
                EXPECT_EQ(rig->keyText(name), name + " : " + keyString);
            }
        };
        expectKeys();
        EXPECT_FALSE(rig->busy());

        rig->choose("channelDropdown", d.unitLabels.first());
        ASSERT_EQ(rig->lastStatus(), text().keyUpdated);
        expectKeys();
        rig->clickFile(0);
        rig->click("saveButton");
        ASSERT_EQ(rig->lastStatus(), text().presetSaved);
        const QStringList saved = QString::fromUtf8(fileContent(QDir(presetFolderOf(device)).filePath("file"))).split('\n');
        for (const auto &[key, keyString] : modifiersAlone)
            EXPECT_EQ(saved.value(1 + key), layout.keyNames.at(key) + " :_ " + keyString);
    }
}

// Values at and beyond every range, as a device may report them; a screen saves them as they are.
const int oddValues[] = {-1, -5, 1000000, 2147483647, 0, 255, -2147483647, 1};

// A preset saved from a device that reports odd values in its parameter registers loads again
// on every model: what is in range is written, the rest stays as the device holds it, and the
// status and the log say so.
TEST_F(FirstGenerationPresetFiles, EveryFileTheScreenSavesLoadsAgain)
{
    for (const char *model : {"zorv-corvel", "zorv-varrin", "zorv-pellin", "zorv-hollin", "zorv-quillet", "zorv-nembra"}) {
        SCOPED_TRACE(model);
        const QString device = QString::fromLatin1(model);
        auto rig = rigFor(device, directionOf(device));
        rig->firmware->setKey(0, 0, codeA, 0, 0);
        int n = 0;
        for (int offset = 0; offset < 100; ++offset) {
            const int reg = rig->firmware->paramRegister(0, offset);
            if (reg != noRegister)
                rig->firmware->registers.insert(reg, oddValues[n++ % std::size(oddValues)]);
        }
        ASSERT_GT(n, 0);
        rig->open();
        ASSERT_TRUE(rig->page()->state().channelRead);
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("odd"));
        ASSERT_EQ(rig->lastStatus(), text().presetSaved);
        const QByteArray saved = fileContent(QDir(presetFolderOf(device)).filePath("odd"));
        EXPECT_TRUE(saved.contains(" :_ -1") || saved.contains(" :_ 2147483647")) << saved.toStdString();
        rig->pickKey("1", "b");
        rig->forget();
        const qsizetype logged = AppLogger::logs().size();
        rig->doubleClickFile(0);
        // The Pellin's load writes no setting: nothing of the device is left out.
        const bool writesSettings = !layoutOf(device).loadWrites.isEmpty();
        const QString leftOut = " Left as the device holds them, as the file's values are not ones they take: ";
        EXPECT_TRUE(rig->statuses.last().startsWith(text().presetLoaded + (writesSettings ? leftOut : QString())))
            << rig->statuses.join('|').toStdString();
        EXPECT_EQ(AppLogger::logs().mid(logged).join('\n').contains("Preset file loaded in part: "), writesSettings);
        EXPECT_EQ(rig->writes().value(0), "00990;");
        EXPECT_EQ(rig->firmware->value(rig->firmware->keyRegister(0, KeySlot::Code, 0)), codeA);
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
        EXPECT_FALSE(rig->busy());
    }
}

using Rp2354PresetFiles = SettingPageFixture;

// An image holds what the device holds, and a load sends only what each setting takes: a channel
// whose registers hold values their settings do not take is not saved (the status and the log say
// which), one at the ends of every setting's values is saved and loads again.
TEST_F(Rp2354PresetFiles, EveryImageTheScreenSavesLoadsAgain)
{
    for (const char *model : {"zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"}) {
        SCOPED_TRACE(model);
        const QString device = QString::fromLatin1(model);
        const QList<PresetParamRow> &rows = presetImageRulesFor(device)->paramRows;
        auto rig = rigFor(device);
        auto setAll = [&](const std::function<int(int)> &value) {
            for (qsizetype i = 0; i < rows.size(); ++i)
                if (const std::optional<int> offset = parameterOffsetOf(device, rows.at(i).name))
                    rig->firmware->registers.insert(rig->firmware->paramRegister(0, *offset), value(int(i)));
        };
        setAll([&](int i) { return oddValues[i % std::size(oddValues)]; });
        rig->open();
        const qsizetype logged = AppLogger::logs().size();
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("odd"));
        // The first setting in the image's order that does not take its value.
        qsizetype odd = 0;
        while (odd < rows.size() && rows.at(odd).takes(oddValues[odd % std::size(oddValues)]))
            ++odd;
        ASSERT_LT(odd, rows.size());
        const QString refused = "Error:The preset was not saved: the device holds "
                                + QString::number(oddValues[odd % std::size(oddValues)]) + " for " + rows.at(odd).name
                                + ", which is not a value it takes (" + presetValuesText(rows.at(odd), AppLocale::en) + ").";
        EXPECT_EQ(rig->lastStatus(), refused);
        EXPECT_TRUE(AppLogger::logs().mid(logged).join('\n').contains("Preset file not saved: ")) << refused.toStdString();
        EXPECT_FALSE(QFile::exists(QDir(presetFolderOf(device)).filePath("odd")));

        // Each setting at one end of its values, the other end on the next one.
        setAll([&](int i) { return i % 2 ? rows.at(i).max : rows.at(i).min; });
        rig->choose("channelDropdown", "2");
        rig->choose("channelDropdown", "1");
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("ends"));
        ASSERT_EQ(rig->lastStatus(), text().presetSaved);
        rig->clickFile(0);
        rig->forget();
        rig->doubleClickFile(0);
        EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), 1);
        EXPECT_TRUE(rig->statuses.contains(text().presetLoaded)) << rig->statuses.join('|').toStdString();
        EXPECT_FALSE(rig->busy());
    }
}

// A register that no control on the model's screen changes is saved as the device holds it, and
// loads again as saved: every device can save, and every file Save writes loads. Each setting the
// screen does not show (every other one the model's image holds) is tried with a value just past
// each narrower range a setting has (3 past the stick's 0 to 2, 9 past a sensitivity's 0 to 8, 128
// past an LED's 0 to 127) and with 255, a register never set. The settings a screen shows take only
// their own values.
TEST_F(Rp2354PresetFiles, ASettingTheScreenDoesNotShowIsSavedAsTheDeviceHoldsIt)
{
    const QStringList leds{"ledR", "ledG", "ledB"};
    const QStringList senses{"senseFwd", "senseLeft", "senseBwd", "senseRight", "senseFwd2"};
    struct Case {
        const char *device;
        QStringList shown;  // the settings the screen has a control for
    };
    const Case cases[] = {
        {"zorv-pellin2", leds},  // no mode, stick or sensitivity
        {"zorv-quillet2", QStringList{"mode"} + leds},  // no stick or sensitivity
        {"zorv-ostrel", QStringList{"mode", "stickMode"} + leds + senses},
        {"zorv-kaddo", QStringList{"mode", "stickMode"} + leds + senses},
    };
    // One value on each channel, so each is read once.
    const int heldValues[] = {3, 9, 128, 255};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const QString device = QString::fromLatin1(c.device);
        const QStringList order = *DeviceRegistry::get(device)->saveParamOrder;
        QStringList unshown;
        for (const QString &name : order)
            if (!c.shown.contains(name))
                unshown.append(name);
        auto rig = rigFor(device);
        auto registerOf = [&](int channel, const QString &name) {
            const std::optional<int> offset = parameterOffsetOf(device, name);
            EXPECT_TRUE(offset) << name.toStdString();
            return rig->firmware->paramRegister(channel, offset.value_or(0));
        };
        for (int channel = 0; channel < int(std::size(heldValues)); ++channel)
            for (const QString &name : order)
                rig->firmware->registers.insert(registerOf(channel, name), unshown.contains(name) ? heldValues[channel] : 1);
        rig->open();
        for (int channel = 0; channel < int(std::size(heldValues)); ++channel) {
            const int held = heldValues[channel];
            SCOPED_TRACE(held);
            if (channel > 0)
                rig->choose("channelDropdown", QString::number(channel + 1));
            const QString name = QStringLiteral("held %1").arg(held);
            rig->click("saveAsButton");
            rig->answerText(name);
            ASSERT_EQ(rig->lastStatus(), text().presetSaved);
            const QList<QByteArray> lines = fileContent(QDir(presetFolderOf(device)).filePath(name)).split('\n');
            ASSERT_EQ(lines.size(), 451);
            for (qsizetype i = 0; i < order.size(); ++i)
                EXPECT_EQ(lines.at(1 + i), QByteArray::number(unshown.contains(order.at(i)) ? held : 1))
                    << order.at(i).toStdString();
        }

        // Each file loads as saved, in turn onto the last channel, which holds the values of the one
        // before.
        const int last = int(std::size(heldValues)) - 1;
        for (const int held : heldValues) {
            SCOPED_TRACE(held);
            const int file = int(rig->page()->state().fileList.indexOf(QStringLiteral("held %1").arg(held)));
            ASSERT_GE(file, 0);
            const int applied = rig->firmware.rp2354().presetsApplied();
            rig->clickFile(file);
            rig->forget();
            rig->doubleClickFile(file);
            EXPECT_EQ(rig->statuses, QStringList{text().presetLoaded});
            EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), applied + 1);
            for (const QString &name : unshown)
                EXPECT_EQ(rig->firmware->value(registerOf(last, name)), held) << name.toStdString();
            EXPECT_FALSE(rig->busy());
        }
    }
}

// A refusal's text for the language in use.
struct RefusalTexts {
    QString english;
    QString japanese;
};

// Each refused file says why in the user's language and logs it once, in English; nothing reaches
// the device.
class PresetRefusals : public FirstGenerationPresetFiles {
protected:
    template <typename Rig>
    void expectRefused(Rig &rig, const QString &file, const RefusalTexts &shown)
    {
        for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
            SCOPED_TRACE(locale == AppLocale::en ? "English" : "Japanese");
            const LanguageScope language(locale);
            const qsizetype logged = AppLogger::logs().size();
            rig.forget();
            rig.doubleClickFile(int(rig.page()->state().fileList.indexOf(file)));
            EXPECT_EQ(rig.statuses, QStringList{locale == AppLocale::en ? shown.english : shown.japanese});
            EXPECT_TRUE(rig.writes().isEmpty()) << rig.writes().join(' ').toStdString();
            for (const QByteArray &command : rig.sent())
                EXPECT_FALSE(command.startsWith("FS:")) << command.toStdString();  // no upload either
            ASSERT_EQ(AppLogger::logs().size(), logged + 1);
            const QString path = QDir(rig.page()->state().presetFolder).filePath(file);
            EXPECT_TRUE(AppLogger::logs().last().endsWith("] Preset file refused: " + path + ": "
                                                          + QString(shown.english).replace('\n', "")))
                << AppLogger::logs().last().toStdString();
            EXPECT_FALSE(rig.busy());
        }
    }
};

TEST_F(PresetRefusals, EachReasonInBothLanguages)
{
    struct Case {
        const char *what;
        const char *device;
        std::function<QByteArray(QStringList)> file;
        RefusalTexts texts;
    };
    auto edited = [](int line, const char *text) {
        return [=](QStringList l) {
            setLine(l, line, QString::fromUtf8(text));
            return l.join('\n').toUtf8();
        };
    };
    const Case cases[] = {
        {"another model's file", "zorv-corvel", [](QStringList l) { l[0] = "zorv-varrin"; return l.join('\n').toUtf8(); },
         {"Error:The preset file is not for this device.", "エラー:このデバイス向けのプリセットファイルではありません。"}},
        {"another model's file, four-digit", "zorv-hollin", [](QStringList l) { l[0] = "zorv-quillet"; return l.join('\n').toUtf8(); },
         {"Error:\nThe preset file is not for this device.", "Error:\nThe preset file is not for this device."}},
        {"a key the layout in use lacks", "zorv-corvel", edited(5, "4 :_ 変換"),
         {"Error:Line 5 of the preset file: key 4 holds \"変換\", which the keyboard layout qwerty does not have.",
          "エラー:プリセットファイルの5行目: キー 4 の「変換」はキーボードレイアウト qwerty にありません。"}},
        {"a value that is no number", "zorv-corvel", edited(24, "mode :_ null"),
         {"Error:Line 24 of the preset file: the value of mode, \"null\", is not a number.",
          "エラー:プリセットファイルの24行目: mode の値「null」が数値ではありません。"}},
        {"bad UTF-8", "zorv-corvel", [](QStringList l) { return l.join('\n').toUtf8().replace("\n3 :_ b", "\n3 :_ \xE9"); },
         {"Error:Line 4 of the preset file is not UTF-8 text.", "エラー:プリセットファイルの4行目がUTF-8のテキストではありません。"}},
        {"over the size limit", "zorv-corvel", [](QStringList l) { return l.join('\n').toUtf8() + QByteArray(20000, ' '); },
         {"Error:The preset file could not be read. It is larger than 16 KiB.",
          "エラー:プリセットファイルを読み込めませんでした。16 KiB を超えています。"}},
        {"a key row without its separator", "zorv-corvel", edited(3, "2 : b"),
         {"Error:Line 3 of the preset file is no key row \"2 :_ key\".",
          "エラー:プリセットファイルの3行目がキーの行「2 :_ キー」ではありません。"}},
        // Named by the line the file ends at, the last one the user finds in it.
        {"a file ending inside its key rows", "zorv-hollin", [](QStringList l) { return l.mid(0, 20).join('\n').toUtf8(); },
         {"Error:\nThe preset file ends at line 20, before the row of key 18.",
          "エラー:\nプリセットファイルが20行目で終わり、キー 18 の行がありません。"}},
        {"a file ending inside its key rows, three-digit", "zorv-corvel",
         [](QStringList l) { return l.mid(0, 12).join('\n').toUtf8(); },
         {"Error:The preset file ends at line 12, before the row of key 12.",
          "エラー:プリセットファイルが12行目で終わり、キー 12 の行がありません。"}},
        {"a parameter row out of place", "zorv-hollin", edited(58, "ledR :_ 1"),
         {"Error:\nLine 58 of the preset file should be the row of led.",
          "エラー:\nプリセットファイルの58行目は led の行である必要があります。"}},
        {"a row after the last parameter", "zorv-corvel", [](QStringList l) { return (l.join('\n') + "\nextra :_ 1").toUtf8(); },
         {"Error:Line 33 of the preset file comes after the last setting.",
          "エラー:プリセットファイルの33行目は最後の設定の後にあります。"}},
    };
    // One screen per model, with a file per case.
    for (const char *model : {"zorv-corvel", "zorv-hollin"}) {
        const QString device = QString::fromLatin1(model);
        QList<std::pair<QString, QByteArray>> files{{"gone", plainPreset(device).join('\n').toUtf8()}};
        for (qsizetype i = 0; i < std::ssize(cases); ++i)
            if (device == QLatin1String(cases[i].device))
                files.append({QStringLiteral("case%1").arg(i, 2, 10, QLatin1Char('0')), cases[i].file(plainPreset(device))});
        auto rig = openedWith(device, files);
        for (qsizetype i = 0; i < std::ssize(cases); ++i) {
            if (device != QLatin1String(cases[i].device))
                continue;
            SCOPED_TRACE(cases[i].what);
            expectRefused(*rig, QStringLiteral("case%1").arg(i, 2, 10, QLatin1Char('0')), cases[i].texts);
        }
        if (device == QLatin1String("zorv-hollin")) {
            // A file that went since the list was read.
            ASSERT_TRUE(QFile::remove(QDir(rig->page()->state().presetFolder).filePath("gone")));
            expectRefused(*rig, "gone",
                          {"Error:\nThe preset file could not be read. It does not exist.",
                           "エラー:\nプリセットファイルを読み込めませんでした。ファイルが見つかりません。"});
        }
    }
}

// The image check of the RP2354 screens says its reasons the same way.
TEST_F(PresetRefusals, TheImageCheckSaysWhy)
{
    auto rig = std::make_unique<SettingsScreenRig>(ports(), "zorv-pellin2", "std", "COM40");
    rig->open();
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("good"));
    const QString folder = rig->page()->state().presetFolder;
    const QList<QByteArray> good = fileContent(QDir(folder).filePath("good")).split('\n');
    ASSERT_EQ(good.size(), 451);
    auto edited = [&good](int line, const QByteArray &text) {
        QList<QByteArray> lines = good;
        lines[line - 1] = text;
        return lines.join('\n');
    };
    ASSERT_EQ(good.at(51), "0");  // key "1" unassigned
    ASSERT_TRUE(putFile(QDir(folder).filePath("short"), good.mid(0, 450).join('\n')));
    ASSERT_TRUE(putFile(QDir(folder).filePath("word"), edited(10, "x1")));
    // Values the device would take as they stand and the screen could not show: each setting's and
    // key's range is checked before anything is sent.
    ASSERT_TRUE(putFile(QDir(folder).filePath("red"), edited(4, "-5")));
    ASSERT_TRUE(putFile(QDir(folder).filePath("code"), edited(52, "99999")));
    // A code that the layout the device holds names no key for: the device would hold it, and the
    // screen show the key unassigned.
    ASSERT_TRUE(putFile(QDir(folder).filePath("nameless"), edited(52, "4")));
    ASSERT_TRUE(putFile(QDir(folder).filePath("other"), "zorv-kaddo\n" + good.mid(1).join('\n')));
    ASSERT_TRUE(putFile(QDir(folder).filePath("empty"), QByteArray()));
    // The values an Fn flag and a modifier may hold, as the message names them.
    ASSERT_TRUE(putFile(QDir(folder).filePath("flag"), edited(352, "2")));
    {
        QList<QByteArray> lines = good;
        lines[51] = "99";
        lines[151] = "300";
        ASSERT_TRUE(putFile(QDir(folder).filePath("modifier"), lines.join('\n')));
    }
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("relist"));
    expectRefused(*rig, "short",
                  {"Error:The preset file has 450 lines; a preset has 451.",
                   "エラー:プリセットファイルは450行です。プリセットは451行です。"});
    expectRefused(*rig, "word",
                  {"Error:Line 10 of the preset file is not a number: \"x1\".",
                   "エラー:プリセットファイルの10行目「x1」が数値ではありません。"});
    expectRefused(*rig, "other",
                  {"Error:The preset file is not for this device.", "エラー:このデバイス向けのプリセットファイルではありません。"});
    expectRefused(*rig, "empty", {"Error:The preset file is empty.", "エラー:プリセットファイルが空です。"});
    expectRefused(*rig, "flag",
                  {"Error:Line 352 of the preset file: the Fn flag of key 1 is 2; it is 1 for a function key, or 255 or "
                   "0 for none.",
                   "エラー:プリセットファイルの352行目: キー 1 のFnフラグが 2 です。ファンクションキーは 1、それ以外は "
                   "255 か 0 である必要があります。"});
    expectRefused(*rig, "modifier",
                  {"Error:Line 152 of the preset file: a modifier of key 1 is 300; it is a key code, or 255 or 0 for "
                   "none.",
                   "エラー:プリセットファイルの152行目: キー 1 の修飾キーが 300 です。キーコードか、なしを表す 255 か 0 "
                   "である必要があります。"});
    expectRefused(*rig, "red",
                  {"Error:Line 4 of the preset file: the value of ledR, -5, is not one it takes (0 to 127).",
                   "エラー:プリセットファイルの4行目: ledR の値 -5 は取れない値です(0～127)。"});
    expectRefused(*rig, "code",
                  {"Error:Line 52 of the preset file: key 1 holds 99999, which is no key code.",
                   "エラー:プリセットファイルの52行目: キー 1 の値 99999 はキーコードではありません。"});
    expectRefused(*rig, "nameless",
                  {"Error:Line 52 of the preset file: key 1 holds 4, a code that no key of the keyboard layout qwerty "
                   "has.",
                   "エラー:プリセットファイルの52行目: キー 1 の値 4 は、キーボードレイアウト qwerty のどのキーにもないコード"
                   "です。"});
    EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), 0);
}

// A preset that cannot be saved or deleted says that the file could not be, and why, on both
// kinds of screen: a full disk, a folder that takes no change, a name too long, a file gone.
class PresetFileErrors : public FirstGenerationPresetFiles {
protected:
    template <typename Rig>
    void expectFileErrors(Rig &rig)
    {
        const QString folder = rig.page()->state().presetFolder;
        rig.click("saveAsButton");
        rig.answerText(QStringLiteral("kept"));
        ASSERT_EQ(rig.lastStatus(), text().presetSaved);
        rig.clickFile(0);

        rig.forget();
        rig.click("saveAsButton");
        rig.answerText(QString(300, QLatin1Char('n')));
        EXPECT_EQ(rig.statuses, QStringList{"Error:The file could not be saved. Its name is too long."});
        {
            const ReadOnlyFolder readOnly(folder);
            if (readOnly.holds()) {
                const QString denied = QStringLiteral("Permission was denied.");
                rig.forget();
                rig.click("saveAsButton");
                rig.answerText(QStringLiteral("new"));
                rig.click("deleteButton");
                rig.answerQuestion(true);
                EXPECT_EQ(rig.statuses, (QStringList{"Error:The file could not be saved. " + denied,
                                                     "Error:The file could not be deleted. " + denied}));
                const LanguageScope japanese(AppLocale::ja);
                rig.forget();
                rig.click("saveButton");
                EXPECT_EQ(rig.statuses,
                          QStringList{"エラー:ファイルを保存できませんでした。アクセス権限がありません。"});
            }
        }
        EXPECT_EQ(rig.page()->state().fileList, QStringList{"kept"});
        ASSERT_TRUE(QFile::remove(QDir(folder).filePath("kept")));
        rig.forget();
        rig.click("deleteButton");
        rig.answerQuestion(true);
        EXPECT_EQ(rig.statuses, QStringList{"Error:The file could not be deleted. It does not exist."});
        EXPECT_TRUE(rig.page()->state().fileList.isEmpty());
        EXPECT_TRUE(rig.writes().isEmpty());

        // A full disk, through a small file system of its own under the preset folders.
        FullFileSystem disk(QDir::cleanPath(QDir(folder).filePath(QStringLiteral("../../preset-disk"))));
        if (!disk.mounted())
            return;
        const QString small = QDir(disk.folder()).filePath(QStringLiteral("files"));
        ASSERT_TRUE(QDir().mkpath(small));
        ASSERT_TRUE(disk.fill());
        rig.forget();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QFile::link(small, folder));
        rig.click("saveAsButton");
        rig.answerText(QStringLiteral("full"));
        EXPECT_EQ(rig.statuses, QStringList{"Error:The file could not be saved. The disk is full."});
        EXPECT_TRUE(QDir(small).entryList(QDir::Files).isEmpty());
        ASSERT_TRUE(QFile::remove(folder));
    }
};

TEST_F(PresetFileErrors, OnAFirstGenerationScreen)
{
    auto rig = rigFor("zorv-corvel");
    rig->open();
    expectFileErrors(*rig);
}

TEST_F(PresetFileErrors, OnAnRp2354Screen)
{
    auto rig = std::make_unique<SettingsScreenRig>(ports(), "zorv-pellin2", "std", "COM41");
    rig->open();
    expectFileErrors(*rig);
}

}  // namespace
