/*
 * Builds the texts for a device step that is refused, in English and Japanese, once, on the first
 * call, and returns the one for the locale asked for or for the one in use. Most of the messages
 * end with one shared sentence telling how to read the device again.
 */
#include "i18n/layoutTexts.h"

#include "i18n/localeSettings.h"

namespace {

LayoutTexts englishLayoutTexts()
{
    // This shared tail is appended to keyNotSent, presetNotLoaded and anotherDevice; the English
    // heads end with a space so that the two sentences stay apart.
    const QString readAgain = QStringLiteral(
        u"Choose the channel or bank on show again (or open the screen again) to read the device.");
    LayoutTexts t;
    t.keyNotSent = QStringLiteral(
        u"Not sent: the device has not said which keyboard layout it holds, so the key codes are not known. ")
        + readAgain;
    t.presetNotLoaded = QStringLiteral(
        u"The preset file was not loaded: the device has not said which keyboard layout it holds, so the "
        u"file's keys cannot be turned into its codes. ") + readAgain;
    // macroNotSent writes its tail out in full, naming the settings screen, instead of using
    // readAgain.
    t.macroNotSent = QStringLiteral(
        u"The macro was not written: the device has not said which keyboard layout it holds, so the key codes "
        u"of its steps are not known. On the settings screen, choose the channel or bank on show again (or open "
        u"the screen again) to read the device.");
    t.anotherDevice = QStringLiteral(
        u"Not sent: the device on the port is not the one whose values are on show (another device, or none). ")
        + readAgain;
    return t;
}

LayoutTexts japaneseLayoutTexts()
{
    const QString readAgain = QStringLiteral(
        u"表示中のチャンネルかバンクを選び直す(または画面を開き直す)と、デバイスを読み込みます。");
    LayoutTexts t;
    // Japanese sentences join with no space between the head and the tail.
    t.keyNotSent = QStringLiteral(
        u"送信していません: デバイスのキーボードレイアウトを読み込めていないため、キーコードが決まりません。")
        + readAgain;
    t.presetNotLoaded = QStringLiteral(
        u"プリセットファイルを読み込んでいません: デバイスのキーボードレイアウトが不明です。") + readAgain;
    t.macroNotSent = QStringLiteral(
        u"マクロを書き込んでいません: デバイスのキーボードレイアウトを読み込めていないため、ステップのキーコードが"
        u"決まりません。設定画面で表示中のチャンネルまたはバンクをもう一度選ぶ(または画面を開き直す)と、"
        u"デバイスを読み込みます。");
    t.anotherDevice = QStringLiteral(
        u"送信していません: ポートのデバイスが、表示中の値を読み込んだデバイスではありません(別のデバイスか、"
        u"デバイスがありません)。") + readAgain;
    return t;
}

}  // namespace

const LayoutTexts &layoutTexts(AppLocale locale)
{
    static const TextsPerLocale<LayoutTexts> texts(englishLayoutTexts(), japaneseLayoutTexts());
    return texts.in(locale);
}

const LayoutTexts &layoutTexts() { return layoutTexts(LocaleSettings::instance().currentLocale()); }
