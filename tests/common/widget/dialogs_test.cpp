/*
 * Opens the text and yes/no dialogs over a shown window and answers them by key, button or a click
 * outside. Each dialog call returns an awaitable that QCoro::waitFor drives to completion, after
 * which the test waits for the ModalPanel child to disappear before opening another. A counting
 * button under the panel shows that an outside click dismisses the dialog without reaching the
 * page. Language and display mode are global, so TearDown restores English and light.
 */
#include "common/theme/displayMode.h"
#include "common/widget/dialogs.h"
#include "common/widget/filledButton.h"
#include "common/widget/modalPanel.h"
#include "common/widget/textEditingField.h"
#include "i18n/localeSettings.h"
#include "widgetTestSupport.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = shownWindow();
        // Covers the window's top-left 120 by 40, where clickOutside lands, and counts each click
        // that reaches it.
        countingButton(window.get(), {0, 0, 120, 40}, &clicksUnderneath);
    }
    void TearDown() override
    {
        LocaleSettings::instance().setLocale(AppLocale::en);
        setDisplayMode(0);
    }

    ModalPanel *panel() const { return window->findChild<ModalPanel *>(); }
    template <typename W>
    W *part(const char *name) const
    {
        // Parts are found by object name inside the panel, so every lookup gives null once the
        // panel has closed.
        return panel() ? panel()->findChild<W *>(QString::fromLatin1(name)) : nullptr;
    }
    TextEditingField *field() const { return part<TextEditingField>("dialogTextField"); }
    void click(const char *button) { QTest::mouseClick(part<QPushButton>(button), Qt::LeftButton); }
    void clickOutside() { clickAt(window.get(), QPoint(10, 10)); }  // over the page's button

    std::unique_ptr<QWidget> window;
    int clicksUnderneath = 0;
};

TEST_F(DialogsTest, TextDialogSelectsTheInitialTextSoTypingReplacesItAndEnterGivesIt)
{
    auto result = DialogUtils::showEditingDialog(window.get(), QStringLiteral("Input wait time"),
                                                 QStringLiteral("0"));
    ASSERT_NE(field(), nullptr);
    EXPECT_TRUE(field()->hasFocus());
    // The initial text starts selected, so typing "25" below replaces "0" instead of appending to
    // it.
    EXPECT_EQ(field()->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(field(), QStringLiteral("25"));
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(QCoro::waitFor(std::move(result)), std::optional<QString>(QStringLiteral("25")));
    EXPECT_TRUE(waitUntil([this] { return panel() == nullptr; })) << "the dialog is gone";
}

TEST_F(DialogsTest, TextDialogButtonsAndDismissal)
{
    enum class Action { ok, cancel, escape, outside };
    struct Case {
        Action action;
        QString typed;
        std::optional<QString> expected;
    };
    // Three outcomes: the typed text for OK, the empty text for Cancel, and nothing for Escape or
    // an outside click; OK on an empty field gives the same result as Cancel.
    const Case cases[] = {
        {Action::ok, QStringLiteral("abc"), QStringLiteral("abc")},
        {Action::ok, QString(), QString()},  // an empty field gives the empty text, as Cancel does
        {Action::cancel, QStringLiteral("abc"), QString()},
        {Action::escape, QStringLiteral("abc"), std::nullopt},
        {Action::outside, QStringLiteral("abc"), std::nullopt},
    };
    for (const Case &c : cases) {
        auto result = DialogUtils::showEditingDialog(window.get(), QStringLiteral("Input File name"),
                                                     QStringLiteral("old"));
        field()->setText(c.typed);
        switch (c.action) {
        case Action::ok: click("dialogOkButton"); break;
        case Action::cancel: click("dialogCancelButton"); break;
        case Action::escape: QTest::keyClick(field(), Qt::Key_Escape); break;
        case Action::outside: clickOutside(); break;
        }
        const std::optional<QString> got = QCoro::waitFor(std::move(result));
        EXPECT_EQ(got, c.expected) << static_cast<int>(c.action) << " " << c.typed.toStdString();
        // Waiting for the old panel to go keeps field() and the button lookups of the next case
        // from finding the closed dialog.
        ASSERT_TRUE(waitUntil([this] { return panel() == nullptr; }));
    }
    EXPECT_EQ(clicksUnderneath, 0) << "a click outside the dialog does not reach the page";
}

TEST_F(DialogsTest, QuestionAnswersYesNoOrNothing)
{
    enum class Action { ok, cancel, escape, outside };
    const std::pair<Action, std::optional<bool>> cases[] = {
        {Action::ok, true}, {Action::cancel, false}, {Action::escape, std::nullopt},
        {Action::outside, std::nullopt}};
    // The yes/no dialog maps OK to true, Cancel to false, and Escape or an outside click to
    // nothing.
    for (const auto &[action, expected] : cases) {
        auto result = DialogUtilsGeneral::showEditingDialog(window.get(), texts().dialogDelete);
        EXPECT_EQ(part<QLabel>("dialogMessage")->text(), QStringLiteral("Are you sure you wan to delete?"));
        switch (action) {
        case Action::ok: click("dialogOkButton"); break;
        case Action::cancel: click("dialogCancelButton"); break;
        // Escape is sent to the panel here, since this dialog has no text field to take focus.
        case Action::escape: QTest::keyClick(panel(), Qt::Key_Escape); break;
        case Action::outside: clickOutside(); break;
        }
        EXPECT_EQ(QCoro::waitFor(std::move(result)), expected) << static_cast<int>(action);
        ASSERT_TRUE(waitUntil([this] { return panel() == nullptr; }));
    }
    EXPECT_EQ(clicksUnderneath, 0);
}

TEST_F(DialogsTest, ButtonsFollowTheLanguageAndTheDisplayModeWhenOpened)
{
    // Both are set before the dialog opens, so the buttons take them up when they are built.
    LocaleSettings::instance().setLocale(AppLocale::ja);
    setDisplayMode(1);
    auto result = DialogUtilsGeneral::showEditingDialog(window.get(), texts().dialogDelete);
    auto *ok = part<FilledButton>("dialogOkButton");
    auto *cancel = part<FilledButton>("dialogCancelButton");
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(cancel->text(), QStringLiteral("キャンセル"));
    // These are the theme's dark success and secondary button colours; the box background below is
    // the dark dialogBackground.
    EXPECT_EQ(ok->background(), QColor::fromRgba(0xFF388E3C));
    EXPECT_EQ(cancel->background(), QColor::fromRgba(0xFF757575));
    EXPECT_EQ(ok->size(), QSize(100, 40));
    QWidget *box = panel()->box();
    EXPECT_EQ(pixelAt(box, {box->width() / 2, 4}), 0xFF2D2D2Du) << "dark dialog background";
    click("dialogCancelButton");
    EXPECT_EQ(QCoro::waitFor(std::move(result)), std::optional<bool>(false));
}

TEST_F(DialogsTest, ClosingTheWindowWhileADialogIsOpenGivesNothing)
{
    auto text = DialogUtils::showEditingDialog(window.get(), QStringLiteral("label"), QString());
    // Deleting the window destroys its child panel too, and the pending answer then ends as
    // nothing.
    window.reset();
    EXPECT_EQ(QCoro::waitFor(std::move(text)), std::nullopt);
}

}  // namespace
