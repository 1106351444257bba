/*
 * Builds the English and Japanese texts that report how far a preset load got and which settings
 * it left alone, once per language on the first call, and returns the one for the locale asked
 * for. The parts are small templates that the caller joins, so the joiners are texts too.
 */
#include "i18n/presetLoadTexts.h"

namespace {

PresetLoadTexts englishPresetLoadTexts()
{
    PresetLoadTexts t;
    // English joins sentences, and a label with its line, with a space; the Japanese table leaves
    // both gaps empty, as its sentences run on without one.
    t.sentenceGap = QStringLiteral(u" ");
    t.labelLineGap = QStringLiteral(u" ");
    t.notApplied = QStringLiteral(u"The device keeps its settings: the preset was not applied.");
    t.stoppedInKeys = QStringLiteral(
        u"The device now holds part of the preset: {written} of its {keys} keys were written. All the writes of key "
        u"{key} (line {line}) were sent and at least one of them failed; nothing after that key was sent.");
    t.stoppedInSettings = QStringLiteral(
        u"The device now holds part of the preset: its {keys} keys and {written} of its {settings} settings were "
        u"written; the write of {setting} failed, and nothing after it was sent.");
    t.leftOut = QStringLiteral(u"Left as the device holds them, as the file's values are not ones they take: {rows}.");
    // There is one leftOutRow for each refused setting, joined with rowSeparator and put into
    // leftOut's {rows}, for example "…take: A holds 9, it takes 0 to 3; B holds 7, it takes 0 or
    // 1."
    t.leftOutRow = QStringLiteral(u"{setting} holds {found}, it takes {values}");
    t.rowSeparator = QStringLiteral(u"; ");
    t.rowsMissing = QStringLiteral(
        u"The file ends at line {line}, before the row of {setting}: the settings from there on stay as the device "
        u"holds them.");
    // There are three ways to name a setting: with its label, with its label and line, or by name
    // and line alone.
    t.labelled = QStringLiteral(u"{label} ({name})");
    t.labelledAt = QStringLiteral(u"{label} ({name}, line {line})");
    t.unlabelledAt = QStringLiteral(u"{name} (line {line})");
    t.notSavedUnread = QStringLiteral(
        u"Nothing was saved: the values on show were not read from the device. Choose the channel or bank on show "
        u"again (or open the screen again) to read them.");
    return t;
}

PresetLoadTexts japanesePresetLoadTexts()
{
    PresetLoadTexts t;
    t.sentenceGap = QString();
    t.labelLineGap = QString();
    t.notApplied = QStringLiteral(u"デバイスの設定は変わっていません。プリセットは適用されませんでした。");
    t.stoppedInKeys = QStringLiteral(
        u"デバイスにはプリセットの一部だけが書き込まれています: キー{keys}個のうち{written}個を書き込みました。"
        u"キー {key}({line}行目)は書き込みをすべて送信しましたが、少なくとも1つが失敗したため、このキーより"
        u"後は送信していません。");
    t.stoppedInSettings = QStringLiteral(
        u"デバイスにはプリセットの一部だけが書き込まれています: キー{keys}個と、設定{settings}個のうち{written}個を"
        u"書き込みました。{setting}の書き込みに失敗したため、以降は送信していません。");
    t.leftOut = QStringLiteral(u"ファイルの値が取れない値のため、次の設定はデバイスの値のままです: {rows}。");
    t.leftOutRow = QStringLiteral(u"{setting}の値 {found}(取れる値は{values})");
    // The Japanese list separator "、" takes the place of the English "; " between left-out rows.
    t.rowSeparator = QStringLiteral(u"、");
    t.rowsMissing =
        QStringLiteral(u"ファイルは{line}行目で終わっており、{setting}以降の設定はデバイスの値のままです。");
    t.labelled = QStringLiteral(u"{label}({name})");
    t.labelledAt = QStringLiteral(u"{label}({name}、{line}行目)");
    t.unlabelledAt = QStringLiteral(u"{name}({line}行目)");
    t.notSavedUnread = QStringLiteral(
        u"保存していません。表示中の値はデバイスから読み込んだ値ではありません。表示中のチャンネルまたはバンクを"
        u"もう一度選ぶ(または画面を開き直す)と、読み込み直します。");
    return t;
}

}  // namespace

const PresetLoadTexts &presetLoadTexts(AppLocale locale)
{
    static const TextsPerLocale<PresetLoadTexts> texts(englishPresetLoadTexts(), japanesePresetLoadTexts());
    return texts.in(locale);
}
