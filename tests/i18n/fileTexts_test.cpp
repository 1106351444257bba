/*
 * Checks the localized file and preset-load message tables in both languages, and the helpers that
 * build messages from them. Each table pairs a member pointer with the placeholder names its text
 * must carry, so one list is read against the English and the Japanese tables alike. The last test
 * traces how `fillIn` inserts values and how a file fault becomes a finished save or delete
 * message.
 */
#include "i18n/fileTexts.h"
#include "i18n/presetLoadTexts.h"

#include <gtest/gtest.h>

namespace {

// Every text that takes values holds each of them in both languages, so no language drops the line
// or the key a message names.
TEST(FileTexts, BothLanguagesTakeTheSameValues)
{
    // Each entry names a text field through a pointer to member, so the same list can be read from
    // whichever locale's `FileTexts` the loop fetches; an empty name list, as for `presetEmpty`,
    // means the text must contain no brace at all.
    const std::pair<QString FileTexts::*, QStringList> valued[] = {
        {&FileTexts::saveFailed, {"reason"}},       {&FileTexts::deleteFailed, {"reason"}},
        {&FileTexts::readFailed, {"reason"}},       {&FileTexts::tooLarge, {"size"}},
        {&FileTexts::nameReserved, {"name"}},       {&FileTexts::replaceQuestion, {"name"}},
        {&FileTexts::presetNotUtf8, {"line"}},
        {&FileTexts::presetMissingKeyRow, {"line", "key"}},
        {&FileTexts::presetBadKeyRow, {"line", "key"}},
        {&FileTexts::presetUnknownKey, {"line", "key", "found", "layout"}},
        {&FileTexts::presetUnexpectedRow, {"line", "name"}},
        {&FileTexts::presetExtraRow, {"line"}},     {&FileTexts::presetBadValue, {"line", "name", "found"}},
        {&FileTexts::presetLineCount, {"found", "expected"}},
        {&FileTexts::presetNotNumber, {"line", "found"}},
        {&FileTexts::presetOutOfRange, {"line", "name", "found", "values"}},
        {&FileTexts::presetNoKeyCode, {"line", "key", "found"}},
        {&FileTexts::presetUnnamedKeyCode, {"line", "key", "found", "layout"}},
        {&FileTexts::presetUnnamedModifier, {"line", "key", "found", "layout"}},
        {&FileTexts::presetBadFnFlag, {"line", "key", "found"}},
        {&FileTexts::presetUnusedLine, {"line", "found"}},
        {&FileTexts::presetBadModifier, {"line", "key", "found"}},
        {&FileTexts::presetEmpty, {}},
        {&FileTexts::presetNotSaved, {"name", "found", "values"}},
        {&FileTexts::valueRange, {"lowest", "highest"}},
    };
    // Only English and Japanese are listed here, so any further locale would not be checked by
    // this test.
    for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        const FileTexts &t = fileTexts(locale);
        for (const auto &[member, names] : valued) {
            // `.*` reads the field the pointer names from this locale's table, e.g. `saveFailed`
            // from the Japanese texts on the second pass.
            const QString &text = t.*member;
            for (const QString &name : names)
                EXPECT_EQ(text.count("{" + name + "}"), 1) << text.toStdString();
            // Counting every `{` on top of the per-name check rules out a stray brace or a
            // placeholder not in the list; for `tooLarge` the text must hold exactly one brace,
            // the one opening `{size}`.
            EXPECT_EQ(text.count('{'), names.size()) << text.toStdString();
        }
    }
}

// The same for what a preset load says of how far it came and what it left out, and a save of
// values not read.
TEST(PresetLoadTexts, BothLanguagesTakeTheSameValues)
{
    // `notApplied` and `notSavedUnread` take no values, so they must contain no `{`.
    const std::pair<QString PresetLoadTexts::*, QStringList> valued[] = {
        {&PresetLoadTexts::notApplied, {}},
        {&PresetLoadTexts::stoppedInKeys, {"written", "keys", "key", "line"}},
        {&PresetLoadTexts::stoppedInSettings, {"keys", "written", "settings", "setting"}},
        {&PresetLoadTexts::leftOut, {"rows"}},
        {&PresetLoadTexts::leftOutRow, {"setting", "found", "values"}},
        {&PresetLoadTexts::rowsMissing, {"line", "setting"}},
        {&PresetLoadTexts::labelled, {"label", "name"}},
        {&PresetLoadTexts::labelledAt, {"label", "name", "line"}},
        {&PresetLoadTexts::unlabelledAt, {"name", "line"}},
        {&PresetLoadTexts::notSavedUnread, {}},
    };
    for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        const PresetLoadTexts &t = presetLoadTexts(locale);
        for (const auto &[member, names] : valued) {
            const QString &text = t.*member;
            // Unlike the `FileTexts` test, this one also rejects an empty text, since a text with
            // no placeholders would otherwise pass the brace counts trivially.
            EXPECT_FALSE(text.isEmpty());
            for (const QString &name : names)
                EXPECT_EQ(text.count("{" + name + "}"), 1) << text.toStdString();
            EXPECT_EQ(text.count('{'), names.size()) << text.toStdString();
        }
    }
}

TEST(FileTexts, ValuesGoInOnceAsTheyAre)
{
    // Substitution runs once over the template: the value `{line}` given for `found` is copied in
    // literally and not expanded again to `3`.
    EXPECT_EQ(fillIn("Line {line}: {name} is {found}.", {{"line", "3"}, {"name", "mode"}, {"found", "{line}"}}),
              "Line 3: mode is {line}.");
    // A placeholder with no supplied value and an unclosed `{` are both left untouched rather than
    // removed.
    EXPECT_EQ(fillIn("{unknown} and {", {{"line", "3"}}), "{unknown} and {");
    // `fileSaveErrorText` picks the text for the fault and builds the whole message from the given
    // locale's table, here the Japanese no-space case.
    EXPECT_EQ(fileSaveErrorText(FileFault::NoSpace, fileTexts(AppLocale::ja)),
              QStringLiteral("エラー:ファイルを保存できませんでした。ディスクの空き容量がありません。"));
    // The delete counterpart, checked in English for a missing file.
    EXPECT_EQ(fileDeleteErrorText(FileFault::NotFound, fileTexts(AppLocale::en)),
              QStringLiteral("Error:The file could not be deleted. It does not exist."));
}

}  // namespace
