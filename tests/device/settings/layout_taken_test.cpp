// Every key code the screen sends is worked out under the keyboard layout the device holds. A
// layout the device took is its layout from then on, also while the reload after it failed: the
// keys on show take the names the device gives their codes, the drop-down shows it, and a key
// picked or a text preset loaded reaches the device under it. Where the device did not say which
// layout it holds, key writes and text presets are refused with their reason and nothing is sent.
// Driven as a user would against the emulated firmware of a three-digit, a four-digit and an
// RP2354 model.
#include "read_rig.h"
#include "support/firstGenerationPresets.h"
#include "support/keyLabels.h"
#include "support/languageScope.h"

#include "common/func/appLogger.h"
#include "device/core/first_generation_preset_file.h"
#include "device/core/preset_load_report.h"
#include "i18n/layoutTexts.h"

#include <QDir>

#include <utility>

// A namespace of its own: the test files of a folder are compiled together.
namespace layoutTaken {

const char *const models[] = {"zorv-varrin", "zorv-hollin", "zorv-kaddo"};

constexpr int azerty = 2;
constexpr int keyA = 97;  // "a" under qwerty, "q" under azerty
const QString pickedKey = QStringLiteral("L-Alt + z");
const QString presetKey = QStringLiteral("L-Ctrl + a");
const QString presetName = QStringLiteral("ctrl-a");

// How the reload after the layout write fails, once the device has answered its layout: the device
// gone as the dump is asked for, or its dump too late.
enum class Failure { UnpluggedAtDump, LateDump };
const Failure failures[] = {Failure::UnpluggedAtDump, Failure::LateDump};
const char *nameOf(Failure f) { return f == Failure::UnpluggedAtDump ? "unplugged at the dump" : "late dump"; }

// The code a model's screen gives a key name under a layout (-1 for a name the layout lacks).
int codeOf(const QString &model, int layout, const QString &name)
{
    const KeySet set = modelDescription(model)->keySet;
    const qsizetype at = keyNamesForLayout(set, layout)->indexOf(name);
    return at >= 0 ? keyCodesOf(set).value(at, -1) : -1;
}

class LayoutTaken : public ReadRigFixture {
protected:
    static void arm(ReadRig &r, const QString &model, Failure f)
    {
        if (f == Failure::UnpluggedAtDump)
            r.rig->device.vanishOnCommand = modelDescription(model)->plan->dumpRequest(0).toLatin1();
        else
            r.dump->delayMs = 5000;
    }
    static void heal(ReadRig &r, Failure f)
    {
        if (f == Failure::UnpluggedAtDump) {
            r.rig->device.vanishOnCommand.clear();
            r.rig->device.plugIn();
        } else {
            r.dump->delayMs = 0;
        }
    }
    // The key code and inner modifier the device holds for the first key of the first unit.
    static std::pair<int, int> firstKeyCodes(const ReadRig &r)
    {
        const ChannelProtocolFirmware &fw = *r.rig->firmware;
        return {fw.value(fw.keyRegister(0, KeySlot::Code, 0)), fw.value(fw.keyRegister(0, KeySlot::InnerModifier, 0))};
    }
    static std::pair<int, int> codesOf(const QString &model, int layout, const QString &modifier, const QString &key)
    {
        return {codeOf(model, layout, key), codeOf(model, layout, modifier)};
    }
    // A screen whose first load read the device: "a" on the first key, in qwerty; a first-generation
    // model's preset folder holds a text preset that gives the first key "L-Ctrl + a".
    ReadRig openedWithPreset(const QString &model)
    {
        resetFirstGenerationMaps();
        if (presetLayoutFor(model)) {
            EXPECT_TRUE(placeFirstGenerationPreset(model, presetName, {{firstKey(model), presetKey}}));
        }
        ReadRig r = rigOf(model);
        r.setFirstKey(keyA, 0, 0);
        r.rig->open();
        EXPECT_EQ(shownKey(r, model), firstKey(model) + " : a");
        return r;
    }
    static void loadPreset(ReadRig &r)
    {
        const qsizetype row = r.rig->page()->state().fileList.indexOf(presetName);
        ASSERT_GE(row, 0);
        r.rig->clickFile(int(row));
        r.rig->doubleClickFile(int(row));
    }
    // Save as refused, saying why, before a name is asked.
    static void expectSaveRefused(ReadRig &r)
    {
        r.rig->click(QStringLiteral("saveAsButton"));
        EXPECT_EQ(r.rig->stepStatus(), presetUnreadSaveText());
        EXPECT_EQ(r.rig->shown(QStringLiteral("dialogTextField")), nullptr);
    }
};

// azerty chosen, the device takes it and the reload fails: the screen names its keys as the device
// now does and sends what is picked, or what a text preset holds, in azerty's codes; Save stays
// refused until a reload reads the unit whole, which shows what was sent as it was chosen.
TEST_F(LayoutTaken, ALayoutTheDeviceTookNamesWhatIsSentWhileTheReloadFails)
{
    ASSERT_NE(codeOf(QStringLiteral("zorv-hollin"), 0, QStringLiteral("z")),
              codeOf(QStringLiteral("zorv-hollin"), azerty, QStringLiteral("z")));
    for (const char *m : models) {
        const QString model = QString::fromLatin1(m);
        const ModelDescription &d = *modelDescription(model);
        const QString first = firstKey(model);
        for (const Failure failure : failures) {
            SCOPED_TRACE(std::string(m) + ", " + nameOf(failure));
            ReadRig r = openedWithPreset(model);

            arm(r, model, failure);
            r.rig->choose(QStringLiteral("keyboardDropdown"), QStringLiteral("azerty"));
            r.rig->settle();
            ASSERT_EQ(r.registers->value(d.write(QStringLiteral("keyboard"))->reg), azerty);  // the device took it
            ASSERT_EQ(r.rig->lastStatus(), text().readError);
            EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")), QStringLiteral("azerty"));
            EXPECT_EQ(shownKey(r, model), first + " : " + keyLabel(model, azerty, keyA));
            heal(r, failure);

            r.rig->pickKey(first, pickedKey);
            EXPECT_EQ(firstKeyCodes(r), codesOf(model, azerty, QStringLiteral("L-Alt"), QStringLiteral("z")));
            EXPECT_EQ(shownKey(r, model), first + " : " + pickedKey);
            EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")), QStringLiteral("azerty"));
            expectSaveRefused(r);

            QString sentLast = pickedKey;
            if (presetLayoutFor(model)) {
                loadPreset(r);
                EXPECT_TRUE(r.rig->lastStatus().startsWith(text().presetLoaded)) << r.rig->lastStatus().toStdString();
                EXPECT_EQ(firstKeyCodes(r), codesOf(model, azerty, QStringLiteral("L-Ctrl"), QStringLiteral("a")));
                EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")), QStringLiteral("azerty"));
                expectSaveRefused(r);
                sentLast = presetKey;
            }

            r.rig->choose(QStringLiteral("channelDropdown"), d.unitLabels.first());
            ASSERT_EQ(r.rig->lastStatus(), text().keyUpdated);
            EXPECT_EQ(shownKey(r, model), first + " : " + sentLast);
            EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")), QStringLiteral("azerty"));
        }
    }
}

// A load whose layout question went unanswered leaves the screen without a layout: the drop-down
// shows none, a key picked and a text preset are refused with their reason (the preset's logged as
// every refused file is) and nothing is sent, until a read comes whole. All Key Clear, code 0 in
// every layout, is sent.
TEST_F(LayoutTaken, AnUnansweredLayoutRefusesKeyWritesAndTextPresetsUntilARead)
{
    for (const char *m : models) {
        const QString model = QString::fromLatin1(m);
        const ModelDescription &d = *modelDescription(model);
        const QString first = firstKey(model);
        SCOPED_TRACE(m);
        ReadRig r = openedWithPreset(model);
        r.rig->firmware->silences.insert("keyboard;", 5);
        r.rig->choose(QStringLiteral("channelDropdown"), d.unitLabels.first());
        ASSERT_EQ(r.rig->lastStatus(), text().readError);
        EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")), std::nullopt);

        r.rig->forget();
        r.rig->pickKey(first, pickedKey);
        EXPECT_EQ(r.rig->sent(), QList<QByteArray>());
        EXPECT_EQ(r.rig->stepStatus(), layoutTexts().keyNotSent);
        EXPECT_EQ(shownKey(r, model), first + " : a");
        EXPECT_FALSE(r.rig->busy());

        r.rig->forget();
        r.rig->click(QStringLiteral("allKeyClearButton"));
        r.rig->answerQuestion(true);
        // Every key cleared, the last one too.
        for (const QString &write : d.plan->keyWrites(0, int(d.profile.keyNames.size()) - 1, KeyCodes{}))
            EXPECT_TRUE(r.rig->writes().contains(write.toLatin1())) << write.toStdString();
        EXPECT_EQ(firstKeyCodes(r), std::pair(0, 0));
        EXPECT_FALSE(r.rig->statuses.contains(layoutTexts().keyNotSent));
        EXPECT_EQ(shownKey(r, model), first + " : ");

        if (presetLayoutFor(model)) {
            const QString path = QDir(r.rig->page()->state().presetFolder).filePath(presetName);
            const qsizetype logged = AppLogger::logs().size();
            r.rig->forget();
            loadPreset(r);
            EXPECT_EQ(r.rig->sent(), QList<QByteArray>());
            EXPECT_TRUE(r.rig->stepStatus().endsWith(layoutTexts().presetNotLoaded)) << r.rig->stepStatus().toStdString();
            EXPECT_TRUE(AppLogger::logs().mid(logged).join('\n').contains(
                "Preset file refused: " + path + ": Error:" + layoutTexts(AppLocale::en).presetNotLoaded));
        }

        r.rig->choose(QStringLiteral("channelDropdown"), d.unitLabels.first());
        ASSERT_EQ(r.rig->lastStatus(), text().keyUpdated);
        r.rig->pickKey(first, pickedKey);
        EXPECT_EQ(firstKeyCodes(r), codesOf(model, 0, QStringLiteral("L-Alt"), QStringLiteral("z")));
        EXPECT_EQ(shownKey(r, model), first + " : " + pickedKey);
    }
}

// A device never read knows no layout: the Varrin's first load, stopped by an unanswered version
// before it asks the layout, leaves a key pick refused, not sent under the screen's start guess.
TEST_F(LayoutTaken, ADeviceNeverReadSendsNoKeyUnderAGuessedLayout)
{
    const QString model = QStringLiteral("zorv-varrin");
    resetFirstGenerationMaps();
    ReadRig r = rigOf(model);
    r.rig->firmware->silences.insert("version;", 5);
    r.rig->openUnchecked();
    ASSERT_EQ(r.rig->lastStatus(), text().readError);
    r.rig->forget();
    r.rig->pickKey(firstKey(model), pickedKey);
    EXPECT_EQ(r.rig->sent(), QList<QByteArray>());
    EXPECT_EQ(r.rig->stepStatus(), layoutTexts().keyNotSent);
}

// A device that names its layout in a load whose dump fails: that layout is the device's, on the
// drop-down and in what is sent (an ordinary qwerty device, the screen's start guess being
// qwerty-jis). One whose answer names no layout of the model (7) shows none and takes no key, even
// after a whole read; the refusal says so in English and Japanese.
TEST_F(LayoutTaken, ALayoutNamedInAFailedLoadIsTheDevicesAndAValueNamingNoneIsNoLayout)
{
    for (const char *m : models) {
        const QString model = QString::fromLatin1(m);
        const ModelDescription &d = *modelDescription(model);
        const QString first = firstKey(model);
        SCOPED_TRACE(m);
        resetFirstGenerationMaps();
        ReadRig r = rigOf(model);
        r.setFirstKey(keyA, 0, 0);
        r.dump->silent = true;
        r.rig->openUnchecked();
        ASSERT_EQ(r.rig->lastStatus(), text().readError);
        EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")), QStringLiteral("qwerty"));
        r.rig->pickKey(first, pickedKey);
        EXPECT_EQ(firstKeyCodes(r), codesOf(model, 0, QStringLiteral("L-Alt"), QStringLiteral("z")));
        EXPECT_EQ(shownKey(r, model), first + " : " + pickedKey);

        r.dump->silent = false;
        r.registers->insert(d.write(QStringLiteral("keyboard"))->reg, 7);
        r.rig->choose(QStringLiteral("channelDropdown"), d.unitLabels.first());
        ASSERT_EQ(r.rig->lastStatus(), text().keyUpdated);
        EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")), std::nullopt);
        for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
            const LanguageScope language(locale);
            r.rig->forget();
            r.rig->pickKey(first, presetKey);
            EXPECT_EQ(r.rig->sent(), QList<QByteArray>());
            EXPECT_EQ(r.rig->lastStatus(), layoutTexts(locale).keyNotSent);
        }
        EXPECT_EQ(shownKey(r, model), first + " : " + pickedKey);
    }
}

}  // namespace layoutTaken
