/*
 * Checks that a TranslationProvider set on the root page runs its redraw callback on each language
 * switch made through LocaleSettings. Pages built after a switch read the current language in
 * their constructor, and the provider's locale() reports it. The last test checks that TN uses a
 * Japanese font, the given pixel size, weight and colour, a Japanese locale and plain text.
 * TearDown puts the locale back to English so each test starts in it.
 */
#include "common/widget/baseFrame.h"
#include "common/widget/navigationStack.h"
#include "common/widget/tn.h"
#include "common/widget/translationProvider.h"
#include "i18n/localeSettings.h"
#include "widgetTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A root page that reads its texts each time it is redrawn, as every screen does.
class HomePage : public BaseFrame {
public:
    // The message starts empty; refresh() at the end of the constructor fills the title and
    // message, so a new page already shows the current language.
    HomePage() : BaseFrame(QString(), nullptr), _message(new TN(QString(), 14, 400, Qt::black))
    {
        setBody(_message);
        refresh();
    }
    void refresh()
    {
        ++redraws;
        setTitle(texts().main.selectDevice);
        _message->setText(texts().main.latestVersion(25));
    }
    TN *_message;
    int redraws = 0;
};

class TranslationProviderTest : public ::testing::Test {
protected:
    void TearDown() override { LocaleSettings::instance().setLocale(AppLocale::en); }
};

TEST_F(TranslationProviderTest, ALanguageSwitchRedrawsTheRootPageAndLaterPagesStartInIt)
{
    auto window = shownWindow();
    auto *stack = new NavigationStack(window.get());
    auto *home = new HomePage;
    // The callback passed here is what a language switch runs; HomePage itself listens for
    // nothing.
    new TranslationProvider(home, [home] { home->refresh(); });
    stack->setRoot(home);
    EXPECT_EQ(home->title(), QStringLiteral("Select the device."));

    LocaleSettings::instance().setLocale(AppLocale::ja);
    // One redraw from the constructor plus one from the switch to Japanese gives 2.
    EXPECT_EQ(home->redraws, 2);
    EXPECT_EQ(home->title(), QStringLiteral("接続するデバイスを選択してください。"));
    EXPECT_EQ(home->_message->text(), QStringLiteral("最新バージョンは 25 です。\nアップデートをお願いします。"));
    EXPECT_EQ(TranslationProvider::locale().language(), QLocale::Japanese);

    // Built after the switch, this page gets Japanese from its own constructor, with no provider
    // of its own.
    auto *later = new HomePage;
    stack->push<bool>(later);
    EXPECT_EQ(later->title(), QStringLiteral("接続するデバイスを選択してください。"));

    LocaleSettings::instance().setLocale(AppLocale::en);
    EXPECT_EQ(home->title(), QStringLiteral("Select the device."));
    EXPECT_EQ(later->redraws, 1) << "only the root page is redrawn";

    window.reset();
    LocaleSettings::instance().setLocale(AppLocale::ja);  // the root page is gone: nothing to redraw
}

TEST(TN, DrawsInTheJapaneseFontWithTheGivenSizeWeightAndColour)
{
    TN text(QStringLiteral("接続するデバイス"), 25, 700, QColor::fromRgba(0x8A000000));
    const QFontInfo info(text.font());
    EXPECT_EQ(info.family(), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(info.pixelSize(), 25);
    EXPECT_EQ(text.font().weight(), QFont::Bold);
    EXPECT_EQ(text.palette().color(QPalette::WindowText), QColor::fromRgba(0x8A000000));
    EXPECT_EQ(text.locale(), QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_EQ(text.textFormat(), Qt::PlainText);
}

}  // namespace
