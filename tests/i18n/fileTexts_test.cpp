#include "i18n/fileTexts.h"

#include <gtest/gtest.h>

namespace {

// Every text that takes values holds each of them in both languages, so no language drops the line
// or the key a message names.
TEST(FileTexts, BothLanguagesTakeTheSameValues)
{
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
    };
    for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        const FileTexts &t = fileTexts(locale);
        for (const auto &[member, names] : valued) {
            const QString &text = t.*member;
            for (const QString &name : names)
                EXPECT_EQ(text.count("{" + name + "}"), 1) << text.toStdString();
            EXPECT_EQ(text.count('{'), names.size()) << text.toStdString();
        }
    }
}

TEST(FileTexts, ValuesGoInOnceAsTheyAre)
{
    EXPECT_EQ(fillIn("Line {line}: {name} is {found}.", {{"line", "3"}, {"name", "mode"}, {"found", "{line}"}}),
              "Line 3: mode is {line}.");
    EXPECT_EQ(fillIn("{unknown} and {", {{"line", "3"}}), "{unknown} and {");
    EXPECT_EQ(fileSaveErrorText(FileFault::NoSpace, fileTexts(AppLocale::ja)),
              QStringLiteral("エラー:ファイルを保存できませんでした。ディスクの空き容量がありません。"));
    EXPECT_EQ(fileDeleteErrorText(FileFault::NotFound, fileTexts(AppLocale::en)),
              QStringLiteral("Error:The file could not be deleted. It does not exist."));
}

}  // namespace
