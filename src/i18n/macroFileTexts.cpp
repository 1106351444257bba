/*
 * Builds the English and Japanese tables of macro-file refusals once, on the first call, and
 * returns the one for the locale asked for; line numbers and found values are left as "{...}"
 * names for the caller to fill.
 */
#include "i18n/macroFileTexts.h"

namespace {

MacroFileTexts englishMacroFileTexts()
{
    MacroFileTexts t;
    t.readFailed = QStringLiteral(u"The macro file could not be read. {reason}");
    t.notUtf8 = QStringLiteral(u"Line {line} of the macro file is not UTF-8 text.");
    t.empty = QStringLiteral(u"The macro file is empty.");
    // shortHead lists the four head lines the file must start with, so a file that is cut short
    // tells the user what each missing line should hold.
    t.shortHead = QStringLiteral(
        u"The macro file ends at line {line}; its first four lines are the device name, the iteration count, the mode and 0.");
    t.badIterations = QStringLiteral(u"Line {line} of the macro file: the iteration count \"{found}\" is not a number.");
    t.badMode = QStringLiteral(u"Line {line} of the macro file: the mode \"{found}\" is not a number.");
    // {last} is the highest mode number the device has, giving a range such as "0 to 3".
    t.unknownMode =
        QStringLiteral(u"Line {line} of the macro file: mode {found} is not one of this device's modes (0 to {last}).");
    return t;
}

MacroFileTexts japaneseMacroFileTexts()
{
    MacroFileTexts t;
    t.readFailed = QStringLiteral(u"マクロファイルを読み込めませんでした。{reason}");
    t.notUtf8 = QStringLiteral(u"マクロファイルの{line}行目がUTF-8のテキストではありません。");
    t.empty = QStringLiteral(u"マクロファイルが空です。");
    t.shortHead = QStringLiteral(
        u"マクロファイルが{line}行目で終わっています。最初の4行はデバイス名、繰り返し回数、モード、0 です。");
    t.badIterations = QStringLiteral(u"マクロファイルの{line}行目: 繰り返し回数「{found}」が数値ではありません。");
    t.badMode = QStringLiteral(u"マクロファイルの{line}行目: モード「{found}」が数値ではありません。");
    t.unknownMode = QStringLiteral(u"マクロファイルの{line}行目: モード {found} はこのデバイスのモード(0〜{last})にありません。");
    return t;
}

}  // namespace

const MacroFileTexts &macroFileTexts(AppLocale locale)
{
    static const TextsPerLocale<MacroFileTexts> texts(englishMacroFileTexts(), japaneseMacroFileTexts());
    return texts.in(locale);
}
