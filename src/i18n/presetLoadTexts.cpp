#include "i18n/presetLoadTexts.h"

namespace {

PresetLoadTexts englishPresetLoadTexts()
{
    PresetLoadTexts t;
    t.sentenceGap = QStringLiteral(u" ");
    t.notApplied = QStringLiteral(u"The device keeps its settings: the preset was not applied.");
    t.stoppedInKeys = QStringLiteral(
        u"The device now holds part of the preset: {written} of its {keys} keys were written; the write of key "
        u"{key} (line {line}) failed, and nothing after it was sent.");
    t.stoppedInSettings = QStringLiteral(
        u"The device now holds part of the preset: its {keys} keys and {written} of its {settings} settings were "
        u"written; the write of {name} (line {line}) failed, and nothing after it was sent.");
    t.leftOut = QStringLiteral(u"Left as the device holds them, as the file's values are not ones they take: {rows}.");
    t.leftOutRow = QStringLiteral(u"{name} {found} (line {line}; it takes {values})");
    t.rowSeparator = QStringLiteral(u", ");
    t.rowsMissing = QStringLiteral(
        u"The file ends at line {line}, before the row of {name}: the settings from there on stay as the device "
        u"holds them.");
    return t;
}

PresetLoadTexts japanesePresetLoadTexts()
{
    PresetLoadTexts t;
    t.sentenceGap = QString();
    t.notApplied = QStringLiteral(u"デバイスの設定は変わっていません。プリセットは適用されませんでした。");
    t.stoppedInKeys = QStringLiteral(
        u"デバイスにはプリセットの一部だけが書き込まれています: キー{keys}個のうち{written}個を書き込みました。"
        u"キー {key}({line}行目)の書き込みに失敗したため、以降は送信していません。");
    t.stoppedInSettings = QStringLiteral(
        u"デバイスにはプリセットの一部だけが書き込まれています: キー{keys}個と、設定{settings}個のうち{written}個を"
        u"書き込みました。{name}({line}行目)の書き込みに失敗したため、以降は送信していません。");
    t.leftOut = QStringLiteral(u"ファイルの値が取れない値のため、次の設定はデバイスの値のままです: {rows}。");
    t.leftOutRow = QStringLiteral(u"{name} {found}({line}行目、取れる値は{values})");
    t.rowSeparator = QStringLiteral(u"、");
    t.rowsMissing =
        QStringLiteral(u"ファイルは{line}行目で終わっており、{name} 以降の設定はデバイスの値のままです。");
    return t;
}

}  // namespace

const PresetLoadTexts &presetLoadTexts(AppLocale locale)
{
    static const PresetLoadTexts english = englishPresetLoadTexts();
    static const PresetLoadTexts japanese = japanesePresetLoadTexts();
    return locale == AppLocale::ja ? japanese : english;
}
