#pragma once

// What the preset file tests of the settings screens share: files of a first-generation model in
// their every row, lines edited by number, the language switched for a while, and a screen opened
// on a device that holds "a" on every key with the files placed in its preset folder.
#include "setting_page_fixture.h"

#include "support/languageScope.h"
#include "support/testFiles.h"

#include "common/func/webAccess.h"
#include "device/core/first_generation_preset_file.h"
#include "device/core/preset_folder.h"
#include "device/models/model_catalogue.h"
#include "i18n/localeSettings.h"

#include <QDir>

#include <memory>

inline constexpr int codeA = 97;  // what every key holds on the device before a load
inline constexpr int codeB = 98;  // what the files give most keys
inline constexpr int codeC = 99;  // what the files give the key a case is about

inline const FirstGenerationPresetLayout &layoutOf(const QString &device) { return *presetLayoutFor(device); }

inline QString presetFolderOf(const QString &device) { return presetFolderPath(getCurrentFolder(), device); }

// A file of the model in its every row: each key "b", each parameter the lowest value it takes.
inline QStringList plainPreset(const QString &device)
{
    const FirstGenerationPresetLayout &layout = layoutOf(device);
    QStringList lines{device};
    for (const QString &key : layout.keyNames)
        lines.append(key + " :_ b");
    for (const PresetParamRow &row : layout.paramRows)
        lines.append(row.name + " :_ " + QString::number(row.values.value(0, row.min)));
    return lines;
}

inline int lineOfParam(const QStringList &lines, const QString &name)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).startsWith(name + " :_ "))
            return int(i) + 1;
    return 0;
}

// Sets the text of a 1-based line.
inline void setLine(QStringList &lines, int line, const QString &text) { lines[line - 1] = text; }

// The Quillet and the Nembra stand right- or left-handed, the others "std" or "flip".
inline QString directionOf(const QString &device)
{
    return device == QLatin1String("zorv-quillet") || device == QLatin1String("zorv-nembra") ? QStringLiteral("rh")
                                                                                             : QStringLiteral("std");
}

class FirstGenerationPresetFiles : public SettingPageFixture {
protected:
    // A screen whose device holds "a" on every key of the shown unit, opened with the file placed.
    std::unique_ptr<SettingsScreenRig> openedWith(const QString &device, const QByteArray &file)
    {
        return openedWith(device, {{QStringLiteral("file"), file}});
    }
    // The same with files of the given names.
    std::unique_ptr<SettingsScreenRig> openedWith(const QString &device, const QList<std::pair<QString, QByteArray>> &files)
    {
        auto rig = rigFor(device, directionOf(device));
        for (int key = 0; key < rig->firmware->keyCount(); ++key)
            rig->firmware->setKey(0, key, codeA, 0, 0);
        EXPECT_TRUE(QDir().mkpath(presetFolderOf(device)));
        for (const auto &[name, bytes] : files)
            EXPECT_TRUE(putFile(QDir(presetFolderOf(device)).filePath(name), bytes));
        rig->open();
        EXPECT_TRUE(rig->page()->state().channelRead);
        return rig;
    }
    static int keyCode(const SettingsScreenRig &rig, int key)
    {
        return rig.firmware->value(rig.firmware->keyRegister(0, KeySlot::Code, key));
    }
};

