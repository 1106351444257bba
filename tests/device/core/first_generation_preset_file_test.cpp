/*
 * Tests reading and writing first-generation preset files: a device name line, one "name :_ key
 * string" row per key in the layout's order, then the parameter rows. writeFirstGenerationPreset
 * builds the bytes from a layout, a key map and a parameter map. parseFirstGenerationPreset reads
 * them back against the same layout and a key-string check, giving the key rows, the parameter
 * writes in load order and the settings left out, or else a refusal with its fault and line.
 * readFirstGenerationPreset adds the checks on the file itself. The helpers write a file per model
 * whose values differ row by row, so a row read from the wrong place shows.
 */
#include "device/core/first_generation_preset_file.h"
#include "device/models/model_catalogue.h"

#include "support/qtPrinters.h"
#include "support/testFiles.h"

#include "common/const/firstGenerationTables.h"
#include "common/const/keyCodeTables.h"
#include "device/core/key_string_codes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A missing layout records a failure but still hands back a static empty layout, so the test goes
// on without dereferencing null.
const FirstGenerationPresetLayout &presetRowsOf(const QString &device)
{
    const FirstGenerationPresetLayout *layout = presetLayoutFor(device);
    if (!layout)
        ADD_FAILURE() << "no preset layout for " << device.toStdString();
    static const FirstGenerationPresetLayout none;
    return layout ? *layout : none;
}

// The check an engine would pass: the qwerty-jis labels of the model's key set.
KeyStringCheck qwertyJisCheck(const FirstGenerationPresetLayout &layout)
{
    // Three-digit models use the basic key set and the others the extended one, both in the
    // qwerty-jis layout at index 1. The lambda keeps its own copies of the names and codes, so it
    // stays usable after this call returns.
    const KeySet set = layout.family == PresetFamily::ThreeDigit ? KeySet::Basic : KeySet::Extended;
    const QStringList names = *keyNamesForLayout(set, 1);
    const QList<int> codes = keyCodesOf(set);
    return [names, codes](const QString &keyString) { return keyStringToCodes(keyString, names, codes).has_value(); };
}

ParamMap presetDefaultsOf(const QString &device)
{
    const std::pair<const char *, const ParamMap &> maps[] = {
        {"zorv-corvel", corvelParamDefaults()},   {"zorv-varrin", varrinParamDefaults()},
        {"zorv-pellin", pellinParamDefaults()},   {"zorv-hollin", hollinParamDefaults()},
        {"zorv-quillet", quilletParamDefaults()}, {"zorv-nembra", nembraParamDefaults()},
    };
    for (const auto &[name, map] : maps) {
        if (device == QLatin1String(name))
            return map;
    }
    // An unknown device records a failure and gets an empty map, so the caller still has a map to
    // work on.
    ADD_FAILURE() << "no parameter map for " << device.toStdString();
    return {};
}

// A file as the tool saves it: the model's defaults, the first key "a", the last a key with both
// modifiers, every parameter a value of its own within its range (so a row read from the wrong
// place shows).
struct SavedPreset {
    KeyMap keys;
    ParamMap params;
    QByteArray bytes;
};

SavedPreset savedPreset(const QString &device, int version)
{
    const FirstGenerationPresetLayout &layout = presetRowsOf(device);
    // Keys start unassigned and parameters at the model's defaults, so rows not set below still
    // have values to write.
    SavedPreset saved{unassignedKeys(layout.keyNames), presetDefaultsOf(device), {}};
    // The first key gets a plain key and the last one gets two modifiers, so both ends of the key
    // rows are checked.
    saved.keys.insert(layout.keyNames.first(), "a");
    saved.keys.insert(layout.keyNames.last(), "L-Shift + L-Ctrl + c");
    for (qsizetype i = 0; i < layout.paramRows.size(); ++i) {
        const PresetParamRow &row = layout.paramRows.at(i);
        // A row with a value list takes the entry at its index modulo the list's length. A range
        // row takes min + index modulo the range width: index 5 with range 0 to 8 gets 5, and
        // index 10 with range 0 to 3 gets 2.
        saved.params.insert(row.name, row.values.isEmpty() ? row.min + int(i) % (row.max - row.min + 1)
                                                           : row.values.at(i % row.values.size()));
    }
    // The version goes into the parameter map the writer receives. A Varrin of version 38 is
    // written with 44 key rows and one of version 37 with 41.
    saved.params.insert("version", version);
    saved.bytes = writeFirstGenerationPreset(layout, saved.keys, saved.params);
    return saved;
}

// Why a file was refused, in English, for a failure's message.
std::string why(const PresetReadResult &read)
{
    return read.refusal ? presetRefusalText(*read.refusal, RefusalForm::OneLine, "qwerty-jis", AppLocale::en).toStdString()
                        : std::string("not refused");
}

// Splitting on the line feed alone leaves an empty last entry when the bytes end in one; the
// written files never do.
QStringList presetLinesOf(const QByteArray &bytes) { return QString::fromUtf8(bytes).split('\n'); }

QByteArray presetJoined(const QStringList &lines) { return lines.join('\n').toUtf8(); }

TEST(FirstGenerationPresetFile, WrittenAndReadBackPerModel)
{
    struct Case {
        const char *device;
        int version;
        int lines;
        int keys;
        QStringList writes;
    };
    // The expected writes are in load order, which differs from the order of the file's rows; the
    // Corvel, for one, saves mode first.
    const QStringList threeDigitWrites{"senseFwd", "senseLeft", "senseBwd", "senseRight", "mouseVel",
                                       "stickMode", "rotation", "wheelVel", "mode"};
    QStringList varrinWrites = threeDigitWrites;
    varrinWrites.insert(4, "senseFwd2");
    // The line counts are one name line plus the key rows plus the parameter rows. The Corvel has
    // 1 + 22 + 9 = 32 and the Varrin 1 + 44 + 10 = 55 at version 38 and 1 + 41 + 10 = 52 at
    // version 37. The Pellin's one parameter row is written but never loaded.
    const Case cases[] = {
        {"zorv-corvel", 0, 32, 22, threeDigitWrites},
        {"zorv-varrin", 38, 55, 44, varrinWrites},
        {"zorv-varrin", 37, 52, 41, varrinWrites},
        {"zorv-pellin", 0, 7, 5, {}},
        {"zorv-hollin", 0, 75, 55,
         {"senseFwd", "senseLeft", "senseBwd", "senseRight", "senseFwd2", "stickMode", "mode", "ledR", "ledG", "ledB"}},
        {"zorv-quillet", 0, 64, 35, {"ledR", "ledG", "ledB"}},
        {"zorv-nembra", 0, 49, 20, {"ledR", "ledG", "ledB"}},
    };
    for (const Case &c : cases) {
        const QString device = QString::fromLatin1(c.device);
        SCOPED_TRACE(device.toStdString() + " version " + std::to_string(c.version));
        const FirstGenerationPresetLayout &layout = presetRowsOf(device);
        const SavedPreset saved = savedPreset(device, c.version);
        // The writer puts no line feed after the last row.
        EXPECT_FALSE(saved.bytes.endsWith('\n'));
        const QStringList lines = presetLinesOf(saved.bytes);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_EQ(lines.first(), device);
        EXPECT_EQ(lines.at(1), layout.keyNames.first() + " :_ a");
        const QString lastKey = layout.keyNames.at(c.keys - 1);
        EXPECT_EQ(lines.at(c.keys), lastKey + " :_ " + saved.keys.value(lastKey));
        const PresetParamRow &lastRow = layout.paramRows.last();
        EXPECT_EQ(lines.last(), lastRow.name + " :_ " + QString::number(saved.params.value(lastRow.name)));

        const PresetReadResult read = parseFirstGenerationPreset(saved.bytes, layout, qwertyJisCheck(layout));
        ASSERT_TRUE(read.ok()) << why(read);
        ASSERT_EQ(read.preset.keys.size(), c.keys);
        for (int k = 0; k < c.keys; ++k) {
            const QString name = layout.keyNames.at(k);
            EXPECT_EQ(read.preset.keys.at(k), (PresetKeyRow{name, saved.keys.value(name)})) << k;
        }
        // Values are looked up in the saved map by name, so a parameter read from another row's
        // place would not match.
        QList<PresetParamValue> expected;
        for (const QString &name : c.writes)
            expected.append({name, saved.params.value(name)});
        EXPECT_EQ(read.preset.writes, expected);
    }
}

TEST(FirstGenerationPresetFile, RowsAsTheModelsSaveThem)
{
    // The Part's Corvel file with every key unassigned and the default parameters.
    const FirstGenerationPresetLayout &corvel = presetRowsOf("zorv-corvel");
    const QStringList corvelLines = presetLinesOf(
        writeFirstGenerationPreset(corvel, unassignedKeys(arrayCorvelFunction()), corvelParamDefaults()));
    // An unassigned key keeps the blank after the separator.
    EXPECT_EQ(corvelLines.at(1), "1 :_ ");
    EXPECT_EQ(corvelLines.at(22), "Right :_ ");
    EXPECT_EQ(corvelLines.mid(23), (QStringList{"mode :_ 0", "senseFwd :_ 4", "senseLeft :_ 4", "senseBwd :_ 4",
                                                "senseRight :_ 4", "stickMode :_ 0", "wheelVel :_ 0",
                                                "rotation :_ 0", "mouseVel :_ 50"}));

    // The Hollin saves senseBwd before senseLeft, and its load still writes them by name.
    const FirstGenerationPresetLayout &hollin = presetRowsOf("zorv-hollin");
    ParamMap params = hollinParamDefaults();
    params.insert("senseFwd", 1);
    params.insert("senseBwd", 2);
    params.insert("senseLeft", 3);
    params.insert("senseRight", 5);
    const QByteArray bytes = writeFirstGenerationPreset(hollin, hollinKeys(), params);
    EXPECT_EQ(presetLinesOf(bytes).mid(61, 4),
              (QStringList{"senseFwd :_ 1", "senseBwd :_ 2", "senseLeft :_ 3", "senseRight :_ 5"}));
    const PresetReadResult read = parseFirstGenerationPreset(bytes, hollin, qwertyJisCheck(hollin));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.preset.writes.mid(0, 4), (QList<PresetParamValue>{{"senseFwd", 1}, {"senseLeft", 3},
                                                                      {"senseBwd", 2}, {"senseRight", 5}}));

    // A map that lacks a saved parameter ends the rows there: nothing is made up for it.
    ParamMap partial;
    partial.insert("mode", 2);
    partial.insert("senseFwd", 3);
    partial.insert("senseBwd", 1);
    const QStringList partialLines = presetLinesOf(writeFirstGenerationPreset(corvel, corvelKeys(), partial));
    // senseLeft is absent, so writing stops after senseFwd even though senseBwd comes later in the
    // map.
    EXPECT_EQ(partialLines.mid(23), (QStringList{"mode :_ 2", "senseFwd :_ 3"}));
}

TEST(FirstGenerationPresetFile, AcceptedForms)
{
    const SavedPreset corvel = savedPreset("zorv-corvel", 0);
    const FirstGenerationPresetLayout &corvelRows = presetRowsOf("zorv-corvel");
    const PresetReadResult plain = parseFirstGenerationPreset(corvel.bytes, corvelRows, qwertyJisCheck(corvelRows));
    ASSERT_TRUE(plain.ok());
    QStringList lines = presetLinesOf(corvel.bytes);
    QStringList unassignedBare = lines;
    unassignedBare[2] = "2 :_";  // an editor dropped the blank after the separator
    QStringList upper = lines;
    // The device name is matched without regard to case here, although presetLayoutFor itself
    // takes only lower case.
    upper[0] = "ZORV-Corvel";
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"CRLF", presetJoined(lines).replace("\n", "\r\n")},
        {"lone CR", presetJoined(lines).replace("\n", "\r")},
        {"final LF", corvel.bytes + "\n"},
        {"final CRLF", corvel.bytes + "\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF" + corvel.bytes},
        {"device name in capitals", presetJoined(upper)},
        {"row ending in the bare separator", presetJoined(unassignedBare)},
    };
    // Every form must give exactly the plain file's preset, whatever its line ends, mark or name
    // case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PresetReadResult read = parseFirstGenerationPreset(c.bytes, corvelRows, qwertyJisCheck(corvelRows));
        ASSERT_TRUE(read.ok()) << why(read);
        EXPECT_EQ(read.preset, plain.preset);
    }
}

TEST(FirstGenerationPresetFile, MissingParameterRowsAreAbsentNotZero)
{
    // An older, shorter Corvel file: its rows stop after senseBwd.
    const FirstGenerationPresetLayout &corvel = presetRowsOf("zorv-corvel");
    const SavedPreset saved = savedPreset("zorv-corvel", 0);
    const QStringList lines = presetLinesOf(saved.bytes);
    // The first 27 lines keep the name, the 22 keys and the mode, senseFwd, senseLeft and senseBwd
    // rows; the writes come back in load order, with mode last.
    const PresetReadResult read =
        parseFirstGenerationPreset(presetJoined(lines.mid(0, 27)), corvel, qwertyJisCheck(corvel));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.preset.keys.size(), 22);
    EXPECT_EQ(read.preset.writes, (QList<PresetParamValue>{{"senseFwd", saved.params.value("senseFwd")},
                                                           {"senseLeft", saved.params.value("senseLeft")},
                                                           {"senseBwd", saved.params.value("senseBwd")},
                                                           {"mode", saved.params.value("mode")}}));
    // The load says where the file ends and which row it lacks first, with that row's words.
    const auto captionOf = [&corvel](const char *name) { return presetRowNamed(corvel.paramRows, name)->caption; };
    // 27 is the file's last line, and senseRight is the first saved row it lacks.
    EXPECT_EQ(read.preset.leftOut, (PresetLeftOutRows{{}, PresetRowsMissing{27, "senseRight", captionOf("senseRight")}}));
    // The missing row also carries its caption, here shown in English.
    EXPECT_EQ(read.preset.leftOut.missing->caption.in(Translations::of(AppLocale::en)), QStringLiteral("Right Sensitivity"));

    // Only the key rows: every key, no parameter.
    const PresetReadResult keysOnly =
        parseFirstGenerationPreset(presetJoined(lines.mid(0, 23)), corvel, qwertyJisCheck(corvel));
    ASSERT_TRUE(keysOnly.ok());
    EXPECT_TRUE(keysOnly.preset.writes.isEmpty());
    // With 23 lines the first row missing is mode, the first parameter row the Corvel saves.
    EXPECT_EQ(keysOnly.preset.leftOut.missing, (PresetRowsMissing{23, "mode", captionOf("mode")}));

    // The Pellin's one parameter row only goes to the screen: a file without it leaves out nothing
    // of the device.
    const FirstGenerationPresetLayout &pellin = presetRowsOf("zorv-pellin");
    const QStringList pellinLines = presetLinesOf(savedPreset("zorv-pellin", 0).bytes);
    // Six of the Pellin's seven lines: the name and its five keys.
    const PresetReadResult pellinKeys =
        parseFirstGenerationPreset(presetJoined(pellinLines.mid(0, 6)), pellin, qwertyJisCheck(pellin));
    ASSERT_TRUE(pellinKeys.ok());
    EXPECT_TRUE(pellinKeys.preset.leftOut.isEmpty());
}

TEST(FirstGenerationPresetFile, VarrinKeyRowsChosenByContent)
{
    const FirstGenerationPresetLayout &varrin = presetRowsOf("zorv-varrin");
    const QStringList full = presetLinesOf(savedPreset("zorv-varrin", 38).bytes);
    const QStringList older = presetLinesOf(savedPreset("zorv-varrin", 37).bytes);
    ASSERT_EQ(older.at(42), "mode :_ 0");
    struct Case {
        const char *what;
        QByteArray bytes;
        int keys;
        int writes;
    };
    const Case cases[] = {
        {"55 lines", presetJoined(full), 44, 10},
        {"52 lines", presetJoined(older), 41, 10},
        // A line end after the last row counts no line: the parameters still start at line 43.
        {"52 lines and a final line end", presetJoined(older) + "\n", 41, 10},
        // 52 lines as well, yet 44 keys: the last three parameter rows are missing.
        {"44 keys and seven parameters", presetJoined(full.mid(0, 52)), 44, 7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PresetReadResult read = parseFirstGenerationPreset(c.bytes, varrin, qwertyJisCheck(varrin));
        ASSERT_TRUE(read.ok()) << why(read);
        EXPECT_EQ(read.preset.keys.size(), c.keys);
        // The last key row shows which form was taken: the 44-key form ends with the 44th key
        // name, the older form with the 41st.
        EXPECT_EQ(read.preset.keys.last().name, varrin.keyNames.at(c.keys - 1));
        EXPECT_EQ(read.preset.writes.size(), c.writes);
    }
    // Up2 without Down2 and Fwd2 is neither form: the full form's key rows take the first two
    // parameter rows, and the parameters are then out of place.
    QStringList partial = older;
    partial.insert(42, "Up2 :_ a");
    const PresetReadResult read = parseFirstGenerationPreset(presetJoined(partial), varrin, qwertyJisCheck(varrin));
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.refusal->fault, PresetFault::UnexpectedRow);
    EXPECT_EQ(read.refusal->line, 46);
}

TEST(FirstGenerationPresetFile, RefusedFiles)
{
    const QStringList corvel = presetLinesOf(savedPreset("zorv-corvel", 0).bytes);
    const QStringList hollin = presetLinesOf(savedPreset("zorv-hollin", 0).bytes);
    const QStringList quillet = presetLinesOf(savedPreset("zorv-quillet", 0).bytes);
    // Both helpers count lines from one, as refusals do, and work on a copy of the list.
    auto replaced = [](QStringList lines, int line, const QString &text) {
        lines[line - 1] = text;
        return presetJoined(lines);
    };
    auto removed = [](QStringList lines, int line) {
        lines.removeAt(line - 1);
        return presetJoined(lines);
    };
    QStringList hollinRegisterOrder = hollin;  // senseLeft and senseBwd swapped back to register order
    hollinRegisterOrder.swapItemsAt(62, 63);
    struct Case {
        const char *what;
        const char *device;  // the screen that reads the file
        QByteArray bytes;
        PresetFault fault;
        int line;
    };
    const Case cases[] = {
        {"empty file", "zorv-corvel", "", PresetFault::Empty, 0},
        {"another model's file", "zorv-varrin", presetJoined(corvel), PresetFault::WrongDevice, 1},
        {"the Quillet's file on the Nembra", "zorv-nembra", presetJoined(quillet), PresetFault::WrongDevice, 1},
        {"a second byte-order mark", "zorv-corvel", "\xEF\xBB\xBF\xEF\xBB\xBF" + presetJoined(corvel),
         PresetFault::WrongDevice, 1},
        // Named by the line the file ends at.
        {"ends inside the key rows", "zorv-corvel", presetJoined(corvel.mid(0, 12)), PresetFault::MissingKeyRow, 12},
        {"ends after its name", "zorv-corvel", "zorv-corvel\n", PresetFault::MissingKeyRow, 1},
        {"a row after the last", "zorv-corvel", presetJoined(corvel + QStringList{"extra :_ 1"}),
         PresetFault::ExtraRow, 33},
        {"an empty line at the end", "zorv-corvel", presetJoined(corvel) + "\n\n", PresetFault::ExtraRow, 33},
        // Key rows go by place: the first parameter row becomes the last key's, and the
        // parameters are then out of place.
        {"a key row left out", "zorv-corvel", removed(corvel, 5), PresetFault::UnexpectedRow, 24},
        {"a Hollin file ending inside its key rows", "zorv-hollin", presetJoined(hollin.mid(0, 30)),
         PresetFault::MissingKeyRow, 30},
        {"a Hollin key row that is a bare key name", "zorv-hollin", replaced(hollin, 5, "4"), PresetFault::BadKeyRow, 5},
        {"a key row without the separator", "zorv-corvel", replaced(corvel, 3, "2 : a"), PresetFault::BadKeyRow, 3},
        {"a key that the layout lacks", "zorv-corvel", replaced(corvel, 3, "2 :_ NoSuchKey"),
         PresetFault::UnknownKeyString, 3},
        {"a modifier that the layout lacks", "zorv-hollin", replaced(hollin, 56, "Fwd2 :_ NoSuchKey + c"),
         PresetFault::UnknownKeyString, 56},
        {"a modifier without a key that the layout lacks", "zorv-corvel", replaced(corvel, 3, "2 :_ NoSuchKey + "),
         PresetFault::UnknownKeyString, 3},
        {"a parameter row left out", "zorv-corvel", removed(corvel, 25), PresetFault::UnexpectedRow, 25},
        {"parameters in register order", "zorv-hollin", presetJoined(hollinRegisterOrder),
         PresetFault::UnexpectedRow, 63},
        {"a parameter row without a value", "zorv-corvel", replaced(corvel, 24, "mode :_"), PresetFault::BadValue, 24},
        {"a value that is no number", "zorv-corvel", replaced(corvel, 24, "mode :_ null"), PresetFault::BadValue, 24},
        {"a value with a blank", "zorv-corvel", replaced(corvel, 24, "mode :_ 1 "), PresetFault::BadValue, 24},
        {"a bare sign", "zorv-corvel", replaced(corvel, 24, "mode :_ -"), PresetFault::BadValue, 24},
        {"a value with a plus sign", "zorv-corvel", replaced(corvel, 24, "mode :_ +1"), PresetFault::BadValue, 24},
        {"a bare row that is no number", "zorv-corvel", replaced(corvel, 24, "mode"), PresetFault::BadValue, 24},
        {"a broken UTF-8 sequence", "zorv-corvel", presetJoined(corvel).replace("\n3 :_ ", "\n3 :_ \xC3\x28"),
         PresetFault::NotUtf8, 4},
        {"an overlong NUL", "zorv-corvel", presetJoined(corvel).append("\xC0\x80"), PresetFault::NotUtf8, 32},
        {"a surrogate", "zorv-corvel", presetJoined(corvel).append("\xED\xA0\x80"), PresetFault::NotUtf8, 32},
        {"a sequence cut at the end", "zorv-corvel", presetJoined(corvel).append("\xE2\x82"), PresetFault::NotUtf8, 32},
        {"Latin-1 text", "zorv-corvel", presetJoined(corvel).replace("\n3 :_ ", "\n3 :_ \xE9"), PresetFault::NotUtf8, 4},
        {"Latin-1 text after CRLF line ends", "zorv-corvel",
         presetJoined(corvel).replace("\n", "\r\n").replace("\n3 :_ ", "\n3 :_ \xE9"), PresetFault::NotUtf8, 4},
        {"20 KiB", "zorv-corvel", presetJoined(corvel) + QByteArray(20 * 1024, 'x'), PresetFault::Unreadable, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FirstGenerationPresetLayout &layout = presetRowsOf(QString::fromLatin1(c.device));
        const PresetReadResult read = parseFirstGenerationPreset(c.bytes, layout, qwertyJisCheck(layout));
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.refusal->fault, c.fault) << why(read);
        EXPECT_EQ(read.refusal->line, c.line);
        // A refused file gives no partial preset: the result equals a default preset.
        EXPECT_EQ(read.preset, FirstGenerationPreset{});
    }
}

// A key row of modifiers alone is a key: code 0 with those modifiers, as a screen saved a key the
// device held so. It is applied as it stands, the file's other rows too, and nothing is left out.
TEST(FirstGenerationPresetFile, ARowOfModifiersAloneIsAKey)
{
    struct Case {
        const char *device;
        QList<std::pair<int, const char *>> rows;  // a key (by index) and its key string
    };
    const Case cases[] = {
        {"zorv-corvel", {{3, "L-Ctrl + "}}},
        {"zorv-varrin", {{0, "L-Ctrl + "}, {43, "L-Shift + L-Ctrl + "}}},
        {"zorv-hollin", {{3, "L-Shift + L-Ctrl + "}, {54, "R-Alt + "}}},
    };
    for (const Case &c : cases) {
        const QString device = QString::fromLatin1(c.device);
        SCOPED_TRACE(device.toStdString());
        const FirstGenerationPresetLayout &layout = presetRowsOf(device);
        // Version 38 is passed for every model so that the Varrin is written in its 44-key form
        // and key 43 exists.
        QStringList lines = presetLinesOf(savedPreset(device, 38).bytes);
        const PresetReadResult whole = parseFirstGenerationPreset(presetJoined(lines), layout, qwertyJisCheck(layout));
        ASSERT_TRUE(whole.ok()) << why(whole);
        QList<PresetKeyRow> keys = whole.preset.keys;
        for (const auto &[key, keyString] : c.rows) {
            const QString name = layout.keyNames.at(key);
            lines[1 + key] = name + " :_ " + keyString;
            keys[key].keyString = QString::fromLatin1(keyString);
        }
        const PresetReadResult read = parseFirstGenerationPreset(presetJoined(lines), layout, qwertyJisCheck(layout));
        ASSERT_TRUE(read.ok()) << why(read);
        EXPECT_EQ(read.preset.keys, keys);
        EXPECT_EQ(read.preset.writes, whole.preset.writes);
        EXPECT_TRUE(read.preset.leftOut.isEmpty());

        // Saved again, the rows come back as they were.
        KeyMap saved;
        for (const PresetKeyRow &row : read.preset.keys)
            saved.insert(row.name, row.keyString);
        // The rows are written again from the keys just read and the same parameters, to check
        // that a string of modifiers alone survives a save.
        const QStringList again = presetLinesOf(writeFirstGenerationPreset(layout, saved, savedPreset(device, 38).params));
        for (const auto &[key, keyString] : c.rows)
            EXPECT_EQ(again.at(1 + key), layout.keyNames.at(key) + " :_ " + keyString);
    }
}

// A setting whose value lies outside its range (as the screen saves what the device reported) is
// left out; the keys and every other setting still load.
TEST(FirstGenerationPresetFile, AValueOutsideItsRangeLeavesThatSettingOut)
{
    struct Case {
        const char *device;
        int line;
        const char *row;
        const char *setting;
    };
    const Case cases[] = {
        {"zorv-corvel", 24, "mode :_ 4", "mode"},
        {"zorv-corvel", 32, "mouseVel :_ 101", "mouseVel"},
        {"zorv-corvel", 24, "mode :_ -1", "mode"},
        {"zorv-corvel", 25, "senseFwd :_ -5", "senseFwd"},
        {"zorv-corvel", 32, "mouseVel :_ 1000000", "mouseVel"},
        {"zorv-corvel", 32, "mouseVel :_ 2147483647", "mouseVel"},
        {"zorv-corvel", 32, "mouseVel :_ -2147483648", "mouseVel"},
        {"zorv-corvel", 32, "mouseVel :_ 99999999999999999999999", "mouseVel"},
        {"zorv-varrin", 0, "mode :_ 255", "mode"},
        {"zorv-quillet", 39, "ledR :_ 32", "ledR"},
        {"zorv-hollin", 59, "ledR :_ 128", "ledR"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + c.row);
        const QString device = QString::fromLatin1(c.device);
        const FirstGenerationPresetLayout &layout = presetRowsOf(device);
        QStringList lines = presetLinesOf(savedPreset(device, 0).bytes);
        const PresetReadResult whole = parseFirstGenerationPreset(presetJoined(lines), layout, qwertyJisCheck(layout));
        ASSERT_TRUE(whole.ok());
        const QString name = QString::fromLatin1(c.setting);
        int line = c.line;
        // A line of 0 means the row is found by its name, which the Varrin case needs; the loop
        // stops at the first match.
        for (qsizetype i = 0; !line && i < lines.size(); ++i)
            if (lines[i].startsWith(name + " :_ "))
                line = int(i) + 1;
        ASSERT_TRUE(lines.value(line - 1).startsWith(name + " :_ ")) << line;
        lines[line - 1] = QString::fromLatin1(c.row);
        const PresetReadResult read = parseFirstGenerationPreset(presetJoined(lines), layout, qwertyJisCheck(layout));
        ASSERT_TRUE(read.ok()) << why(read);
        EXPECT_EQ(read.preset.keys, whole.preset.keys);
        QList<PresetParamValue> expected = whole.preset.writes;
        expected.removeIf([&name](const PresetParamValue &w) { return w.name == name; });
        EXPECT_EQ(read.preset.writes, expected);
        EXPECT_LT(expected.size(), whole.preset.writes.size());  // the setting is one the load writes
        // What the load tells: the row, the value as it stands and the values the setting takes.
        ASSERT_EQ(read.preset.leftOut.values.size(), 1);
        const PresetLeftOut &left = read.preset.leftOut.values.first();
        EXPECT_EQ(left.line, line);
        EXPECT_EQ(left.row.name, name);
        // found is the value as it stands in the file, so the row must end with a blank and that
        // text.
        EXPECT_EQ(QString::fromLatin1(c.row).endsWith(" " + left.found), true) << left.found.toStdString();
        EXPECT_FALSE(left.row.takes(presetNumber(left.found).value()));
        EXPECT_FALSE(read.preset.leftOut.missing);
    }

    // Several at once, in file order; a setting only checked (not written) is not told.
    const FirstGenerationPresetLayout &hollin = presetRowsOf("zorv-hollin");
    QStringList lines = presetLinesOf(savedPreset("zorv-hollin", 0).bytes);
    for (const char *row : {"mode :_ 9", "ledR :_ 200", "senseFwd :_ 12", "mouseVel :_ 500"}) {
        // section(' ', 0, 0) takes the setting name, the text before the first blank.
        const QString name = QString::fromLatin1(row).section(' ', 0, 0);
        for (QString &l : lines)
            if (l.startsWith(name + " :_ "))
                l = QString::fromLatin1(row);
    }
    const PresetReadResult read = parseFirstGenerationPreset(presetJoined(lines), hollin, qwertyJisCheck(hollin));
    ASSERT_TRUE(read.ok()) << why(read);
    QStringList told;
    for (const PresetLeftOut &left : read.preset.leftOut.values)
        told.append(left.row.name + "=" + left.found + "@" + QString::number(left.line) + " "
                    + presetValuesText(left.row, AppLocale::en));
    // mouseVel 500 is not told because mouseVel is not among the Hollin's load writes. The other
    // three come in file order, each with the values its setting takes.
    EXPECT_EQ(told, (QStringList{"mode=9@57 0 to 3", "ledR=200@59 0 to 127", "senseFwd=12@62 0 to 8"}));
}

// A rotation is on (1) or off (255): any other value is left out, 0 (one never read) as well.
TEST(FirstGenerationPresetFile, ARotationIsOnOrOff)
{
    const FirstGenerationPresetLayout &corvel = presetRowsOf("zorv-corvel");
    for (const auto &[value, written] : {std::pair{1, true}, {255, true}, {0, false}, {7, false}}) {
        SCOPED_TRACE(value);
        QStringList lines = presetLinesOf(savedPreset("zorv-corvel", 0).bytes);
        lines[30] = "rotation :_ " + QString::number(value);
        const PresetReadResult read = parseFirstGenerationPreset(presetJoined(lines), corvel, qwertyJisCheck(corvel));
        ASSERT_TRUE(read.ok()) << why(read);
        const bool inWrites = std::any_of(read.preset.writes.begin(), read.preset.writes.end(),
                                          [](const PresetParamValue &w) { return w.name == "rotation"; });
        EXPECT_EQ(inWrites, written);
        // A written value leaves nothing out; a value left out gives exactly one entry, told as 1
        // or 255.
        EXPECT_EQ(read.preset.leftOut.values.size(), written ? 0 : 1);
        if (!written) {
            EXPECT_EQ(presetValuesText(read.preset.leftOut.values.first().row, AppLocale::en), "1 or 255");
        }
    }
}

TEST(FirstGenerationPresetFile, ReadsOnlyABoundedRegularFile)
{
    const FirstGenerationPresetLayout &pellin = presetRowsOf("zorv-pellin");
    const QByteArray saved = savedPreset("zorv-pellin", 0).bytes;
    // The temporary directory and everything made in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString good = dir.filePath("good");
    const QString big = dir.filePath("big");
    const QString atLimit = dir.filePath("at limit");
    ASSERT_TRUE(putFile(good, saved));
    // The big file is the saved text plus 20 KiB. In the next file, the name line (its index plus
    // one byte), the five bytes of "1 :_ " and presetTextMaxBytes − index − 6 blanks add up to
    // exactly presetTextMaxBytes, so it passes the size check and fails only on its blank key
    // string.
    ASSERT_TRUE(putFile(big, saved + QByteArray(20 * 1024, 'x')));
    // Padded with blanks inside a key string up to the limit: read, then refused for that key alone.
    ASSERT_TRUE(putFile(atLimit, saved.left(saved.indexOf('\n') + 1) + "1 :_ "
                                     + QByteArray(presetTextMaxBytes - saved.indexOf('\n') - 6, ' ')));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // The link to /dev/zero is refused as not a regular file, while the link to the good file is
    // followed and read.
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
    ASSERT_TRUE(QFile::link(good, dir.filePath("link")));

    const PresetReadResult read = readFirstGenerationPreset(good, pellin, qwertyJisCheck(pellin));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.preset.keys.size(), 5);
    EXPECT_TRUE(readFirstGenerationPreset(dir.filePath("link"), pellin, qwertyJisCheck(pellin)).ok());
    const PresetReadResult limit = readFirstGenerationPreset(atLimit, pellin, qwertyJisCheck(pellin));
    ASSERT_FALSE(limit.ok());
    EXPECT_EQ(limit.refusal->fault, PresetFault::UnknownKeyString);

    // Each file-level failure is reported as Unreadable, with the file fault telling which check
    // refused it.
    const std::pair<const char *, FileFault> unreadable[] = {{"big", FileFault::TooLarge},
                                                             {"folder", FileFault::NotRegularFile},
                                                             {"zero", FileFault::NotRegularFile},
                                                             {"missing", FileFault::NotFound}};
    for (const auto &[name, fault] : unreadable) {
        SCOPED_TRACE(name);
        const PresetReadResult refused = readFirstGenerationPreset(dir.filePath(name), pellin, qwertyJisCheck(pellin));
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.refusal->fault, PresetFault::Unreadable);
        EXPECT_EQ(refused.refusal->fileFault, fault);
    }
}

TEST(FirstGenerationPresetFile, LayoutsAndRefusalTexts)
{
    EXPECT_EQ(presetLayoutFor("zorv-pellin2"), nullptr);  // the RP2354 models keep a preset image
    EXPECT_EQ(presetLayoutFor("ZORV-CORVEL"), nullptr);   // catalogue names are lower case
    for (const char *device : {"zorv-corvel", "zorv-varrin", "zorv-pellin", "zorv-hollin", "zorv-quillet", "zorv-nembra"}) {
        SCOPED_TRACE(device);
        const FirstGenerationPresetLayout &layout = presetRowsOf(QString::fromLatin1(device));
        EXPECT_EQ(layout.deviceName, QString::fromLatin1(device));
        // Every name a load writes must be among the parameter rows the layout saves.
        for (const QString &name : layout.loadWrites) {
            const bool saved = std::any_of(layout.paramRows.begin(), layout.paramRows.end(),
                                           [&](const PresetParamRow &row) { return row.name == name; });
            EXPECT_TRUE(saved) << name.toStdString();
        }
    }
    PresetRefusal wrongDevice;
    wrongDevice.fault = PresetFault::WrongDevice;
    // The three-digit form gives the whole message on one line in either locale. The four-digit
    // form with the Japanese locale is expected to give the English text with a line break after
    // the colon.
    EXPECT_EQ(presetRefusalText(wrongDevice, refusalFormOf(PresetFamily::ThreeDigit), "qwerty", AppLocale::en),
              QStringLiteral("Error:The preset file is not for this device."));
    EXPECT_EQ(presetRefusalText(wrongDevice, refusalFormOf(PresetFamily::ThreeDigit), "qwerty", AppLocale::ja),
              QStringLiteral("エラー:このデバイス向けのプリセットファイルではありません。"));
    EXPECT_EQ(presetRefusalText(wrongDevice, refusalFormOf(PresetFamily::FourDigit), "qwerty", AppLocale::ja),
              QStringLiteral("Error:\nThe preset file is not for this device."));
}

}  // namespace
