/*
 * Builds the English and Japanese texts for a preset that the device did not confirm applying,
 * once, on the first call, and returns the one for the locale asked for.
 */
#include "i18n/presetApplyTexts.h"

namespace {

PresetApplyTexts englishPresetApplyTexts()
{
    PresetApplyTexts t;
    t.notApplied = QStringLiteral(
        u"Error:The device did not apply the preset: the channel it holds now differs from line {line} of the file, the "
        u"line of {what}.");
    // This is filled with the key and then put into notApplied as {what}, so key 5 gives "…the
    // line of key 5."
    t.keyNamed = QStringLiteral(u"key {key}");
    t.notReadBack =
        QStringLiteral(u"Error:The preset could not be confirmed as applied: the channel could not be read back after it.");
    return t;
}

PresetApplyTexts japanesePresetApplyTexts()
{
    PresetApplyTexts t;
    t.notApplied = QStringLiteral(
        u"エラー:デバイスはプリセットを適用しませんでした。現在のチャンネルの内容がファイルの{line}行目({what} の行)と"
        u"異なります。");
    t.keyNamed = QStringLiteral(u"キー {key}");
    t.notReadBack = QStringLiteral(
        u"エラー:プリセットが適用されたか確認できませんでした。適用後のチャンネルを読み込めませんでした。");
    return t;
}

}  // namespace

const PresetApplyTexts &presetApplyTexts(AppLocale locale)
{
    static const TextsPerLocale<PresetApplyTexts> texts(englishPresetApplyTexts(), japanesePresetApplyTexts());
    return texts.in(locale);
}
