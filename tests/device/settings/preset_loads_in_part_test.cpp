// Preset loads that the device takes in part, through the screens against their models' emulated
// firmware: a load whose write fails or whose device goes away says how far it came (what the
// device now holds), and keeps that message its full time over a failed read-back; a file with
// values its settings do not take loads the rest and says what it left out. An RP2354, a
// three-digit and a four-digit model.
#include "preset_files_fixture.h"
#include "support/waitUntil.h"

#include "common/func/appLogger.h"
#include "common/const/keyCodeTables.h"
#include "common/func/timeSource.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const QString writeError = QStringLiteral("Fail to write, Please retry.");

// The log's line of the load of the file, if it was logged: "[time] <head>: <path>: <text>".
bool logged(qsizetype from, const QString &head, const QString &path, const QString &text)
{
    const QStringList lines = AppLogger::logs().mid(from);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QString &l) { return l.endsWith("] " + head + ": " + path + ": " + text); });
}

// The register writes the device stored from the given one on.
QList<int> addressesWritten(const SettingsScreenRig &rig, qsizetype from)
{
    QList<int> addresses;
    for (const CellWrite &w : rig.firmware->writes().mid(from))
        addresses.append(w.address);
    return addresses;
}

// The register of a setting of the first unit, by the offset its description's row gives.
int paramRegisterOf(const SettingsScreenRig &rig, const QString &device, const QString &param)
{
    const ModelSetting *row = modelDescription(device)->setting(param);
    return row ? rig.firmware->paramRegister(0, row->reg) : -1;
}

class PresetLoadsInPart : public FirstGenerationPresetFiles {
protected:
    QString filePath(const QString &device) const { return QDir(presetFolderOf(device)).filePath("file"); }
};

// The code of a key label of the model's key set.
int codeOf(const QString &device, const QString &label)
{
    const KeySet set = modelDescription(device)->keySet;
    return keyCodesOf(set).value(keyNamesForLayout(set, startLayout)->indexOf(label), -1);
}

// A first-generation load stops at the first write that fails, the device's going away included,
// and says which keys and settings the device now holds: of the key whose write failed, in any of
// its registers, every write was sent; a setting is named by the screen's words for it. A failed
// key is read back; when that read fails too, its error comes only once the load's message has had
// its time. A row of modifiers alone before the stop is written as the key it is: code 0 with the
// modifier, which the screen shows as it was read.
TEST_F(PresetLoadsInPart, AFirstGenerationLoadThatStopsSaysHowFarItCame)
{
    enum class Stop { KeyFails, UnpluggedAtKey, SettingFails };
    struct Case {
        const char *device;
        Stop stop;
        int key = 0;                        // the key (by index) whose write fails
        KeySlot slot = KeySlot::Code;       // in this register
        const char *setting = "";           // or the setting
        const char *label = "";             // the screen's words for it
        int modifiersAlone = -1;            // a key (by index) whose row holds "L-Ctrl + "
    };
    const Case cases[] = {
        {"zorv-varrin", Stop::KeyFails, 10},
        {"zorv-varrin", Stop::KeyFails, 10, KeySlot::InnerModifier},
        {"zorv-varrin", Stop::KeyFails, 10, KeySlot::OuterModifier, "", "", 3},
        {"zorv-varrin", Stop::UnpluggedAtKey, 5},
        {"zorv-varrin", Stop::SettingFails, 0, KeySlot::Code, "senseBwd", "Bwd Sensitivity", 3},
        {"zorv-corvel", Stop::SettingFails, 0, KeySlot::Code, "wheelVel", "Scroll Speed when wheel emulation"},
        {"zorv-hollin", Stop::KeyFails, 10},
        {"zorv-hollin", Stop::KeyFails, 10, KeySlot::OuterModifier},
        {"zorv-hollin", Stop::UnpluggedAtKey, 5},
        {"zorv-hollin", Stop::SettingFails, 0, KeySlot::Code, "mode", "Mode"},
        {"zorv-hollin", Stop::SettingFails, 0, KeySlot::Code, "ledG", "LED Color G"},
    };
    for (const Case &c : cases) {
        const QString device = QString::fromLatin1(c.device);
        SCOPED_TRACE(device.toStdString() + " " + std::to_string(int(c.stop)) + " slot " + std::to_string(int(c.slot))
                     + " " + c.setting);
        const FirstGenerationPresetLayout &layout = layoutOf(device);
        QStringList lines = plainPreset(device);
        if (c.modifiersAlone >= 0)
            setLine(lines, 2 + c.modifiersAlone, layout.keyNames.at(c.modifiersAlone) + " :_ L-Ctrl + ");
        auto rig = openedWith(device, lines.join('\n').toUtf8());
        const int keys = int(layout.keyNames.size());
        const QString key = layout.keyNames.at(c.key);
        const int failingRegister = rig->firmware->keyRegister(0, c.slot, c.key);
        QString howFar;
        if (c.stop == Stop::SettingFails) {
            const QString setting = QString::fromLatin1(c.setting);
            rig->firmware->failRegisterWrites(paramRegisterOf(*rig, device, setting), 5);
            howFar = "its " + QString::number(keys) + " keys and "
                     + QString::number(layout.loadWrites.indexOf(setting)) + " of its "
                     + QString::number(layout.loadWrites.size()) + " settings were written; the write of " + c.label
                     + " (" + setting + ", line " + QString::number(lineOfParam(lines, setting))
                     + ") failed, and nothing after it was sent.";
        } else {
            if (c.stop == Stop::KeyFails)
                rig->firmware->failRegisterWrites(failingRegister, 5);
            else
                rig->device.vanishOnCommand = QByteArray::number(failingRegister) + QByteArray::number(codeB) + ";";
            howFar = QString::number(c.key) + " of its " + QString::number(keys) + " keys were written. All the writes of key "
                     + key + " (line " + QString::number(2 + c.key)
                     + ") were sent and at least one of them failed; nothing after that key was sent.";
        }
        const QString message = writeError + " The device now holds part of the preset: " + howFar;
        rig->forget();
        const qsizetype from = AppLogger::logs().size();
        const qsizetype writesBefore = rig->firmware->writes().size();
        rig->doubleClickFile(0);

        EXPECT_EQ(rig->stepStatus(), message) << rig->statuses.join('|').toStdString();
        EXPECT_TRUE(logged(from, "Preset load stopped", filePath(device), message));
        EXPECT_FALSE(rig->busy());
        // The device holds the rows before the one that failed, every other register of the key
        // whose write failed, and nothing after it.
        const QList<int> written = addressesWritten(*rig, writesBefore);
        const int stoppedKey = c.stop == Stop::SettingFails ? keys : c.key;
        for (int k = 0; k < keys; ++k) {
            const bool sent = k < stoppedKey || (k == c.key && c.stop == Stop::KeyFails && c.slot != KeySlot::Code);
            const int code = k == c.modifiersAlone ? 0 : sent ? codeB : codeA;
            EXPECT_EQ(keyCode(*rig, k), code) << "key " << k;
        }
        if (c.modifiersAlone >= 0) {
            EXPECT_EQ(rig->firmware->value(rig->firmware->keyRegister(0, KeySlot::InnerModifier, c.modifiersAlone)),
                      codeOf(device, "L-Ctrl"));
            EXPECT_EQ(rig->keyText(layout.keyNames.at(c.modifiersAlone)),
                      layout.keyNames.at(c.modifiersAlone) + " : L-Ctrl + ");
        }
        if (c.stop == Stop::SettingFails) {
            for (qsizetype i = 0; i < layout.loadWrites.size(); ++i) {
                const bool before = i < layout.loadWrites.indexOf(QString::fromLatin1(c.setting));
                EXPECT_EQ(written.contains(paramRegisterOf(*rig, device, layout.loadWrites.at(i))), before)
                    << layout.loadWrites.at(i).toStdString();
            }
        } else {
            if (c.stop == Stop::KeyFails) {
                // Three registers, or four with the Fn flag where the model has one.
                for (const KeySlot slot :
                     {KeySlot::Code, KeySlot::InnerModifier, KeySlot::OuterModifier, KeySlot::HighFlag}) {
                    const int reg = rig->firmware->keyRegister(0, slot, c.key);
                    if (reg != noRegister) {
                        EXPECT_EQ(written.contains(reg), slot != c.slot) << "slot " << int(slot);
                    }
                }
            }
            EXPECT_FALSE(written.contains(rig->firmware->keyRegister(0, KeySlot::Code, c.key + 1)));
        }

        if (c.stop == Stop::KeyFails) {
            // Read back: the screen shows what the device holds, the failed key as it came.
            EXPECT_EQ(rig->keyText(layout.keyNames.at(c.key - 1)), layout.keyNames.at(c.key - 1) + " : b");
            EXPECT_EQ(rig->keyText(key), key + (c.slot == KeySlot::Code ? " : a" : " : b"));
        }
        if (c.stop == Stop::UnpluggedAtKey) {
            // The read-back found no device: its error follows the message once that has had its 5 s.
            const qsizetype shown = rig->stepStatusIndex();
            ASSERT_TRUE(waitUntil([&] { return rig->statuses.size() > shown + 1; }));
            EXPECT_EQ(rig->statuses.at(shown + 1), text().readError);
            EXPECT_GE(rig->statusTimes.at(shown + 1) - rig->statusTimes.at(shown), scaledMs(5000) * 9 / 10);
            EXPECT_FALSE(rig->page()->state().channelRead);
        }
    }
}

// The message in Japanese, the log in English.
TEST_F(PresetLoadsInPart, HowFarInJapanese)
{
    const QString device = QStringLiteral("zorv-hollin");
    auto rig = openedWith(device, plainPreset(device).join('\n').toUtf8());
    rig->firmware->failRegisterWrites(rig->firmware->keyRegister(0, KeySlot::Code, 10), 5);
    const LanguageScope japanese(AppLocale::ja);
    const qsizetype from = AppLogger::logs().size();
    rig->forget();
    rig->doubleClickFile(0);
    EXPECT_EQ(rig->stepStatus(), QStringLiteral("書き込みに失敗しました。再度設定してください。デバイスにはプリセットの一部だけが"
                                                "書き込まれています: キー55個のうち10個を書き込みました。キー 11(12行目)は"
                                                "書き込みをすべて送信しましたが、少なくとも1つが失敗したため、このキーより"
                                                "後は送信していません。"));
    EXPECT_TRUE(logged(from, "Preset load stopped", filePath(device),
                       writeError + " The device now holds part of the preset: 10 of its 55 keys were written. All the "
                                    "writes of key 11 (line 12) were sent and at least one of them failed; nothing "
                                    "after that key was sent."));

    // A setting by the screen's words for it.
    rig->firmware->failRegisterWrites(paramRegisterOf(*rig, device, "senseBwd"), 5);
    rig->forget();
    rig->doubleClickFile(0);
    EXPECT_EQ(rig->stepStatus(), QStringLiteral("書き込みに失敗しました。再度設定してください。デバイスにはプリセットの一部だけが"
                                                "書き込まれています: キー55個と、設定10個のうち2個を書き込みました。"
                                                "Bwd 感度(senseBwd、63行目)の書き込みに失敗したため、以降は送信していません。"));
}

// The RP2354 device applies an image whole on "setPreset;" alone: an upload cut by the device's
// going away, or a "setPreset;" that is not sent, leaves its settings as they were, and the
// message says so.
TEST_F(PresetLoadsInPart, AnRp2354LoadThatStopsSaysTheDeviceKeepsItsSettings)
{
    for (const bool unplugged : {true, false}) {
        SCOPED_TRACE(unplugged ? "unplugged during the upload" : "setPreset refused");
        const QString device = QStringLiteral("zorv-pellin2");
        auto rig = rigFor(device);
        rig->open();
        QFile::remove(QDir(rig->page()->state().presetFolder).filePath(QStringLiteral("file")));  // the last case's
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("file"));
        ASSERT_EQ(rig->lastStatus(), text().presetSaved);
        rig->clickFile(0);
        const int keyRegister = rig->firmware->keyRegister(0, KeySlot::Code, 0);
        rig->firmware->registers.insert(keyRegister, codeC);
        if (unplugged)
            rig->device.vanishOnCommand = "FS:DATA:";
        else
            rig->firmware->failWrites("setPreset;", 5);
        rig->forget();
        const qsizetype from = AppLogger::logs().size();
        rig->doubleClickFile(0);
        const QString message = writeError + " The device keeps its settings: the preset was not applied.";
        EXPECT_EQ(rig->lastStatus(), message);
        EXPECT_TRUE(logged(from, "Preset load stopped", QDir(rig->page()->state().presetFolder).filePath("file"), message));
        EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), 0);
        EXPECT_EQ(rig->firmware->value(keyRegister), codeC);
        EXPECT_FALSE(rig->busy());
    }
}

// A file whose values some settings do not take loads the keys and the other settings and says,
// in the status line and the log, which rows it left out and why; a file that ends before some
// settings' rows says where it ends.
TEST_F(PresetLoadsInPart, APartlyAcceptedFileSaysWhatItLeftOut)
{
    struct Case {
        const char *device;
        QList<std::pair<const char *, const char *>> rows;  // a setting's row set to a value
        int lines = 0;                                      // the file cut after this many lines; 0: whole
        QStringList leftOut;                                // settings neither written nor told as written
        const char *told;                                   // what follows "Preset file loaded. "
    };
    const Case cases[] = {
        {"zorv-varrin", {{"senseFwd", "12"}, {"mode", "9"}}, 0, {"senseFwd", "mode"},
         "Left as the device holds them, as the file's values are not ones they take: Mode (mode, line 46) holds 9, it "
         "takes 0 to 3; Fwd Sensitivity (senseFwd, line 47) holds 12, it takes 0 to 8."},
        {"zorv-varrin", {{"mode", "9"}}, 47,
         {"mode", "senseLeft", "senseBwd", "senseRight", "stickMode", "wheelVel", "rotation", "mouseVel", "senseFwd2"},
         "Left as the device holds them, as the file's values are not ones they take: Mode (mode, line 46) holds 9, it "
         "takes 0 to 3. The file ends at line 47, before the row of Left Sensitivity (senseLeft): the settings from there "
         "on stay as the device holds them."},
        {"zorv-hollin", {{"senseFwd", "12"}, {"mode", "9"}, {"ledR", "200"}}, 0, {"senseFwd", "mode", "ledR"},
         "Left as the device holds them, as the file's values are not ones they take: Mode (mode, line 57) holds 9, it "
         "takes 0 to 3; LED Color R (ledR, line 59) holds 200, it takes 0 to 127; Fwd Sensitivity (senseFwd, line 62) "
         "holds 12, it takes 0 to 8."},
    };
    for (const Case &c : cases) {
        const QString device = QString::fromLatin1(c.device);
        SCOPED_TRACE(device.toStdString() + " " + std::to_string(c.lines));
        const FirstGenerationPresetLayout &layout = layoutOf(device);
        QStringList lines = plainPreset(device);
        for (const auto &[param, value] : c.rows)
            setLine(lines, lineOfParam(lines, param), QString::fromLatin1(param) + " :_ " + value);
        if (c.lines)
            lines = lines.mid(0, c.lines);
        auto rig = openedWith(device, lines.join('\n').toUtf8());
        rig->forget();
        const qsizetype from = AppLogger::logs().size();
        const qsizetype writesBefore = rig->firmware->writes().size();
        rig->doubleClickFile(0);
        const QString message = text().presetLoaded + " " + c.told;
        EXPECT_EQ(rig->lastStatus(), message);
        EXPECT_TRUE(logged(from, "Preset file loaded in part", filePath(device), message));
        const QList<int> written = addressesWritten(*rig, writesBefore);
        for (const QString &param : layout.loadWrites)
            EXPECT_EQ(written.contains(paramRegisterOf(*rig, device, param)), !c.leftOut.contains(param))
                << param.toStdString();
        for (int k = 0; k < rig->firmware->keyCount(); ++k)
            EXPECT_EQ(keyCode(*rig, k), codeB) << "key " << k;
        EXPECT_FALSE(rig->busy());
    }

    // In Japanese.
    const QString device = QStringLiteral("zorv-hollin");
    QStringList lines = plainPreset(device);
    setLine(lines, lineOfParam(lines, "ledR"), "ledR :_ 200");
    auto rig = openedWith(device, lines.join('\n').toUtf8());
    const LanguageScope japanese(AppLocale::ja);
    rig->forget();
    rig->doubleClickFile(0);
    EXPECT_EQ(rig->lastStatus(), QStringLiteral("プリセットを読み込みました。ファイルの値が取れない値のため、次の設定は"
                                                "デバイスの値のままです: LED色 R(ledR、59行目)の値 200(取れる値は0～127)。"));
}

}  // namespace
