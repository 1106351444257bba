/*
 * Tests for NavigationStack on a shown window whose root is a "home" page. Each push<T> returns a
 * QCoro task that the tests await: it gives the value passed to pop when the types match, and
 * std::nullopt after back, a mismatched type, deletion of the page, a pop of a page below it, or
 * popToRoot. The root never leaves, so depth never drops below 1. The last two tests show how a
 * screen awaiting a page must guard itself with a QPointer, and that the stack copes when
 * everything is torn down mid-await.
 */
#include "common/widget/baseFrame.h"
#include "common/widget/iconButton.h"
#include "common/widget/navigationStack.h"
#include "widgetTestSupport.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

// Wraps a label in a BaseFrame titled and named after `name`, so a test can find the page by name
// and reach inside it through the label.
QWidget *page(const QString &name)
{
    auto *frame = new BaseFrame(name, new QLabel(name));
    frame->setObjectName(name);
    return frame;
}

class NavigationStackTest : public ::testing::Test {
protected:
    // The root is set before the stack is shown, so every test starts at depth 1 with "home" on
    // top.
    void SetUp() override
    {
        window = shownWindow();
        stack = new NavigationStack(window.get());
        stack->setGeometry(window->rect());
        stack->setRoot(page(QStringLiteral("home")));
        stack->show();
    }

    std::unique_ptr<QWidget> window;
    NavigationStack *stack = nullptr;
};

TEST_F(NavigationStackTest, APushedPageGivesItsResultWhenPopped)
{
    QWidget *picker = page(QStringLiteral("picker"));
    // The task resolves only when the page leaves the stack.
    auto result = stack->push<QString>(picker);
    EXPECT_EQ(stack->top(), picker);
    EXPECT_TRUE(picker->isVisible());
    // Both lookups start from a widget deep inside the page, not from the page itself.
    EXPECT_EQ(NavigationStack::of(picker->findChild<QLabel *>()), stack);
    EXPECT_EQ(stack->pageOf(picker->findChild<QLabel *>()), picker);

    QPointer<QWidget> gone(picker);
    stack->pop(picker, QStringLiteral("Ctrl + a"));
    EXPECT_EQ(QCoro::waitFor(std::move(result)), std::optional<QString>(QStringLiteral("Ctrl + a")));
    EXPECT_EQ(stack->top(), stack->root());
    // Deletion is not immediate, so the test polls until the QPointer clears.
    EXPECT_TRUE(waitUntil([&] { return gone.isNull(); })) << "a page that left is deleted";
}

TEST_F(NavigationStackTest, BackCancelAWrongTypeOrAPageDeletedGiveNothing)
{
    QWidget *first = page(QStringLiteral("first"));
    auto back = stack->push<QString>(first);
    auto *backButton = first->findChild<IconButton *>(QStringLiteral("backButton"));
    ASSERT_TRUE(backButton->isVisible()) << "a pushed page can go back";
    // Only pushed pages show a back button; the root's stays hidden.
    EXPECT_FALSE(stack->root()->findChild<IconButton *>(QStringLiteral("backButton"))->isVisible());
    QTest::mouseClick(backButton, Qt::LeftButton);
    EXPECT_EQ(QCoro::waitFor(std::move(back)), std::nullopt);

    QWidget *second = page(QStringLiteral("second"));
    auto wrongType = stack->push<QString>(second);
    // An int popped onto a push<QString> yields nothing rather than a converted value.
    stack->pop(second, 42);
    EXPECT_EQ(QCoro::waitFor(std::move(wrongType)), std::nullopt);

    QWidget *third = page(QStringLiteral("third"));
    auto deleted = stack->push<int>(third);
    // Deleting a pushed page resolves its task with nothing and removes it, taking depth back to
    // 1.
    delete third;
    EXPECT_EQ(QCoro::waitFor(std::move(deleted)), std::nullopt);
    EXPECT_EQ(stack->depth(), 1);

    stack->pop(stack->root(), 1);  // the root stays
    EXPECT_EQ(stack->depth(), 1);
}

TEST_F(NavigationStackTest, PoppingAPageBelowTheTopTakesThePagesAboveWithNothing)
{
    QWidget *lower = page(QStringLiteral("lower"));
    auto lowerResult = stack->push<int>(lower);
    auto upperResult = stack->push<int>(page(QStringLiteral("upper")));
    EXPECT_EQ(stack->depth(), 3);
    // Depth goes from 3 to 1: "upper" is dropped with nothing and "lower" gets 7.
    stack->pop(lower, 7);
    EXPECT_EQ(QCoro::waitFor(std::move(upperResult)), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(std::move(lowerResult)), std::optional<int>(7));
    EXPECT_EQ(stack->depth(), 1);
}

TEST_F(NavigationStackTest, PoppingToTheRootLeavesOnlyTheRoot)
{
    QWidget *root = stack->root();
    stack->popToRoot();  // nothing above it: nothing happens
    EXPECT_EQ(stack->top(), root);
    auto lower = stack->push<int>(page(QStringLiteral("lower")));
    auto upper = stack->push<int>(page(QStringLiteral("upper")));
    stack->popToRoot();
    EXPECT_EQ(QCoro::waitFor(std::move(upper)), std::nullopt);
    EXPECT_EQ(QCoro::waitFor(std::move(lower)), std::nullopt);
    EXPECT_EQ(stack->depth(), 1);
    EXPECT_EQ(stack->top(), root);
}

// A screen that opens a page and uses the answer, guarding itself as every screen must.
class OpeningScreen : public QWidget {
public:
    // `self` is taken before the co_await because the screen can be deleted while suspended;
    // `used` is written only if it still exists.
    QCoro::Task<> openAndUse(NavigationStack *stack)
    {
        QPointer<OpeningScreen> self(this);
        const std::optional<QString> answer = co_await stack->push<QString>(page(QStringLiteral("child")));
        if (!self)
            co_return;
        used = answer.value_or(QStringLiteral("nothing"));
    }
    QString used;
};

TEST_F(NavigationStackTest, ClosingEverythingWhileAScreenAwaitsAPageDoesNotCrash)
{
    auto *screen = new OpeningScreen;
    // The screen is itself a page on the stack, so the child it opens sits above it.
    stack->push<bool>(screen);
    auto waiting = screen->openAndUse(stack);
    EXPECT_FALSE(waiting.isReady());
    window.reset();  // the window, the stack, the screen and its page all go at once
    // The task must still complete even though its screen is gone.
    QCoro::waitFor(std::move(waiting));
    SUCCEED();
}

TEST_F(NavigationStackTest, AScreenThatStaysGetsNothingWhenItsPageIsClosed)
{
    auto *screen = new OpeningScreen;
    stack->push<bool>(screen);
    auto waiting = screen->openAndUse(stack);
    // Top is the child that openAndUse pushed; popping it with no value leaves the answer empty,
    // so `used` falls back to "nothing".
    stack->pop(stack->top());
    QCoro::waitFor(std::move(waiting));
    EXPECT_EQ(screen->used, QStringLiteral("nothing"));
}

}  // namespace
