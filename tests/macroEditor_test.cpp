#include "macroEditor.h"

#include "common/const/keyCodeTables.h"
#include "common/func/backgroundStep.h"
#include "common/widget/modalPanel.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/statusLine.h"
#include "common/widget/textEditingField.h"
#include "common/func/fileNameRules.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"
#include "input/deviceUnique.h"
#include "keySelection.h"

#include "common/widget/widgetTestSupport.h"
#include "support/emulatedSerial.h"
#include "support/fullFileSystem.h"
#include "support/languageScope.h"
#include "support/qtPrinters.h"
#include "support/readOnlyFolder.h"
#include "support/testFiles.h"
#include "support/timeScaleScope.h"
#include "support/workingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The editor of a Hollin, pushed on a shown window's navigation stack as a settings screen pushes
// it, against an emulated device at a tenth of real time, in a working folder of its own.
class MacroEditorPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerKeyPickerPanels();
        ASSERT_TRUE(work.isValid());
        device = &serial.backend().addDevice(QStringLiteral("COM5"));
        window = shownWindow({1500, 900});
        stack = new NavigationStack(window.get());
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(stack);
        auto *screen = new QWidget;  // the settings screen under the page, owner of the map
        stack->setRoot(screen);
        screenParams = DeviceRegistry::get("zorv-hollin")->defaultParams;
        editor = new MacroEditor(QStringLiteral("COM5"), QStringLiteral("zorv-hollin"),
                                 *keyNamesForLayout(KeySet::Extended, 0), ScreenParams(screen, screenParams));
        // What the status line was given; its own timers may clear it before a slow test looks.
        QObject::connect(&editor->macroLogic(), &PageLogic::statusMessage,
                         [this](const QString &message, int) { lastStatus = message; });
        startWithoutWaiting(stack->push<bool>(editor));
        QTest::qWait(20);
    }
    void TearDown() override { window.reset(); }

    template <typename W = QWidget>
    W *part(const char *name) const
    {
        W *found = window->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QListWidget *list(const char *name) const { return part<QListWidget>(name); }
    static QStringList rows(const QListWidget *list)
    {
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown.append(list->item(i)->text());
        return shown;
    }
    static int selectedRow(const QListWidget *list)
    {
        const QList<QListWidgetItem *> chosen = list->selectedItems();
        return chosen.isEmpty() ? -1 : list->row(chosen.first());
    }
    static QPoint rowCentre(QListWidget *list, int row) { return list->visualItemRect(list->item(row)).center(); }
    // Every action ends with a few turns of the event loop: an answer resumes the waiting step,
    // which changes the logic, whose page then draws itself again, each in a turn of its own.
    static void redrawn()
    {
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QTest::qWait(5);
    }
    void click(QListWidget *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
        redrawn();
    }
    // A user's double click: a click, then the second press that the system reports as a double click.
    void doubleClick(QListWidget *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, row));
        redrawn();
    }
    void press(const char *button)
    {
        QTest::mouseClick(part<QPushButton>(button), Qt::LeftButton);
        redrawn();
    }
    void choose(const char *dropdown, int row)
    {
        ASSERT_TRUE(chooseDropdownRow(part<QComboBox>(dropdown), row));
        redrawn();
    }
    void type(const char *field, const QString &text)
    {
        auto *edit = part<TextEditingField>(field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        redrawn();
    }

    // The key selection page opened by the editor: a key button, then OK (or Cancel).
    void pickKey(const QString &key, const char *close = "okButton")
    {
        ASSERT_TRUE(waitUntil([this] { return qobject_cast<KeySelection *>(stack->top()) != nullptr; }));
        KeySelection *picker = qobject_cast<KeySelection *>(stack->top());
        QTest::qWait(10);
        if (!key.isEmpty()) {
            auto *button = picker->findChild<QAbstractButton *>(QStringLiteral("KB:") + key);
            ASSERT_NE(button, nullptr) << key.toStdString();
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QTest::mouseClick(picker->findChild<QAbstractButton *>(QString::fromLatin1(close)), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([this] { return stack->top() == editor; }));
        redrawn();
    }
    // The dialog of that name (textEditingDialog, generalDialog) once it is on show; null when none comes.
    ModalPanel *dialog(const char *name) const
    {
        ModalPanel *found = nullptr;
        waitUntil([&] { return (found = window->findChild<ModalPanel *>(QString::fromLatin1(name))) != nullptr; });
        return found;
    }
    // The open dialog: its text field shows `shownText`; the answer is typed over it and confirmed.
    void answer(const QString &typed, const QString &shownText = QString())
    {
        const QPointer<ModalPanel> panel = dialog("textEditingDialog");
        ASSERT_NE(panel, nullptr);
        auto *field = panel->findChild<TextEditingField *>("dialogTextField");
        ASSERT_NE(field, nullptr);
        if (!shownText.isNull()) {
            EXPECT_EQ(field->text(), shownText);
        }
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&panel] { return panel.isNull(); }));
        redrawn();
    }
    // Answers the yes/no question that is open with OK (yes) or Cancel (no); returns what it asked.
    QString confirm(bool yes = true)
    {
        const QPointer<ModalPanel> panel = dialog("generalDialog");
        if (!panel) {
            ADD_FAILURE() << "no question";
            return {};
        }
        const auto *message = panel->findChild<QLabel *>("dialogMessage");
        const QString asked = message ? message->text() : QString();
        QTest::mouseClick(panel->findChild<QPushButton *>(yes ? "dialogOkButton" : "dialogCancelButton"), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&panel] { return panel.isNull(); }));
        redrawn();
        return asked;
    }
    // A step row dragged with the mouse and released on the lower half of another row (or below
    // the last with -1).
    void drag(int from, int onto)
    {
        QListWidget *steps = list("stepList");
        QWidget *view = steps->viewport();
        const QPoint start = rowCentre(steps, from);
        const QPoint end = onto < 0 ? QPoint(10, view->height() - 5)
                                    : steps->visualItemRect(steps->item(onto)).center() + QPoint(0, 4);
        QTest::mousePress(view, Qt::LeftButton, {}, start);
        QTest::mouseMove(view, (start + end) / 2);
        QTest::mouseMove(view, end);
        QTest::mouseRelease(view, Qt::LeftButton, {}, end);
        redrawn();
    }
    QString status() const { return lastStatus; }
    bool overlayShown() const
    {
        auto *overlay = window->findChild<OverlayLoading *>("overlayLoading");
        return overlay && overlay->isVisible();
    }
    QString macroFile(const char *name) const
    {
        return QString::fromUtf8(fileContent(QDir(work.path()).filePath(QStringLiteral("user/macro/zorv-hollin/") +
                                                                        QString::fromLatin1(name))));
    }

    TemporaryWorkingFolder work;
    EmulatedSerialScope serial{0.1};
    DeviceEmulator *device = nullptr;
    std::unique_ptr<QWidget> window;
    NavigationStack *stack = nullptr;
    MacroEditor *editor = nullptr;
    ParamMap screenParams;
    QString lastStatus;
};

TEST_F(MacroEditorPage, ComposedAsAUserWould)
{
    QListWidget *commands = list("commandList");
    QListWidget *steps = list("stepList");
    ASSERT_EQ(rows(commands), (QStringList{"Press Key", "Release Key", "Write Key", "Wait msec", "Wait sec", "Macro"}));

    // Appending: nothing selected, so each new step goes to the end.
    doubleClick(commands, 0);
    pickKey("a");
    doubleClick(commands, 3);
    answer("150", "0");
    doubleClick(commands, 1);
    pickKey("a");
    doubleClick(commands, 2);
    pickKey("b", "cancelButton");  // Cancel adds nothing
    EXPECT_EQ(rows(steps), (QStringList{"Press Key => a", "Wait msec => 150", "Release Key => a"}));

    // Inserting above the second step.
    click(steps, 1);
    choose("positionDropdown", 1);
    doubleClick(commands, 2);
    pickKey("b");
    EXPECT_EQ(rows(steps), (QStringList{"Press Key => a", "Write Key => b", "Wait msec => 150", "Release Key => a"}));
    EXPECT_EQ(selectedRow(steps), 1) << "the selection keeps its row";

    // Replacing the wait: the dialog shows the current number.
    doubleClick(steps, 2);
    answer("300", "150");
    EXPECT_EQ(rows(steps)[2], QStringLiteral("Wait msec => 300"));

    // Moving the first step below the last by dragging it there.
    drag(0, -1);
    EXPECT_EQ(rows(steps), (QStringList{"Write Key => b", "Wait msec => 300", "Release Key => a", "Press Key => a"}));
    EXPECT_EQ(selectedRow(steps), 2) << "dragging leaves the selection's index";
    drag(3, 0);  // onto the lower half of the first row: in after it
    EXPECT_EQ(rows(steps), (QStringList{"Write Key => b", "Press Key => a", "Wait msec => 300", "Release Key => a"}));

    // Deleting the selected last step after the question.
    click(steps, 3);
    press("deleteCommandButton");
    confirm();
    EXPECT_EQ(rows(steps), (QStringList{"Write Key => b", "Press Key => a", "Wait msec => 300"}));
    EXPECT_EQ(selectedRow(steps), 2);

    // A mode change keeps the steps and offers the mode's Write steps.
    choose("modeDropdown", 2);
    EXPECT_EQ(rows(commands), (QStringList{"Press Write", "Release Write"}));
    EXPECT_EQ(rows(steps).size(), 3);
    EXPECT_EQ(selectedRow(steps), -1);
}

TEST_F(MacroEditorPage, TheIterationFieldTakesIntegersOnly)
{
    type("iterationField", QStringLiteral("ab"));
    EXPECT_TRUE(part<QWidget>("iterationError")->isVisible());
    EXPECT_EQ(part<TN>("iterationError")->text(), QStringLiteral("Enter the number."));
    EXPECT_EQ(editor->state().iterations, 1);
    type("iterationField", QStringLiteral("-4"));
    EXPECT_FALSE(part<QWidget>("iterationError")->isVisible());
    EXPECT_EQ(editor->state().iterations, -4);
    EXPECT_FALSE(window->findChild<QWidget *>("releaseWaitField")->isVisibleTo(editor)) << "only avrdude models";
}

TEST_F(MacroEditorPage, ASlotButtonWritesUnderTheOverlayAndListsTheSlotFile)
{
    doubleClick(list("commandList"), 0);
    pickKey("a");
    bool overlaySeen = false;
    QObject::connect(device, &DeviceEmulator::commandReceived, [&] { overlaySeen = overlaySeen || overlayShown(); });
    press("slotButton3");
    ASSERT_TRUE(waitUntil([this] { return status() == texts().macro.written; }, 5000));
    redrawn();
    EXPECT_TRUE(overlaySeen);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(device->receivedCommands(), (QList<QByteArray>{"31001;", "31011;", "31031;", "310497;", "31050;", "3106000;"}));
    EXPECT_TRUE(rows(list("macroFileList")).contains(QStringLiteral("03")));
    EXPECT_EQ(macroFile("03"), QStringLiteral("zorv-hollin\n1\n1\n0\nPress Key => a"));
}

TEST_F(MacroEditorPage, ARefusedMacroShowsWhyWithoutTheOverlay)
{
    press("slotButton1");
    EXPECT_EQ(status(), texts().macro.errCommand);
    EXPECT_EQ(editor->statusText(), texts().macro.errCommand);
    EXPECT_FALSE(overlayShown());
    QTest::qWait(50);
    EXPECT_TRUE(device->receivedCommands().isEmpty());
}

TEST_F(MacroEditorPage, FilesSavedAndReadThroughTheButtonsAndTheList)
{
    doubleClick(list("commandList"), 5);
    answer("7", "1");
    press("saveAsButton");
    answer("a/b");
    EXPECT_EQ(status(), fileNameRefusalText("a/b"));
    EXPECT_EQ(status(), QStringLiteral("Error:A file name cannot hold / or \\."));
    press("saveAsButton");
    answer("seven");
    EXPECT_EQ(status(), texts().macro.saved);
    EXPECT_EQ(rows(list("macroFileList")), QStringList{"seven"});
    EXPECT_EQ(macroFile("seven"), QStringLiteral("zorv-hollin\n1\n1\n0\nMacro => Macro.7"));

    ASSERT_TRUE(putFile(QDir(work.path()).filePath("user/macro/zorv-hollin/held"),
                        "zorv-hollin\n1\n4\n0\nSingleTap Write => a\nDoubleTap Write => L-Alt + b"));
    editor->macroLogic().loadFiles();  // as after any save
    redrawn();
    doubleClick(list("macroFileList"), 0);
    EXPECT_EQ(status(), texts().macro.loaded);
    EXPECT_EQ(rows(list("stepList")), (QStringList{"SingleTap Write => a", "DoubleTap Write => L-Alt + b"}));
    EXPECT_EQ(rows(list("commandList")), (QStringList{"SingleTap Write", "DoubleTap Write"}));
    EXPECT_EQ(part<QComboBox>("modeDropdown")->currentText(), QStringLiteral("DoubleTap"));
}

// Save as under the name of a macro that is there asks first: no keeps the file to the byte and
// saves nothing, yes replaces it; what took the name while the question stood, if it is no file, is
// refused as a folder there would be. Save over the selected file and a new name ask nothing.
TEST_F(MacroEditorPage, SaveAsAsksBeforeReplacingAFile)
{
    const QByteArray kept("zorv-hollin\n1\n1\n0\nPress Key => z");
    const QString seven = QDir(work.path()).filePath("user/macro/zorv-hollin/seven");
    ASSERT_TRUE(putFile(seven, kept));
    editor->macroLogic().loadFiles();
    redrawn();
    doubleClick(list("commandList"), 5);
    answer("7", "1");
    const QString composed = QStringLiteral("zorv-hollin\n1\n1\n0\nMacro => Macro.7");

    lastStatus.clear();
    press("saveAsButton");
    answer("seven");
    EXPECT_EQ(confirm(false), QStringLiteral("\"seven\" already exists. Do you want to replace it?"));
    EXPECT_EQ(fileContent(seven), kept);
    EXPECT_EQ(status(), QString());

    press("saveAsButton");
    answer("seven");
    ASSERT_TRUE(QFile::remove(seven));
    ASSERT_EQ(::mkfifo(QFile::encodeName(seven).constData(), 0600), 0);
    confirm(true);
    EXPECT_EQ(status(), QStringLiteral("Error:The file could not be saved. Something other than a file (a folder, "
                                       "say) stands at its name."));
    EXPECT_TRUE(QFileInfo::exists(seven) && !QFileInfo(seven).isFile()) << "the FIFO is left as it is";
    ASSERT_TRUE(QFile::remove(seven));
    ASSERT_TRUE(putFile(seven, kept));

    press("saveAsButton");
    answer("seven");
    confirm(true);
    EXPECT_EQ(status(), texts().macro.saved);
    EXPECT_EQ(macroFile("seven"), composed);
    EXPECT_EQ(rows(list("macroFileList")), QStringList{"seven"});

    lastStatus.clear();
    press("saveAsButton");
    answer("eight");
    EXPECT_EQ(window->findChild<ModalPanel *>(QStringLiteral("generalDialog")), nullptr) << "a new name asks nothing";
    EXPECT_EQ(status(), texts().macro.saved);
    EXPECT_EQ(macroFile("eight"), composed);
}

// A refused file says why in the user's language. At the start size the longest reasons wrap
// within their column, cover no control, and leave the way back where it was.
TEST_F(MacroEditorPage, ARefusedFileSaysWhyWithinItsColumn)
{
    window->resize(1200, 720);
    const QString folder = QDir(work.path()).filePath("user/macro/zorv-hollin/");
    ASSERT_TRUE(putFile(folder + "broken", "zorv-hollin\n1"));
    ASSERT_TRUE(putFile(folder + "huge", QByteArray("zorv-hollin\n1\n1\n0\n") + QByteArray(1700 * 1024, 'x')));
    ASSERT_TRUE(putFile(folder + "other", "zorv-varrin\n1\n1\n0\nPress Key => a"));
    editor->macroLogic().loadFiles();
    redrawn();
    ASSERT_EQ(rows(list("macroFileList")), (QStringList{"broken", "huge", "other"}));
    const QWidget *back = part("backHomeButton");
    const QPoint backAt = back->mapTo(window.get(), QPoint(0, 0));
    const StatusLine *line = part<StatusLine>("statusLine");
    const struct {
        AppLocale locale;
        int row;
        QString text;
    } cases[] = {
        {AppLocale::en, 0, "Error:\nThe macro file ends at line 2; its first four lines are the device name, the "
                           "iteration count, the mode and 0."},
        {AppLocale::ja, 0, "エラー:\nマクロファイルが2行目で終わっています。最初の4行はデバイス名、繰り返し回数、モード、0 です。"},
        {AppLocale::en, 1, "Error:\nThe macro file could not be read. It is larger than 1024 KiB."},
        {AppLocale::ja, 1, "エラー:\nマクロファイルを読み込めませんでした。1024 KiB を超えています。"},
        {AppLocale::en, 2, "Error:\nThe Macro file is not for this device."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const LanguageScope language(c.locale);
        const TimeScaleScope fullTime(1.0);  // a file read sends nothing
        doubleClick(list("macroFileList"), c.row);
        EXPECT_EQ(status(), c.text);
        ASSERT_EQ(line->text(), c.text);
        EXPECT_EQ(statusLineTrouble(line, window.get()), "");
        EXPECT_EQ(back->mapTo(window.get(), QPoint(0, 0)), backAt);
    }
    EXPECT_TRUE(rows(list("stepList")).isEmpty());
}

// Names another system would refuse or change are refused here too, so the files can move there.
TEST_F(MacroEditorPage, SaveAsRefusesNamesWindowsReserves)
{
    doubleClick(list("commandList"), 5);
    answer("7", "1");
    // Each refusal says what it refuses.
    const std::pair<const char *, const char *> names[] = {
        {"CON", "Error:\"CON\" is a device name on Windows and cannot name a file."},
        {"nul.txt", "Error:\"nul\" is a device name on Windows and cannot name a file."},
        {"a:b", "Error:A file name cannot hold < > : \" | ? *."},
        {"a?", "Error:A file name cannot hold < > : \" | ? *."},
        {"trailing.", "Error:A file name cannot end with a dot or a space."},
        {" spaced ", "Error:A file name cannot end with a dot or a space."},
    };
    for (const auto &[name, refusal] : names) {
        lastStatus.clear();
        press("saveAsButton");
        answer(QString::fromLatin1(name));
        EXPECT_EQ(status(), QString::fromUtf8(refusal)) << name;
    }
    EXPECT_TRUE(rows(list("macroFileList")).isEmpty());
    EXPECT_TRUE(QDir(QDir(work.path()).filePath("user/macro/zorv-hollin")).entryList(QDir::Files).isEmpty());
}

// A file that cannot be saved or deleted says so and why: the folder refuses changes, or the file
// went meanwhile.
TEST_F(MacroEditorPage, FileErrorsSayItIsTheFileAndWhy)
{
    doubleClick(list("commandList"), 5);
    answer("7", "1");
    press("saveAsButton");
    answer("seven");
    ASSERT_EQ(status(), texts().macro.saved);
    click(list("macroFileList"), 0);
    {
        const ReadOnlyFolder readOnly(QDir(work.path()).filePath("user/macro/zorv-hollin"));
        if (!readOnly.holds())
            GTEST_SKIP() << "this file system lets every write through";
        press("saveAsButton");
        answer("eight");
        EXPECT_EQ(status(), QStringLiteral("Error:The file could not be saved. Permission was denied."));
        press("deleteButton");
        confirm();
        EXPECT_EQ(status(), QStringLiteral("Error:The file could not be deleted. Permission was denied."));
    }
    EXPECT_EQ(rows(list("macroFileList")), QStringList{"seven"});
    ASSERT_TRUE(QFile::remove(QDir(work.path()).filePath("user/macro/zorv-hollin/seven")));
    press("deleteButton");
    confirm();
    EXPECT_EQ(status(), QStringLiteral("Error:The file could not be deleted. It does not exist."));
    EXPECT_TRUE(rows(list("macroFileList")).isEmpty());
}

// On a full disk neither Save nor Save as says "saved", and the macro already there keeps its content.
TEST_F(MacroEditorPage, AFullDiskSavesNoMacroAndSaysSo)
{
    FullFileSystem disk(QDir(work.path()).filePath("user/macro"));
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    editor->macroLogic().loadFiles();  // the model's folder, now on the small disk
    redrawn();
    doubleClick(list("commandList"), 5);
    answer("7", "1");
    press("saveAsButton");
    answer("seven");
    ASSERT_EQ(status(), texts().macro.saved);
    const QString saved = macroFile("seven");
    click(list("macroFileList"), 0);
    ASSERT_TRUE(disk.fill());

    const QString full = QStringLiteral("Error:The file could not be saved. The disk is full.");
    press("saveButton");
    EXPECT_EQ(status(), full);
    for (const char *name : {"other", "seven"}) {
        lastStatus.clear();
        press("saveAsButton");
        answer(QString::fromLatin1(name));
        if (name == std::string_view("seven"))
            confirm();  // replace it
        EXPECT_EQ(status(), full) << name;
    }
    EXPECT_EQ(macroFile("seven"), saved);
    EXPECT_EQ(rows(list("macroFileList")), QStringList{"seven"});
}

TEST_F(MacroEditorPage, APageClosedDuringATransferLetsTheWritesFinish)
{
    ASSERT_TRUE(putFile(QDir(work.path()).filePath("user/macro/zorv-hollin/long"),
                        "zorv-hollin\n1\n1\n0\nPress Key => a\nPress Key => b\nPress Key => c\nPress Key => d"));
    editor->macroLogic().loadFiles();
    redrawn();
    doubleClick(list("macroFileList"), 0);
    press("slotButton1");
    ASSERT_TRUE(waitUntil([this] { return device->receivedCommands().size() >= 4; }));
    QPointer<MacroEditor> page = editor;
    stack->pop(editor);  // the settings screen under it goes away, and the page with it
    ASSERT_TRUE(waitUntil([&page] { return page.isNull(); }));
    ASSERT_TRUE(waitUntil([this] { return device->receivedCommands().size() == 2 + 3 * 4 + 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(device->receivedCommands().last(), QByteArray("3015000;"));
    EXPECT_EQ(device->cellWrites.size(), 15);
    EXPECT_EQ(serial.backend().openPorts(), 0);
}

// At the window's start size every slot button of every model is in view without scrolling, and
// so are the status line and the way back, in both languages.
TEST_F(MacroEditorPage, EverySlotIsInViewAtTheStartSize)
{
    window->resize(1200, 720);
    for (AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        LocaleSettings::instance().setLocale(locale);
        for (const QString &device : DeviceRegistry::names()) {
            SCOPED_TRACE(device.toStdString() + " " + AppLocaleUtils::languageCode(locale).toStdString());
            auto *page = new MacroEditor(QStringLiteral("COM5"), device, *keyNamesForLayout(KeySet::Extended, 0),
                                         ScreenParams(stack->root(), screenParams));
            startWithoutWaiting(stack->push<bool>(page));
            QTest::qWait(20);
            QList<QWidget *> wanted = page->findChildren<QWidget *>(QRegularExpression("^slotButton"));
            EXPECT_EQ(wanted.size(), DeviceRegistry::get(device)->macroSlots.size());
            wanted << page->findChild<QWidget *>(QStringLiteral("backHomeButton"))
                   << page->findChild<QWidget *>(QStringLiteral("statusLine"));
            for (const QWidget *w : std::as_const(wanted))
                EXPECT_EQ(outOfView(w), "");
            stack->pop(page);
            QTest::qWait(1);
        }
    }
    LocaleSettings::instance().setLocale(AppLocale::en);
}

}  // namespace
