#include "i18n/layoutTexts.h"

#include "i18n/localeSettings.h"

namespace {

LayoutTexts englishLayoutTexts()
{
    LayoutTexts t;
    t.keyNotSent = QStringLiteral(
        u"Not sent: the device has not said which keyboard layout it holds, so the key codes are not known. "
        u"Read the device again first.");
    t.presetNotLoaded = QStringLiteral(
        u"The preset file was not loaded: the device has not said which keyboard layout it holds, so the "
        u"file's keys cannot be turned into its codes. Read the device again first.");
    return t;
}

LayoutTexts japaneseLayoutTexts()
{
    LayoutTexts t;
    t.keyNotSent = QStringLiteral(
        u"送信していません: デバイスのキーボードレイアウトを読み込めていないため、キーコードが決まりません。"
        u"先にデバイスをもう一度読み込んでください。");
    t.presetNotLoaded = QStringLiteral(
        u"プリセットファイルを読み込んでいません: デバイスのキーボードレイアウトを読み込めていないため、"
        u"ファイルのキーをコードに変換できません。先にデバイスをもう一度読み込んでください。");
    return t;
}

}  // namespace

const LayoutTexts &layoutTexts(AppLocale locale)
{
    static const TextsPerLocale<LayoutTexts> texts(englishLayoutTexts(), japaneseLayoutTexts());
    return texts.in(locale);
}

const LayoutTexts &layoutTexts() { return layoutTexts(LocaleSettings::instance().currentLocale()); }
