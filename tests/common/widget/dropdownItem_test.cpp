/*
 * Builds DropdownItem widgets from a Fields value holding a change callback, a key, four items, an
 * optional current value and an underline flag. A user's choice reaches the callback, which
 * records it as "key=choice", but the shown text changes only when setValue is called, either by
 * the test or from inside the callback. A missing value or one outside the items leaves no row
 * selected, and the underline colour is read from the rendered bottom row in each display mode.
 */
#include "common/theme/displayMode.h"
#include "common/widget/dropdownItem.h"
#include "widgetTestSupport.h"

#include <QAbstractItemView>

#include <gtest/gtest.h>

namespace {

class DropdownItemTest : public ::testing::Test {
protected:
    void SetUp() override { window = shownWindow(); }
    void TearDown() override { setDisplayMode(0); }

    DropdownItem *make(std::optional<QString> value, bool underline = false)
    {
        DropdownItem::Fields fields{
            [this](const QString &key, const QString &choice) { reports.append(key + QLatin1Char('=') + choice); },
            QStringLiteral("keyboard"),
            {QStringLiteral("qwerty"), QStringLiteral("qwerty-jis"), QStringLiteral("azerty"), QStringLiteral("qwertz")},
            std::move(value), underline};
        auto *dropdown = new DropdownItem(fields, window.get());
        dropdown->move(20, 20);
        dropdown->show();
        return dropdown;
    }

    // Opens the menu and clicks an item, as a user does.
    static void choose(DropdownItem *dropdown, int row) { ASSERT_TRUE(chooseDropdownRow(dropdown, row)); }

    std::unique_ptr<QWidget> window;
    QStringList reports;
};

TEST_F(DropdownItemTest, AChoiceIsReportedOnceButTheScreensValueStaysShown)
{
    DropdownItem *dropdown = make(QStringLiteral("qwerty"));
    EXPECT_EQ(dropdown->currentText(), QStringLiteral("qwerty"));
    // Row 2 is "azerty" in the item list that make builds.
    choose(dropdown, 2);
    EXPECT_EQ(reports, QStringList{QStringLiteral("keyboard=azerty")});
    EXPECT_EQ(dropdown->selectedValue(), std::optional<QString>(QStringLiteral("azerty")));
    EXPECT_EQ(dropdown->currentText(), QStringLiteral("qwerty")) << "the screen did not redraw";

    dropdown->setValue(QStringLiteral("azerty"));  // the screen redraws with its new setting
    EXPECT_EQ(dropdown->currentText(), QStringLiteral("azerty"));
}

TEST_F(DropdownItemTest, AScreenThatRedrawsInsideOnChangedShowsTheChoice)
{
    DropdownItem *dropdown = make(QStringLiteral("qwerty"));
    DropdownItem::Fields fields = dropdown->fields();
    fields.onChanged = [dropdown](const QString &, const QString &choice) { dropdown->setValue(choice); };
    dropdown->setFields(fields);
    // Row 3 is "qwertz"; the callback calls setValue while the choice is being handled, so the new
    // text is shown.
    choose(dropdown, 3);
    EXPECT_EQ(dropdown->currentText(), QStringLiteral("qwertz"));
}

TEST_F(DropdownItemTest, NothingOrAValueOutsideTheItemsShowsNoChoice)
{
    EXPECT_EQ(make(std::nullopt)->currentIndex(), -1);
    EXPECT_EQ(make(QStringLiteral("dvorak"))->currentIndex(), -1);
}

TEST_F(DropdownItemTest, UnderlineFollowsTheDisplayMode)
{
    DropdownItem *dropdown = make(QStringLiteral("qwerty"), true);
    // The middle of the last pixel row is where the underline is sampled.
    const QPoint bottom(dropdown->width() / 2, dropdown->height() - 1);
    const QRgb light = pixelAt(dropdown, bottom);
    EXPECT_LT(qRed(light), 60) << "black at 87 % on light";
    setDisplayMode(1);
    const QRgb dark = pixelAt(dropdown, bottom);
    EXPECT_GT(qRed(dark), qRed(light) + 80) << "white at 70 % on dark";
}

}  // namespace
