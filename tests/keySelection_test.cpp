/*
 * Drives the whole KeySelection page as a user would. The fixture shows a window holding a
 * NavigationStack with a root page. KeySelection::open pushes the page and returns a coroutine
 * task. Clicks on visible buttons change the key box until OK, Cancel or Back pops the page and
 * settles the task. The tests check the returned string, the status line for a failing URL opener,
 * single-key mode, layout naming, teardown, key codes and button positions.
 */
#include "keySelection.h"

#include "common/const/keyCodeConversion.h"
#include "common/const/keyCodeTables.h"
#include "common/theme/appFonts.h"
#include "common/widget/baseFrame.h"
#include "common/widget/navigationStack.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"
#include "input/core/keyString.h"
#include "input/deviceUnique.h"

#include "common/widget/widgetTestSupport.h"
#include "input/pad.h"
#include "support/fakePlatform.h"
#include "support/keyPickerProbe.h"
#include "support/qtPrinters.h"

#include <QCoroTask>
#include <QLabel>
#include <QUrl>
#include <QPointer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Default parameters of zorv-hollin, read once; tests copy them before changing any entry.
const ParamMap hollinParams = DeviceRegistry::get("zorv-hollin")->defaultParams;

// A shown window whose navigation stack has a root page, as the main window has.
class KeySelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerKeyPickerPanels();
        // The window starts at 1300 by 900; two tests resize it to 1200 by 720.
        window = shownWindow({1300, 900});
        // The stack and its layout are children of the window, so resetting window destroys them
        // and any open page.
        stack = new NavigationStack(window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(stack);
        root = new QWidget;
        // The root stays under every pushed page; once the page closes, the root is on top again.
        stack->setRoot(root);
    }

    // Opens the page as a settings screen does; the page on top of the stack afterwards.
    QCoro::Task<std::optional<QString>> open(const QString &initialKey, const ParamMap &params,
                                             const QString &device = "zorv-hollin", int singleKey = 0)
    {
        // The page is opened from root, inside the stack; a widget outside any stack ends with
        // nothing, as a later test shows. {"unused"} fills an argument these tests do not look at.
        return KeySelection::open(root, initialKey, {"unused"}, params, device, singleKey);
    }
    // qobject_cast gives null when the top page is not a KeySelection, as when root is back on
    // top.
    KeySelection *page() const { return qobject_cast<KeySelection *>(stack->top()); }

    // A press of the button with that object name on the page, as a user's click.
    void press(const QString &objectName)
    {
        KeySelection *shown = page();
        ASSERT_NE(shown, nullptr) << "no page for " << objectName.toStdString();
        QTest::qWait(1); // let a newly shown panel be laid out
        // Both the keyboard and the num-pad tab have modifier rows: the one on show is meant.
        QAbstractButton *button = nullptr;
        // Of several matches the last visible one wins, so buttons on a hidden tab are never
        // clicked.
        for (QAbstractButton *candidate : shown->findChildren<QAbstractButton *>(objectName)) {
            if (candidate->isVisible())
                button = candidate;
        }
        ASSERT_NE(button, nullptr) << objectName.toStdString() << " is not on show";
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The key box is the label named currentKey.
    QString shownKey() const { return page()->findChild<QLabel *>("currentKey")->text(); }

    // The page's result once it has left the stack; fails (and gives "<open>") if it is still open.
    static QString resultOf(QCoro::Task<std::optional<QString>> &task)
    {
        // If waitUntil gives up while the task is still pending, "<open>" is returned so the
        // comparison fails rather than blocking on waitFor.
        if (!waitUntil([&task] { return task.isReady(); }))
            return "<open>";
        const std::optional<QString> result = QCoro::waitFor(task);
        // An empty optional, from Cancel, Back or a page that loses its stack, maps to
        // "<nothing>", which stays distinct from an empty chosen string.
        return result ? *result : QString("<nothing>");
    }

    std::unique_ptr<QWidget> window;
    NavigationStack *stack = nullptr;
    QWidget *root = nullptr;
};

TEST_F(KeySelectionTest, DrivenAsAUserReturnsTheChosenStringOnOkOnly)
{
    struct Case {
        const char *name;
        const char *initialKey;
        QStringList presses;
        const char *shownAtEnd; // the key box just before the last press
        const char *result;     // "<nothing>" for Cancel and back
    };
    // Trace of "rows in turn": "a" becomes "L-Shift + a", then "L-Ctrl + L-Shift + a"; R-Alt
    // replaces the inner modifier to give "L-Ctrl + R-Alt + a", and R-Command replaces the outer
    // one. "key replaces modifiers" shows that a plain key drops the old modifiers. The last case
    // shows that the two tabs' rows edit one shared string.
    const Case cases[] = {
        {"key replaces modifiers", "L-Ctrl + a", {"KB:b", "okButton"}, "b", "b"},
        {"clear then ok", "L-Ctrl + a", {"clearButton", "okButton"}, "", ""},
        {"cancel after edits", "L-Ctrl + a", {"KB:b", "KBC0:L-Shift", "cancelButton"}, "L-Shift + b", "<nothing>"},
        {"back after edits", "L-Ctrl + a", {"clearButton", "backButton"}, "", "<nothing>"},
        {"ok untouched", "L-Ctrl + L-Alt + L-Shift + a", {"okButton"}, "L-Ctrl + L-Alt + L-Shift + a",
         "L-Ctrl + L-Alt + L-Shift + a"},
        {"tabs keep the string", "L-Ctrl + a", {"tab1", "tab2", "tab3", "tab0", "okButton"}, "L-Ctrl + a",
         "L-Ctrl + a"},
        {"rows in turn", "a", {"KBC0:L-Shift", "KBC1:L-Ctrl", "KBC0:R-Alt", "KBC1:R-Command", "okButton"},
         "R-Command + R-Alt + a", "R-Command + R-Alt + a"},
        {"modifier over nothing", "", {"KBC0:L-Shift", "KBC1:L-Ctrl", "okButton"}, "", ""},
        {"num pad with its rows", "a", {"tab1", "KBP:NumLock", "KBC0:R-Shift", "okButton"}, "R-Shift + NumLock",
         "R-Shift + NumLock"},
        {"special key with a modifier", "a", {"tab1", "KB:Ch3-Alt", "KBC0:L-Alt", "KBC1:L-Ctrl", "okButton"},
         "L-Ctrl + L-Alt + Ch3-Alt", "L-Ctrl + L-Alt + Ch3-Alt"},
        {"gamepad", "L-Ctrl + a", {"tab2", "KBP:PadUp", "okButton"}, "PadUp", "PadUp"},
        {"macro", "", {"tab3", "KBP:Macro.12", "okButton"}, "Macro.12", "Macro.12"},
        {"a modifier row of the other tab", "a", {"KBC0:L-Shift", "tab1", "KBC1:R-Ctrl", "okButton"},
         "R-Ctrl + L-Shift + a", "R-Ctrl + L-Shift + a"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ParamMap before = hollinParams;
        ParamMap params = hollinParams;
        auto task = open(c.initialKey, params);
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(shownKey(), c.initialKey);
        for (qsizetype i = 0; i < c.presses.size(); ++i) {
            // The key box is read before the last press, since after OK, Cancel or Back the page
            // is gone.
            if (i == c.presses.size() - 1) {
                EXPECT_EQ(shownKey(), c.shownAtEnd);
            }
            press(c.presses[i]);
        }
        EXPECT_EQ(resultOf(task), c.result);
        // The parameter map given to open must come back as it was.
        EXPECT_EQ(params, before);
        // Every case must close the page and leave root on top for the next case.
        ASSERT_EQ(stack->top(), root);
    }
}

// The gamepad panel's how-to button without a web browser: the page's status line says so, in the
// user's language, and no control of the page moves for it; with a browser the line stays empty.
TEST_F(KeySelectionTest, AVideoPageThatCannotBeOpenedIsSaidInTheStatusLine)
{
    window->resize(1200, 720);
    const QString device = "zorv-ostrel";
    // Each locale runs with and without a failing opener. FakePlatformScope lasts for one pass and
    // records the URLs asked for.
    for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        for (const bool fails : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(locale) << (fails ? " the opener fails" : " the page opens"));
            LocaleSettings::instance().setLocale(locale);
            FakePlatformScope platform;
            platform.state().urlOpenerFails = fails;
            auto task = open("", DeviceRegistry::get(device)->defaultParams, device);
            // The how-to button sits on the gamepad tab, tab2.
            press("tab2");
            QTest::qWait(1);  // laid out
            // Visible buttons' rectangles in page coordinates, compared before and after, so the
            // status text is shown to move nothing.
            const auto places = [&] {
                QList<QRect> shown;
                for (const QAbstractButton *b : page()->findChildren<QAbstractButton *>())
                    if (b->isVisible())
                        shown.append(QRect(b->mapTo(page(), QPoint(0, 0)), b->size()));
                return shown;
            };
            const QList<QRect> before = places();
            press("padHowTo");
            // The URL is asked for whether or not opening it fails.
            ASSERT_EQ(platform.state().urlsAsked, QList<QUrl>({QUrl(InputPad::howToVideoAddress())}));
            const QString message = !fails                  ? QString()
                                    : locale == AppLocale::ja ? QStringLiteral("Webページを開けませんでした。")
                                                              : QStringLiteral("The web page could not be opened.");
            if (fails) {
                // The message may arrive after the click returns, so it is awaited before the
                // comparison below.
                EXPECT_TRUE(waitUntil([&] { return !page()->statusText().isEmpty(); }));
            }
            QTest::qWait(1);  // laid out again
            EXPECT_EQ(page()->statusText(), message);
            EXPECT_EQ(places(), before);
            const QWidget *line = page()->findChild<QWidget *>("statusLine");
            const QWidget *cancel = page()->findChild<QWidget *>("cancelButton");
            EXPECT_TRUE(line->isVisible());
            EXPECT_GT(line->mapTo(page(), QPoint(0, 0)).x(), cancel->mapTo(page(), QPoint(cancel->width(), 0)).x())
                << "beside the buttons, over none";
            press("cancelButton");
            EXPECT_EQ(resultOf(task), "<nothing>");
        }
    }
    // Puts English back so later tests do not run in Japanese.
    LocaleSettings::instance().setLocale(AppLocale::en);
}

TEST_F(KeySelectionTest, ASingleKeyPageHasNoModifierRowsButKeepsTheGivenModifiers)
{
    auto task = open("L-Ctrl + a", hollinParams, "zorv-hollin", 1);
    for (const char *tab : {"tab0", "tab1"}) {
        press(tab);
        // Neither the keyboard nor the num-pad tab may have inner-row buttons in single-key mode.
        EXPECT_EQ(page()->findChild<QPushButton *>("KBC0:L-Shift"), nullptr) << tab;
    }
    press("okButton");
    // Nothing was pressed, so the given modifiers come back untouched.
    EXPECT_EQ(resultOf(task), "L-Ctrl + a");
}

TEST_F(KeySelectionTest, TheLayoutOfTheGivenMapNamesTheKeys)
{
    ParamMap azerty = hollinParams;
    // Under layout 2 the button named "KB:q" is shown in the key box and returned as "a".
    azerty.insert("keyboard", 2);
    auto task = open("", azerty);
    press("KB:q");
    EXPECT_EQ(shownKey(), "a");
    press("okButton");
    EXPECT_EQ(resultOf(task), "a");
}

TEST_F(KeySelectionTest, EndsWithNothingWhenThereIsNoStackOrTheStackGoes)
{
    QWidget loose;
    // A parent with no navigation stack: the task must finish at once with nothing.
    auto orphan = KeySelection::open(&loose, "a", {}, hollinParams, "zorv-hollin", 0);
    EXPECT_EQ(resultOf(orphan), "<nothing>");

    auto task = open("L-Ctrl + a", hollinParams);
    QPointer<KeySelection> shown = page();
    press("KB:b");
    // Destroying the window takes the stack and the open page with it. The task must still finish,
    // with nothing, and the QPointer confirms the page was deleted.
    window.reset(); // the window closes with the page open
    EXPECT_EQ(resultOf(task), "<nothing>");
    EXPECT_TRUE(shown.isNull());
}

// Every name that any panel of a model can report, the modifiers included, has a code in that
// model's key set under every layout: a typo in a panel's data would show up here.
TEST_F(KeySelectionTest, EveryReportableKeyResolvesInTheModelsKeySet)
{
    for (const QString &device : DeviceRegistry::names()) {
        const DeviceProfile &profile = *DeviceRegistry::get(device);
        // A profile whose key-code table is as long as arrayKeyCode is checked against the Basic
        // names, and any other against Extended.
        const KeySet set = profile.keyCodes.size() == arrayKeyCode().size() ? KeySet::Basic : KeySet::Extended;
        for (int layout = 0; layout < 4; ++layout) {
            SCOPED_TRACE(device.toStdString() + " layout " + std::to_string(layout));
            ParamMap params = profile.defaultParams;
            params.insert("keyboard", layout);
            auto task = open("a", params, device);
            // Modifier names are added to whatever the four tabs show, so the modifiers are
            // checked too.
            QStringList reported = modifierNames();
            for (const char *tab : {"tab0", "tab1", "tab2", "tab3"}) {
                press(tab);
                reported += shownKeys(page());
            }
            const QStringList names = keyNamesForLayout(set, layout).value();
            int unresolved = 0;
            for (const QString &key : std::as_const(reported)) {
                // An empty name counts as unresolved as well.
                if (key.isEmpty() || !keyNameToCode(names, profile.keyCodes, key)) {
                    ADD_FAILURE() << "no code for \"" << key.toStdString() << "\"";
                    ++unresolved;
                }
            }
            // More than a hundred names guards against a page that shows nothing passing with no
            // failures.
            EXPECT_GT(reported.size(), 100);
            press("cancelButton");
            EXPECT_EQ(resultOf(task), "<nothing>");
        }
    }
}

// The longest key string the panels can build (the widest key of any tab under the two widest
// modifiers) shows whole in the key box, which keeps its size at the window's start size: Clear, OK
// and Cancel stay where the user aims at them.
TEST_F(KeySelectionTest, TheLongestKeyStringKeepsTheButtonsInPlace)
{
    window->resize(1200, 720);
    const QString device = "zorv-ostrel";
    auto task = open("", DeviceRegistry::get(device)->defaultParams, device);
    const QStringList buttons{"clearButton", "okButton", "cancelButton"};
    const auto places = [&] {
        QList<QRect> shown;
        for (const QString &name : buttons) {
            const QWidget *b = page()->findChild<QWidget *>(name);
            shown.append(QRect(b->mapTo(page(), QPoint(0, 0)), b->size()));
        }
        return shown;
    };
    QTest::qWait(1);  // laid out
    // Places of Clear, OK and Cancel before any key is chosen.
    const QList<QRect> before = places();

    // Widths are measured with the font from AppFonts::textFont(18, 700).
    const QFontMetrics boxFont(AppFonts::textFont(18, 700));
    const auto widest = [&](const QStringList &names) {
        return *std::max_element(names.begin(), names.end(), [&](const QString &a, const QString &b) {
            return boxFont.horizontalAdvance(a) < boxFont.horizontalAdvance(b);
        });
    };
    QString key;
    QString keyTab;
    for (const char *tab : {"tab0", "tab1", "tab2", "tab3"}) {
        press(tab);
        const QString candidate = widest(shownKeys(page()));
        // The first tab's widest key is the starting choice, and a later tab's key replaces it
        // only if strictly wider.
        if (key.isEmpty() || boxFont.horizontalAdvance(candidate) > boxFont.horizontalAdvance(key)) {
            key = candidate;
            keyTab = tab;
        }
    }
    // Outer is the widest modifier and inner the widest of the rest, so the two always differ.
    QStringList modifiers = modifierNames();
    const QString outer = widest(modifiers);
    modifiers.removeAll(outer);
    const QString inner = widest(modifiers);
    press(keyTab);
    // The key is found by its reported name, since its object name's prefix depends on the tab.
    for (KeyButton *b : page()->findChildren<KeyButton *>()) {
        if (b->isVisible() && b->reported() == key) {
            QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
    }
    // Back on the keyboard tab, whose modifier rows press() can find visible. Inner goes first,
    // because an outer press needs an inner modifier already there.
    press("tab0");
    press("KBC0:" + inner);
    press("KBC1:" + outer);
    const QString longest = outer + " + " + inner + " + " + key;
    ASSERT_EQ(shownKey(), longest);
    QTest::qWait(1);

    EXPECT_EQ(places(), before);
    const auto *box = page()->findChild<QLabel *>("currentKey");
    // The key box keeps 350 by 45 whatever its text.
    EXPECT_EQ(box->size(), QSize(350, 45));
    const QRect room = box->contentsRect();
    // The text's bounding rectangle within the box's contents, wrapped only if the label wraps.
    const QRect needed = box->fontMetrics().boundingRect(room, box->wordWrap() ? Qt::TextWordWrap : 0, longest);
    EXPECT_TRUE(room.contains(needed)) << "the whole string in the box: " << longest.toStdString();
    // Fitting the text must leave the font at 10 pixels or more.
    EXPECT_GE(box->font().pixelSize(), 10) << "still readable";
    press("okButton");
    EXPECT_EQ(resultOf(task), longest);
}

} // namespace
