/*
 * Checks the theme's colour getters and the font helpers against fixed expected values. Each
 * colour is read again after the global display mode is switched, so a getter passes only if it
 * consults the mode on every call. The font tests cover the resolved text family, icon glyph
 * coverage, the table that rounds a weight to a face, and that the rounded weight draws with the
 * same face the font system picks for the raw weight.
 */
#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/theme/displayMode.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

class AppThemeTest : public ::testing::Test {
protected:
    // Display mode is global, and later tests assume light, so resetting it here keeps them
    // independent of test order.
    void TearDown() override { setDisplayMode(0); }
};

TEST_F(AppThemeTest, EachColourFollowsTheDisplayModeAtTheMomentItIsRead)
{
    struct Case {
        const char *name;
        QColor (*getter)();
        QRgb dark;
        QRgb light;
    };
    const Case cases[] = {
        {"primaryButtonColor", AppTheme::primaryButtonColor, 0xFF1976D2, 0xFF2196F3},
        {"secondaryButtonColor", AppTheme::secondaryButtonColor, 0xFF757575, 0xFF9E9E9E},
        {"successButtonColor", AppTheme::successButtonColor, 0xFF388E3C, 0xFF4CAF50},
        {"subTitleButtonColor", AppTheme::subTitleButtonColor, 0xFF1976D2, 0xFF40C4FF},
        {"dividerColor", AppTheme::dividerColor, 0xFF616161, 0xFFE0E0E0},
        {"titleBar", ThemeColors::titleBar, 0xFF1F1F1F, 0xFF2196F3},
        {"pageBackground", ThemeColors::pageBackground, 0xFF333333, 0xFFFFFFFF},
        {"dialogBackground", ThemeColors::dialogBackground, 0xFF2D2D2D, 0xFFFFFFFF},
        {"mainText", ThemeColors::mainText, 0xFFFFFFFF, 0x8A000000},
        {"secondaryText", ThemeColors::secondaryText, 0xB3FFFFFF, 0x8A000000},
        {"inputUnderline", ThemeColors::inputUnderline, 0xB3FFFFFF, 0xFF9E9E9E},
    };
    EXPECT_EQ(displayMode(), 0) << "light until the stored mode is read";
    // Light is set again before each getter because the inner loop of the previous case leaves the
    // mode at -1.
    for (const Case &c : cases) {
        setDisplayMode(0);
        EXPECT_EQ(c.getter().rgba(), c.light) << c.name;
        for (int dark : {1, 2, -1}) {  // any value other than 0 is dark
            setDisplayMode(dark);
            EXPECT_EQ(c.getter().rgba(), c.dark) << c.name << " mode " << dark;
        }
    }
}

TEST(AppFonts, TheTextFamilyIsTheCjkFontAndTheIconFontHasItsGlyphs)
{
    // QFontInfo reports the family actually resolved, so this fails if the family is missing and a
    // fallback is substituted.
    EXPECT_EQ(QFontInfo(AppFonts::textFont(14, 400)).family(), QStringLiteral("Noto Sans CJK JP"));
    for (char16_t glyph : {MaterialIcon::add, MaterialIcon::remove, MaterialIcon::arrowBack,
                           MaterialIcon::arrowDropDown})
        EXPECT_TRUE(AppFonts::iconFontHas(glyph)) << int(glyph);
}

TEST(AppFonts, AWeightIsAskedAsTheNearestFaceUnlessTwoAreEquallyNear)
{
    struct Case {
        int weight;
        QList<int> faces;
        int expected;
    };
    // Three traced rows: 500 between faces 400 and 700 is 100 from 400 and 200 from 700, giving
    // 400; 550 is 150 from each, a tie, so 550 is kept as asked; 650 between 500 and 750 is 100
    // from 750, giving 750.
    const Case cases[] = {
        {500, {400, 700}, 400}, {600, {400, 700}, 700}, {550, {400, 700}, 550}, {100, {400, 700}, 400},
        {900, {700, 400}, 700}, {400, {400, 400, 700}, 400}, {500, {}, 500},    {300, {400}, 400},
        {600, {400}, 600}, {650, {500, 750}, 750}, {550, {700}, 550},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppFonts::faceWeight(c.weight, c.faces), c.expected) << c.weight;
}

// Asking for the face's weight must not change which face draws the text.
TEST(AppFonts, EveryWeightIsDrawnByTheFaceTheFontSystemWouldPick)
{
    // Steps of 50 from 100 to 900 check 17 weights.
    for (int weight = 100; weight <= 900; weight += 50) {
        QFont asked(QStringLiteral("Noto Sans CJK JP"));
        asked.setPixelSize(14);
        asked.setWeight(static_cast<QFont::Weight>(weight));
        EXPECT_EQ(QFontInfo(AppFonts::textFont(14, weight)).styleName(), QFontInfo(asked).styleName()) << weight;
    }
}

}  // namespace
