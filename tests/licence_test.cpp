/*
 * Checks the bundled licence list that shippedLicences returns and the LicencePage that shows it.
 * The first test fixes the package order and requires every package to carry at least one text
 * longer than 100 characters, then spot-checks phrases by index. The page tests push a LicencePage
 * onto a NavigationStack, find its labels and package buttons by object name, open one package's
 * detail frame, and redraw after switching locale and display mode. TearDown puts English and
 * display mode 0 back because both are process-wide settings the next test would otherwise
 * inherit.
 */
#include "licence.h"

#include "common/theme/displayMode.h"
#include "common/widget/baseFrame.h"
#include "common/widget/navigationStack.h"
#include "i18n/localeSettings.h"
#include "support/qtPrinters.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(LicenceTest, ThePackagesInsideTheProgramCarryTheirLicenceTexts)
{
    // The package order is part of what is checked: the index-based checks below expect Qt at 0,
    // QCoro at 1, zlib at 3 and the font at 4.
    const QList<LicencePackage> packages = shippedLicences();

    QStringList names;
    for (const LicencePackage &p : packages) {
        names.append(p.name);
        ASSERT_FALSE(p.texts.isEmpty()) << p.name.toStdString();
        for (const QString &text : p.texts)
            EXPECT_GT(text.size(), 100) << p.name.toStdString();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Qt"), QStringLiteral("QCoro"), QStringLiteral("libserialport"),
                                  QStringLiteral("zlib"), QStringLiteral("Noto Sans CJK JP"),
                                  QStringLiteral("Material Icons")}));
    // Index 1 of Qt's texts is expected to be the LGPL text.
    EXPECT_TRUE(packages[0].texts[1].contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    // The gzip bodies of the web site are inflated by zlib, linked into the program.
    ASSERT_EQ(packages[3].texts.size(), 1);
    EXPECT_TRUE(packages[3].texts[0].contains(QStringLiteral("Jean-loup Gailly and Mark Adler")));
    EXPECT_TRUE(packages[3].texts[0].contains(QStringLiteral("This notice may not be removed or altered")));
    EXPECT_TRUE(packages[4].texts[0].contains(QStringLiteral("SIL OPEN FONT LICENSE")));
}

class LicencePageTest : public ::testing::Test {
protected:
    // Locale and display mode live in global singletons, so they are reset here even when a test
    // fails halfway.
    void TearDown() override
    {
        LocaleSettings::instance().setLocale(AppLocale::en);
        setDisplayMode(0);
    }
    // findChildren searches all descendants, so labels nested in inner frames are collected too.
    QStringList texts(const QWidget &widget) const
    {
        QStringList result;
        for (const QLabel *label : widget.findChildren<QLabel *>())
            result.append(label->text());
        return result;
    }
};

TEST_F(LicencePageTest, ShowsTheProgramAndOpensAPackagesTexts)
{
    NavigationStack stack;
    // A root is set first so the page lands above it; opening a package then pushes the detail
    // frame as the third entry.
    stack.setRoot(new QWidget);
    auto *page = new LicencePage;
    stack.push<int>(page);

    const QStringList shown = texts(*page);
    EXPECT_TRUE(shown.contains(QStringLiteral("Tovrelin")));
    EXPECT_TRUE(shown.contains(QStringLiteral("ver24")));
    const auto *logo = page->findChild<QLabel *>(QStringLiteral("licenceLogo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_LE(logo->pixmap().width(), 160);
    EXPECT_LE(logo->pixmap().height(), 48);
    const auto *qt = page->findChild<QPushButton *>(QStringLiteral("licencePackage0"));
    ASSERT_NE(qt, nullptr);
    // The button shows the name, a line break and the text count, with the singular "license" when
    // the count is 1, as the zlib button shows.
    EXPECT_EQ(qt->text(), QStringLiteral("Qt\n3 licenses"));
    const auto *zlib = page->findChild<QPushButton *>(QStringLiteral("licencePackage3"));
    ASSERT_NE(zlib, nullptr);
    EXPECT_EQ(zlib->text(), QStringLiteral("zlib\n1 license"));

    // Index 1 in the shipped list is QCoro, which the detail title below confirms.
    page->openPackage(1);

    ASSERT_EQ(stack.depth(), 3);
    auto *detail = qobject_cast<BaseFrame *>(stack.top());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->title(), QStringLiteral("QCoro"));
    EXPECT_TRUE(texts(*detail).contains(QStringLiteral("1 license")));
}

TEST_F(LicencePageTest, FollowsTheLanguageAndTheDisplayModeWhenRedrawn)
{
    LicencePage page;
    LocaleSettings::instance().setLocale(AppLocale::ja);
    setDisplayMode(1);

    // The page is redrawn explicitly; the checks that follow read the texts as they stand after
    // this call.
    page.refresh();

    EXPECT_EQ(page.findChild<BaseFrame *>()->title(), QStringLiteral("ライセンス"));
    const auto *qt = page.findChild<QPushButton *>(QStringLiteral("licencePackage0"));
    EXPECT_EQ(qt->text(), QStringLiteral("Qt\n3 件のライセンス"));
    EXPECT_TRUE(qt->styleSheet().contains(QStringLiteral("#ff444444"))) << qt->styleSheet().toStdString();

    // Every wording of the page is Japanese; only the names stay as they are.
    const QStringList names{QStringLiteral("Tovrelin"), QStringLiteral("ver24")};
    for (const QString &text : texts(page)) {
        // Any character above 0x7f counts as non-ASCII here, so an all-ASCII label passes only if
        // it is empty or one of the kept names.
        const bool japaneseText = std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 0x7f; });
        EXPECT_TRUE(text.isEmpty() || names.contains(text) || japaneseText) << text.toStdString();
    }
    // Switching back and redrawing again shows that refresh also restores the English wording.
    LocaleSettings::instance().setLocale(AppLocale::en);
    page.refresh();
    EXPECT_TRUE(texts(page).contains(QStringLiteral("Tovrelin is built on the open-source software listed below.")));
}

}  // namespace
