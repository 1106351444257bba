/*
 * Tests for OverlayLoading, the busy layer, over a window holding a click-counting button and a
 * line edit. setFields takes, in order: shown, progress, elapsed time, message. The tests check
 * that the layer covers its parent, follows resizes and swallows clicks and keys. When made inside
 * a BaseFrame page's body, it climbs onto the whole page and dies with its owner. Percent and
 * elapsed text are formatted as given. OverlayExportTest runs in a temporary current folder and
 * checks that every fifth tap on the message exports the log and opens a ModalPanel with the path
 * or the failure reason.
 */
#include "common/func/appLogger.h"
#include "common/widget/baseFrame.h"
#include "common/widget/iconButton.h"
#include "common/widget/modalPanel.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "widgetTestSupport.h"
#include "support/fullFileSystem.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class OverlayLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = shownWindow();
        // Each click that reaches the button increments clicksUnderneath.
        button = countingButton(window.get(), {300, 20, 120, 40}, &clicksUnderneath);
        edit = new QLineEdit(window.get());
        edit->setGeometry(300, 80, 120, 30);
        edit->show();
        // Created last so it stacks above the button and the edit; it stays hidden until setFields
        // shows it.
        overlay = new OverlayLoading(window.get());
    }

    QLabel *label(const char *name) const { return overlay->findChild<QLabel *>(QString::fromLatin1(name)); }
    void tapMessage(int times)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(label("overlayMessage"), Qt::LeftButton);
    }
    // Every dialog opened so far, found under the window.
    QList<ModalPanel *> dialogs() const { return window->findChildren<ModalPanel *>(); }

    std::unique_ptr<QWidget> window;
    QPushButton *button = nullptr;
    QLineEdit *edit = nullptr;
    OverlayLoading *overlay = nullptr;
    int clicksUnderneath = 0;
};

TEST_F(OverlayLoadingTest, CoversTheWindowAndSwallowsInputWhileShown)
{
    clickAt(window.get(), button->geometry().center());
    ASSERT_EQ(clicksUnderneath, 1) << "a click on the window reaches what lies at that point";
    edit->setFocus();
    // The edit held focus before the layer appeared, yet neither typing nor Tab below may reach
    // it.
    overlay->setFields({true, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), window->rect());
    clickAt(window.get(), button->geometry().center());
    QTest::keyClicks(window->focusWidget(), QStringLiteral("typed"));
    QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(window->focusWidget(), QStringLiteral("more"));
    EXPECT_EQ(clicksUnderneath, 1);
    EXPECT_EQ(edit->text(), QString());
    // Black at 60 % over the window's background brings the red channel under 110.
    EXPECT_LT(qRed(pixelAt(window.get(), {5, 5})), 110) << "the window is dimmed by black at 60 %";

    window->resize(900, 700);
    EXPECT_EQ(overlay->geometry(), window->rect()) << "follows the window's size";

    overlay->setFields({false, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_FALSE(overlay->isVisible());
    clickAt(window.get(), button->geometry().center());
    EXPECT_EQ(clicksUnderneath, 2);
}

TEST_F(OverlayLoadingTest, OnAPageItCoversTheWholePageAndGoesWithItsOwner)
{
    auto *stack = new NavigationStack(window.get());
    stack->setGeometry(window->rect());
    stack->show();
    stack->setRoot(new QWidget);
    auto *owner = new QLabel(QStringLiteral("settings"));
    auto *page = new BaseFrame(QStringLiteral("Setting"), owner);
    auto left = stack->push<bool>(page);
    // The owner is the page's body label, but the layer must end up parented to the BaseFrame so
    // it also covers the title bar.
    auto *pageOverlay = new OverlayLoading(owner);  // made by a screen inside the page's body
    pageOverlay->setFields({true, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(pageOverlay->parentWidget(), page);
    EXPECT_EQ(pageOverlay->geometry(), page->rect());
    auto *back = page->findChild<IconButton *>(QStringLiteral("backButton"));
    // A click on the covered back button must not pop the page.
    clickAt(window.get(), back->mapTo(window.get(), back->rect().center()));
    EXPECT_EQ(stack->top(), page) << "the title bar's back button is covered too";

    QPointer<OverlayLoading> gone(pageOverlay);
    // Replacing the body drops the owner; the layer goes with it, though only after events run,
    // hence the wait.
    page->setBody(new QWidget);  // the owner leaves while the overlay is shown
    EXPECT_TRUE(waitUntil([&] { return gone.isNull(); }));
}

TEST_F(OverlayLoadingTest, ShowsPercentageElapsedTimeAndMessageAsGiven)
{
    using namespace std::chrono_literals;
    struct Case {
        std::optional<double> progress;
        QString percent;  // empty: the spinning indicator without a percentage
    };
    // Percent is clamped and rounded: 150 shows 100%, 12.5 shows 13% and 99.4 shows 99%. A
    // negative value or none hides the percentage and leaves only the spinner.
    const Case progressCases[] = {{150, QStringLiteral("100%")}, {12.5, QStringLiteral("13%")},
                                  {0, QStringLiteral("0%")},     {99.4, QStringLiteral("99%")},
                                  {-1, QString()},               {std::nullopt, QString()}};
    for (const Case &c : progressCases) {
        overlay->setFields({true, c.progress, std::nullopt, std::nullopt});
        QLabel *percent = label("overlayPercent");
        EXPECT_EQ(percent->isVisible(), !c.percent.isEmpty()) << c.progress.value_or(-99);
        if (!c.percent.isEmpty()) {
            EXPECT_EQ(percent->text(), c.percent);
        }
    }

    // Shown as minutes and seconds. 3725 s is 1 h 2 min 5 s and shows 02:05, so hours drop out;
    // 61999 ms shows 01:01, so the part-second is cut off.
    const std::pair<std::chrono::milliseconds, QString> elapsedCases[] = {
        {3725s, QStringLiteral("02:05")}, {59s, QStringLiteral("00:59")}, {0s, QStringLiteral("00:00")},
        {61999ms, QStringLiteral("01:01")}};
    for (const auto &[elapsed, text] : elapsedCases) {
        overlay->setFields({true, std::nullopt, elapsed, std::nullopt});
        EXPECT_TRUE(label("overlayElapsed")->isVisible());
        EXPECT_EQ(label("overlayElapsed")->text(), text);
    }
    // No elapsed time hides its label; no message shows "Processing...", while an empty string
    // shows nothing.
    overlay->setFields({true, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_FALSE(label("overlayElapsed")->isVisible());
    EXPECT_EQ(label("overlayMessage")->text(), QStringLiteral("Processing..."));
    overlay->setFields({true, std::nullopt, std::nullopt, QString()});
    EXPECT_EQ(label("overlayMessage")->text(), QString()) << "only nothing shows the default";
    overlay->setFields({true, std::nullopt, std::nullopt, QStringLiteral("Writing...")});
    EXPECT_EQ(label("overlayMessage")->text(), QStringLiteral("Writing..."));
}

// Moves the current folder into a temporary one, which is where the export lands, and logs a line
// so there is something to export. TearDown restores the folder before the temporary one is
// removed.
class OverlayExportTest : public OverlayLoadingTest {
protected:
    void SetUp() override
    {
        OverlayLoadingTest::SetUp();
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        AppLogger::log(QStringLiteral("something worth reading"));
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    QTemporaryDir folder;
    QString previousFolder;
};

TEST_F(OverlayExportTest, FiveTapsWhileShownExportTheLogAndShowWhereItWent)
{
    overlay->setFields({true, std::nullopt, std::nullopt, std::nullopt});
    tapMessage(4);
    // Hiding and showing again resets the tap count, so 4 + 1 taps open no dialog.
    overlay->setFields({false, std::nullopt, std::nullopt, std::nullopt});
    overlay->setFields({true, std::nullopt, std::nullopt, std::nullopt});
    tapMessage(1);
    QTest::qWait(50);
    EXPECT_TRUE(dialogs().isEmpty()) << "hiding the layer clears the count";

    // Counting the one tap above, these make 11 since the layer was shown: exports at the 5th and
    // 10th leave two dialogs and a count of 1.
    tapMessage(10);
    ASSERT_TRUE(waitUntil([this] { return dialogs().size() == 2; }));
    for (ModalPanel *dialog : dialogs()) {
        EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("Log Exported"));
        const QString path = dialog->findChild<QLabel *>(QStringLiteral("dialogMessage"))->text();
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    }
    EXPECT_EQ(overlay->tapCount(), 1) << "the eleventh tap since the layer was shown";
    // Each dialog closes on its own OK.
    QTest::mouseClick(dialogs().first()->findChild<QPushButton *>(QStringLiteral("dialogOkButton")), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([this] { return dialogs().size() == 1; }));
}

TEST_F(OverlayExportTest, AFailedExportSaysWhy)
{
    // Folders that take the export file's name for the next seconds make the write fail.
    const QDateTime now = QDateTime::currentDateTime();
    // Folders already named like the export file for the next five seconds make the write fail,
    // whichever second the export happens in.
    for (int s = 0; s < 5; ++s)
        QDir(folder.path()).mkdir(logExportFileName(now.addSecs(s)));
    overlay->setFields({true, std::nullopt, std::nullopt, std::nullopt});
    tapMessage(5);
    ASSERT_TRUE(waitUntil([this] { return dialogs().size() == 1; }));
    ModalPanel *dialog = dialogs().first();
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("Log Export Failed"));
    EXPECT_TRUE(dialog->findChild<QLabel *>(QStringLiteral("dialogMessage"))
                    ->text()
                    .startsWith(QStringLiteral("Failed to export log: ")));
    // A failed export leaves the layer shown.
    EXPECT_TRUE(overlay->isVisible()) << "the layer stays as it was";
}

TEST_F(OverlayExportTest, AnExportOntoAFullDiskSaysTheDiskIsFullAndLeavesNoFile)
{
    FullFileSystem disk(folder.filePath(QStringLiteral("disk")));
    // The test needs a mountable, fillable file system; without one it is skipped with the reason
    // given.
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    ASSERT_TRUE(disk.fill());
    QDir::setCurrent(disk.folder());
    overlay->setFields({true, std::nullopt, std::nullopt, std::nullopt});
    tapMessage(5);
    ASSERT_TRUE(waitUntil([this] { return dialogs().size() == 1; }));
    ModalPanel *dialog = dialogs().first();
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("dialogTitle"))->text(), QStringLiteral("Log Export Failed"));
    const QString message = dialog->findChild<QLabel *>(QStringLiteral("dialogMessage"))->text();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Failed to export log: "))) << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral(": No space left on device"))) << message.toStdString();
    // A failed write must leave no partial debug_log_* file behind.
    EXPECT_TRUE(QDir(disk.folder()).entryList({QStringLiteral("debug_log_*")}).isEmpty());
    // Leave the full disk before TearDown, so restoring the folder does not depend on it.
    QDir::setCurrent(folder.path());
}

TEST_F(OverlayExportTest, AnOverlayGoneBeforeTheExportReturnsShowsNothing)
{
    overlay->setFields({true, std::nullopt, std::nullopt, std::nullopt});
    tapMessage(5);
    // The layer is deleted while the export may still be running; any result that arrives later
    // must find nothing to show on.
    delete overlay;
    QTest::qWait(50);
    EXPECT_LE(dialogs().size(), 1) << "no crash; a dialog only if the export finished at once";
}

}  // namespace
