// A step that changes what the values on show mean (a keyboard layout written, a preset image the
// device applied) counts on screen only once the reload after it has read the unit whole, and a
// load whose layout (or, on the Varrin, version) went unanswered is a failed read. Until a read
// succeeds the screen says so, refuses Save and Save as, and never names keys in one layout for
// codes read under another. Driven as a user would against the emulated firmware of a three-digit,
// a four-digit and an RP2354 model.
#include "read_rig.h"
#include "support/keyLabels.h"
#include "support/waitUntil.h"

#include "common/const/choiceLists.h"
#include "common/const/firstGenerationTables.h"
#include "device/core/first_generation_preset_file.h"
#include "device/core/preset_load_report.h"
#include "device/core/rp2354_preset_image.h"
#include "device/models/model_catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

// A namespace of its own: the test files of a folder are compiled together.
namespace readsAfterChanges {

const char *const models[] = {"zorv-varrin", "zorv-hollin", "zorv-kaddo"};

constexpr int qwerty = 0;
constexpr int azerty = 2;
constexpr int keyA = 97;  // "a" under qwerty, another key's name under azerty

// How the reload after the step fails: the device gone as it is asked, or its dump too late.
enum class Failure { Unplugged, LateDump };
const Failure failures[] = {Failure::Unplugged, Failure::LateDump};
const char *nameOf(Failure f) { return f == Failure::Unplugged ? "unplugged before the reload" : "late dump"; }

class ReadsAfterChanges : public ReadRigFixture {
protected:
    static void arm(ReadRig &r, Failure f)
    {
        if (f == Failure::Unplugged)
            r.rig->device.vanishOnCommand = "version;";  // the reload's first question
        else
            r.dump->delayMs = 5000;
    }
    static void heal(ReadRig &r, Failure f)
    {
        if (f == Failure::Unplugged) {
            r.rig->device.vanishOnCommand.clear();
            r.rig->device.plugIn();
        } else {
            r.dump->delayMs = 0;
        }
    }
    static QString fileContent(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<unreadable>");
    }
    // The first key of a preset file as the device names it under its layout: an image's key code
    // named, a text file's key string as it stands.
    static QString savedFirstKey(const QString &model, const QString &path, int deviceLayout)
    {
        const QString content = fileContent(path);
        if (const FirstGenerationPresetLayout *layout = presetLayoutFor(model)) {
            const PresetReadResult read =
                parseFirstGenerationPreset(content.toUtf8(), *layout, [](const QString &) { return true; });
            return read.ok() && !read.preset.keys.isEmpty() ? read.preset.keys.first().keyString : QStringLiteral("<refused>");
        }
        const QStringList lines = content.split(QLatin1Char('\n'));
        return lines.size() == presetImageLines ? keyLabel(model, deviceLayout, lines.at(1 + presetParamLines).toInt())
                                                : QStringLiteral("<no image>");
    }
    // The keys on show are named in the layout the drop-down shows.
    static void expectNamedInShownLayout(const ReadRig &r, const QString &model, int code)
    {
        const std::optional<QString> shown = r.rig->dropdownValue(QStringLiteral("keyboardDropdown"));
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shownKey(r, model), firstKey(model) + " : " + keyLabel(model, int(arrayKeyboard().indexOf(*shown)), code))
            << "shown under " << shown->toStdString();
    }
    // The keys on show are named in the layout given; the drop-down shows it where the screen knows
    // the device holds it, and no layout where it does not (a reload that asked the layout and heard
    // none named).
    static void expectNamedIn(const ReadRig &r, const QString &model, int layout, int code, bool known)
    {
        EXPECT_EQ(shownKey(r, model), firstKey(model) + " : " + keyLabel(model, layout, code));
        EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")),
                  known ? std::optional<QString>(arrayKeyboard().value(layout)) : std::nullopt);
    }
    // Save over the selected file and Save as both refused, each saying the values on show were not
    // read, before a name is asked; the folder as it was.
    static void expectSaveRefused(ReadRig &r, const QString &folder)
    {
        const QStringList files = QDir(folder).entryList(QDir::Files);
        ASSERT_FALSE(files.isEmpty());
        QMap<QString, QString> before;
        for (const QString &name : files)
            before.insert(name, fileContent(QDir(folder).filePath(name)));
        r.rig->forget();
        r.rig->click(QStringLiteral("saveAsButton"));
        EXPECT_EQ(r.rig->stepStatus(), presetUnreadSaveText());
        r.rig->clickFile(0);
        r.rig->click(QStringLiteral("saveButton"));
        EXPECT_EQ(r.rig->statuses.count(presetUnreadSaveText()), 2) << r.rig->statuses.join(" | ").toStdString();
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), files);
        for (const QString &name : files)
            EXPECT_EQ(fileContent(QDir(folder).filePath(name)), before.value(name)) << name.toStdString();
    }
    // Saved as a new file: one of that name left by an earlier case goes first, so no question of
    // replacing it comes up.
    static void saveAs(ReadRig &r, const QString &name)
    {
        QFile::remove(QDir(r.rig->page()->state().presetFolder).filePath(name));
        r.rig->click(QStringLiteral("saveAsButton"));
        r.rig->answerText(name);
        r.rig->settle();
    }
};

// A layout written whose reload fails: the device holds the new layout, the screen says it does not
// know, names its keys as they were read and saves nothing; read again, it shows and saves the keys
// in the device's layout.
TEST_F(ReadsAfterChanges, ALayoutWrittenWhoseReloadFailsLeavesTheScreenUnread)
{
    ASSERT_NE(keyLabel(QStringLiteral("zorv-kaddo"), qwerty, keyA), keyLabel(QStringLiteral("zorv-kaddo"), azerty, keyA));
    for (const char *m : models) {
        const QString model = QString::fromLatin1(m);
        const ModelDescription &d = *modelDescription(model);
        for (const Failure failure : failures) {
            SCOPED_TRACE(std::string(m) + ", " + nameOf(failure));
            resetFirstGenerationMaps();
            const QString folder = QFileInfo(placeFile(model)).path();
            ReadRig r = rigOf(model);
            r.setFirstKey(keyA, 0, 0);
            r.rig->open();
            ASSERT_EQ(shownKey(r, model), firstKey(model) + " : " + keyLabel(model, qwerty, keyA));

            arm(r, failure);
            r.rig->choose(QStringLiteral("keyboardDropdown"), QStringLiteral("azerty"));
            r.rig->settle();
            EXPECT_EQ(r.registers->value(d.write(QStringLiteral("keyboard"))->reg), azerty);  // the device took it
            EXPECT_EQ(r.rig->lastStatus(), text().readError);
            EXPECT_EQ(r.rig->status(), text().readError);
            EXPECT_FALSE(r.rig->busy());
            // Taken, the layout stays the device's, unless the reload asked it and heard none (the
            // Varrin's reload ends at its version, before the question).
            const bool known = failure == Failure::LateDump || d.dumpGate.has_value();
            expectNamedIn(r, model, azerty, keyA, known);
            expectSaveRefused(r, folder);
            expectNamedIn(r, model, azerty, keyA, known);

            heal(r, failure);
            r.rig->choose(QStringLiteral("channelDropdown"), d.unitLabels.first());
            EXPECT_EQ(r.rig->lastStatus(), text().keyUpdated);
            EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")), QStringLiteral("azerty"));
            expectNamedInShownLayout(r, model, keyA);
            saveAs(r, QStringLiteral("after"));
            EXPECT_EQ(r.rig->lastStatus(), text().presetSaved);
            EXPECT_EQ(savedFirstKey(model, QDir(folder).filePath("after"), azerty), keyLabel(model, azerty, keyA));
        }
    }
}

// A preset image the device applied, whose reload fails: the device holds the preset, the screen
// says it does not know and saves nothing; read again, it shows and saves the preset.
TEST_F(ReadsAfterChanges, AnAppliedPresetWhoseReloadFailsLeavesTheScreenUnread)
{
    const QString kaddo = QStringLiteral("zorv-kaddo");
    constexpr int keyB = 98;
    for (const Failure failure : failures) {
        SCOPED_TRACE(nameOf(failure));
        ReadRig r = rigOf(kaddo);
        r.setFirstKey(keyB, 0, 0);
        r.rig->open();
        saveAs(r, QStringLiteral("preset"));
        const QString folder = r.rig->page()->state().presetFolder;
        ASSERT_EQ(savedFirstKey(kaddo, QDir(folder).filePath("preset"), qwerty), keyLabel(kaddo, qwerty, keyB));
        r.setFirstKey(keyA, 0, 0);
        r.rig->choose(QStringLiteral("channelDropdown"), QStringLiteral("1"));
        ASSERT_EQ(shownKey(r, kaddo), firstKey(kaddo) + " : a");

        arm(r, failure);
        r.rig->forget();
        r.rig->clickFile(0);
        r.rig->doubleClickFile(0);
        r.rig->settle();
        Rp2354Firmware &fw = r.rig->firmware.rp2354();
        EXPECT_EQ(fw.presetsApplied(), 1);
        EXPECT_EQ(fw.value(channelKeyRegister(0, KeySlot::Code, 0)), keyB);
        // Never said loaded: nothing read back shows it.
        EXPECT_FALSE(r.rig->statuses.contains(text().presetLoaded));
        EXPECT_FALSE(r.rig->statuses.contains(text().keyUpdated));
        EXPECT_EQ(r.rig->stepStatus(),
                  "Error:The preset could not be confirmed as applied: the channel could not be read back after it.");
        // Once that message has had its time, the read error stands until a read succeeds.
        EXPECT_TRUE(waitUntil([&] { return r.rig->status() == text().readError; })) << r.rig->status().toStdString();
        EXPECT_FALSE(r.rig->busy());
        expectNamedIn(r, kaddo, qwerty, keyA, failure == Failure::LateDump);
        expectSaveRefused(r, folder);

        heal(r, failure);
        r.rig->choose(QStringLiteral("channelDropdown"), QStringLiteral("1"));
        EXPECT_EQ(r.rig->lastStatus(), text().keyUpdated);
        EXPECT_EQ(shownKey(r, kaddo), firstKey(kaddo) + " : b");
        saveAs(r, QStringLiteral("after"));
        EXPECT_EQ(savedFirstKey(kaddo, QDir(folder).filePath("after"), qwerty), keyLabel(kaddo, qwerty, keyB));
    }
}

// A load whose layout query went unanswered on every try, or on the Varrin the version that decides
// its Up2, Down2, Fwd2 and Game panel, is a failed read, first or later: no dump asked for, nothing
// of it shown, the read error, Save refused.
TEST_F(ReadsAfterChanges, AnUnansweredLayoutOrGatingVersionIsAFailedRead)
{
    struct Case {
        const char *model;
        const char *query;
    };
    const Case cases[] = {
        {"zorv-varrin", "keyboard;"}, {"zorv-hollin", "keyboard;"}, {"zorv-kaddo", "keyboard;"}, {"zorv-varrin", "version;"}};
    for (const Case &c : cases) {
        const QString model = QString::fromLatin1(c.model);
        const ModelDescription &d = *modelDescription(model);
        const QByteArray request = d.plan->dumpRequest(0).toLatin1();
        const bool gated = d.dumpGate.has_value();
        SCOPED_TRACE(std::string(c.model) + ", " + c.query);
        resetFirstGenerationMaps();
        const QString folder = QFileInfo(placeFile(model)).path();
        ReadRig r = rigOf(model);
        ChannelProtocolFirmware &fw = *r.rig->firmware;
        fw.version = varrinGameKeysVersion;
        fw.registers.insert(d.write(QStringLiteral("keyboard"))->reg, azerty);
        r.setFirstKey(keyA, 0, 0);

        // The first load.
        fw.silences.insert(c.query, 5);
        r.rig->openUnchecked();
        EXPECT_EQ(r.rig->sent().count(c.query), 5);
        EXPECT_FALSE(r.rig->sent().contains(request));
        EXPECT_EQ(r.rig->lastStatus(), text().readError);
        EXPECT_FALSE(r.rig->statuses.contains(text().keyUpdated));
        EXPECT_EQ(shownKey(r, model), firstKey(model) + " : ");
        if (gated) {
            EXPECT_EQ(r.rig->keyButton(QStringLiteral("Up2")), nullptr);  // not shown as the device's
        }
        expectSaveRefused(r, folder);

        // Answered, the device shows whole.
        r.rig->choose(QStringLiteral("channelDropdown"), d.unitLabels.first());
        ASSERT_EQ(r.rig->lastStatus(), text().keyUpdated);
        expectNamedInShownLayout(r, model, keyA);
        EXPECT_EQ(r.rig->dropdownValue(QStringLiteral("keyboardDropdown")), QStringLiteral("azerty"));
        if (gated) {
            EXPECT_NE(r.rig->keyButton(QStringLiteral("Up2")), nullptr);
        }

        // A later load: what was read stays on show, but no longer as the device's.
        fw.silences.insert(c.query, 5);
        fw.registers.insert(d.write(QStringLiteral("keyboard"))->reg, qwerty);
        r.setFirstKey(keyA + 1, 0, 0);
        r.rig->forget();
        r.rig->choose(QStringLiteral("channelDropdown"), d.unitLabels.first());
        EXPECT_FALSE(r.rig->sent().contains(request));
        EXPECT_EQ(r.rig->lastStatus(), text().readError);
        // Keys named as they were read; the layout is no longer known where its question went
        // unanswered (the version's stops the load before it is asked).
        expectNamedIn(r, model, azerty, keyA, QByteArray(c.query) != "keyboard;");
        if (gated) {
            EXPECT_NE(r.rig->keyButton(QStringLiteral("Up2")), nullptr);
        }
        expectSaveRefused(r, folder);
    }
}

}  // namespace readsAfterChanges
