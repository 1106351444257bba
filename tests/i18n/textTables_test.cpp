/*
 * Checks the translation tables that map dotted keys to per-language texts, plus the runtime
 * switch between languages. Entries are a variant of plain text, text built from an integer, or
 * text built from a name; the helper `shown` renders any of them with fixed values so one
 * comparison covers all three kinds. Lookups go through `Translations::of(locale)`, while the
 * current texts come from `texts()`, which follows `LocaleSettings`. The fixture puts the locale
 * back to English after each runtime test, because that setting outlives a single test.
 */
#include "i18n/localeSettings.h"
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <map>

namespace {

// The text of an entry as a screen would show it, with the given value inserted where it takes one.
QString shown(const TextLookup &entry, int number = 25, const QString &name = QStringLiteral("Aki"))
{
    // The three branches cover the variant's alternatives in turn; the last uses `std::get`, which
    // throws if the entry holds none of the first two and is not a `NameValueText`.
    if (const auto *plain = std::get_if<QString>(&entry))
        return *plain;
    if (const auto *withNumber = std::get_if<IntValueText>(&entry))
        return (*withNumber)(number);
    return std::get<NameValueText>(entry)(name);
}

QString shownIn(AppLocale locale, const char *key, int number = 25)
{
    const std::optional<TextLookup> entry = Translations::of(locale).lookup(QString::fromLatin1(key));
    return entry ? shown(*entry, number) : QStringLiteral("<none>");
}

TEST(TextTables, EveryKeyResolvesInBothLanguagesGroupedAsTheTablesAre)
{
    const QStringList keys = Translations::keys();
    // The total and the per-group counts below must both change whenever a key is added or
    // removed.
    ASSERT_EQ(keys.size(), 231);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 231) << "keys are unique";

    std::map<QString, int> perGroup;
    for (const QString &key : keys) {
        // The group is the text before the first dot, e.g. `main2.writeError` counts under
        // `main2`; keys with no dot, such as `cancel` or `hello`, count under the empty string.
        perGroup[key.contains(QLatin1Char('.')) ? key.section(QLatin1Char('.'), 0, 0) : QString()]++;
        for (AppLocale locale : AppLocaleUtils::locales()) {
            const std::optional<TextLookup> entry = Translations::of(locale).lookup(key);
            // `ASSERT` stops this test at the first missing key, so the rendering on the next line
            // never touches an empty optional.
            ASSERT_TRUE(entry.has_value()) << key.toStdString();
            // Rendered with the defaults 25 and Aki, so a text built from a value is checked as it
            // would appear on screen.
            EXPECT_FALSE(shown(*entry).isEmpty()) << key.toStdString();
        }
    }
    const std::map<QString, int> expected{
        {QStringLiteral("main"), 14},  {QStringLiteral("main2"), 46},  {QStringLiteral("setting"), 7},
        {QStringLiteral("autoChannel"), 7}, {QStringLiteral("mouse"), 34}, {QStringLiteral("firm"), 18},
        {QStringLiteral("stk"), 24},   {QStringLiteral("macro"), 42},  {QStringLiteral("input"), 18},
        {QStringLiteral("pointer"), 5}, {QString(), 12},               {QStringLiteral("login"), 2},
        {QStringLiteral("locales"), 2}};
    EXPECT_EQ(perGroup, expected);
    // The key list keeps table order, starting at `main.selectDevice` and ending at `locales.ja`.
    EXPECT_EQ(keys.first(), QStringLiteral("main.selectDevice"));
    EXPECT_EQ(keys.last(), QStringLiteral("locales.ja"));
}

TEST(TextTables, LookupIsWholeAndCaseSensitive)
{
    // Each probe differs from a real key only by case, a trailing space, a missing group or a
    // missing name; for example, `main2.writeerror` fails because the real key is
    // `main2.writeError`.
    for (const char *key : {"Main.selectDevice", "main.unknown", "main", "selectDevice", "main.selectDevice ",
                            "", "Cancel", "main2.writeerror"}) {
        EXPECT_FALSE(Translations::of(AppLocale::en).lookup(QString::fromLatin1(key)).has_value()) << key;
        EXPECT_FALSE(Translations::of(AppLocale::ja).lookup(QString::fromLatin1(key)).has_value()) << key;
    }
}

struct SpotCheck {
    const char *key;
    // `char16_t` literals keep the Japanese text independent of the source file's narrow encoding;
    // `QString::fromUtf16` reads them as they are.
    const char16_t *english;
    const char16_t *japanese;
};

// Typed from the tables by hand, so a slip of the transcription shows up here.
const SpotCheck spotChecks[] = {
    {"main.selectDevice", u"Select the device.", u"接続するデバイスを選択してください。"},
    {"main.latestVersion", u"Latest version is 25.\nPlease update to the latest.",
     u"最新バージョンは 25 です。\nアップデートをお願いします。"},
    {"main.latestFirmware", u"Latest version is 25. Please update to the latest firmware.",
     u"最新バージョンは 25 です。最新ファームウェアにアップデートお願いします。"},
    {"firm.verUpRequired", u"Latest Version is 25. Please update firmware.",
     u"最新バージョンは25です。アップデートをお願いします。"},
    {"macro.inputMacroNum", u"Input target Macro number.(1 - 25)", u"マクロ番号を入力して下さい。(1 - 25)"},
    {"hello", u"Hello Aki", u"こんにちは Aki"},
    {"main.noDeviceWin",
     u"Enable DeepSeekMode in the lower-left check and reload to explore devices more deeply. \n"
     u"(This may increase loading time.)",
     u"左下のDeepSeekModeをオンにしてリロードすると、より深くデバイスを探索出来ます。\n(読み込み時間が長くなります。)"},
    {"main2.writeError", u"Fail to write, Please retry.", u"書き込みに失敗しました。再度設定してください。"},
    {"main2.jiggler", u"Jiggler", u"\u30b7\u3099グラー"},
    {"mouse.jiggler", u"Jiggler", u"\u30b8グラー"},
    {"macro.inputTimemSec", u"Input wait time(msec)", u"ウエイト時間を入力して下さい(ミリ秒)"},
    {"macro.inputTimeSec", u"Input wait time(sec)", u"ウエイト時間を入力して下さい(秒)"},
    {"setting.iMode", u"MacOS・iOS Mode", u"MacOS・iOSモード"},
    {"stk.rangeRotateNow", u"Rotate the stick fully in all directions...", u"スティックを全方向に大きく回してください…"},
    {"input.dualTriggerMacroCaution",
     u"*Macro for Dual trigger must be 'momentaly' mode.\nIteration is one time dispite the configuration.",
     u"※Dual Triggerに設定するマクロは'momentaly'モードに設定してください。\n繰り返し回数は設定に関わらず1回になります。"},
    {"pointer.Data", u"Data :", u"データ :"},
    {"cancel", u"Cancel", u"キャンセル"},
    {"ok", u"OK", u"OK"},
    {"dialogDelete", u"Are you sure you wan to delete?", u"削除しますか?"},
    {"delete", u"Delete", u"削除"},
    {"login.success", u"Logged in successfully", u"Logged in successfully"},
    {"login.fail", u"Logged in failed", u"Logged in failed"},
    {"locales.ja", u"Japanese", u"日本語"},
    {"main2.firmwareUpdate", u"Firmware Update", u"ファームウェア更新"},
    {"firm.title", u"Firmware Update", u"ファームウェア更新"},
};

TEST(TextTables, SpotChecksInBothLanguages)
{
    for (const SpotCheck &check : spotChecks) {
        EXPECT_EQ(shownIn(AppLocale::en, check.key), QString::fromUtf16(check.english)) << check.key;
        EXPECT_EQ(shownIn(AppLocale::ja, check.key), QString::fromUtf16(check.japanese)) << check.key;
    }
}

// The named members must hold the same texts that lookup by key returns.
TEST(TextTables, MembersCarryTheSameTextsAndInsertValuesInDecimal)
{
    const Translations &en = Translations::of(AppLocale::en);
    const Translations &ja = Translations::of(AppLocale::ja);
    EXPECT_EQ(en.locale, AppLocale::en);
    EXPECT_EQ(ja.locale, AppLocale::ja);
    EXPECT_EQ(en.main2.writeError, QStringLiteral("Fail to write, Please retry."));
    EXPECT_EQ(ja.cancel, QStringLiteral("キャンセル"));
    // The key `delete` is reached through the member `delete_`, since `delete` is a C++ keyword.
    EXPECT_EQ(en.delete_, QStringLiteral("Delete"));
    EXPECT_EQ(en.macro.inputMacroNum(3), QStringLiteral("Input target Macro number.(1 - 3)"));
    // The number is inserted without locale grouping: 12345 stays `12345`, not `12,345`.
    EXPECT_EQ(en.main.latestVersion(12345), QStringLiteral("Latest version is 12345.\nPlease update to the latest."))
        << "no digit grouping";
    // A negative value keeps its minus sign: -1 gives `最新バージョンは-1です。…`.
    EXPECT_EQ(ja.firm.verUpRequired(-1), QStringLiteral("最新バージョンは-1です。アップデートをお願いします。"));
    // An empty name still keeps the space before it, giving `Hello `.
    EXPECT_EQ(en.hello(QString()), QStringLiteral("Hello "));
    // Lookup returns the same kind of entry as the member has, so callers can choose how to render
    // it by its variant alternative.
    EXPECT_TRUE(std::holds_alternative<IntValueText>(*en.lookup(u"main.latestVersion")));
    EXPECT_TRUE(std::holds_alternative<NameValueText>(*ja.lookup(u"hello")));
    EXPECT_TRUE(std::holds_alternative<QString>(*ja.lookup(u"main.selectDevice")));
}

class LanguageRuntime : public ::testing::Test {
protected:
    // `LocaleSettings` is a shared instance, so a test that fails midway would otherwise leave
    // Japanese active for the tests after it.
    void TearDown() override { LocaleSettings::instance().setLocale(AppLocale::en); }
};

TEST_F(LanguageRuntime, SetLocaleSwitchesTheCurrentTextsAndAnnouncesOnlyAChange)
{
    LocaleSettings &settings = LocaleSettings::instance();
    settings.setLocale(AppLocale::en);
    // The spy is attached only after English is set, so it counts just the changes this test
    // makes.
    QSignalSpy changed(&settings, &LocaleSettings::localeChanged);
    EXPECT_EQ(texts().main.selectDevice, QStringLiteral("Select the device."));

    settings.setLocale(AppLocale::ja);
    EXPECT_EQ(settings.currentLocale(), AppLocale::ja);
    EXPECT_EQ(texts().main.selectDevice, QStringLiteral("接続するデバイスを選択してください。"));
    // Setting the locale already in effect emits nothing, which keeps the count at 1.
    settings.setLocale(AppLocale::ja);
    EXPECT_EQ(changed.count(), 1);

    settings.setLocale(AppLocale::en);
    EXPECT_EQ(texts().main.selectDevice, QStringLiteral("Select the device."));
    ASSERT_EQ(changed.count(), 2);
    // The signal's first argument is the new locale, here English on the second emission.
    EXPECT_EQ(changed.at(1).at(0).value<AppLocale>(), AppLocale::en);
}

TEST_F(LanguageRuntime, ToolkitTextsAndLocaleFollowTheLanguage)
{
    LocaleSettings &settings = LocaleSettings::instance();
    settings.setLocale(AppLocale::ja);
    // The switch also affects the toolkit's own translations, shown here by the line-edit Undo
    // action text.
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("元に戻す(&U)"));
    // The default `QLocale` follows the chosen language too.
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    settings.setLocale(AppLocale::en);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_EQ(AppLocaleUtils::languageCode(AppLocale::ja), QStringLiteral("ja"));
    // Supported locales are listed in the order en, ja.
    EXPECT_EQ(AppLocaleUtils::supportedLocales(), (QList<QLocale>{QLocale("en"), QLocale("ja")}));
}

}  // namespace
