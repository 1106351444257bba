/*
 * Tests the record-writing page against emulated serial devices. The fixture registers three
 * ports, opens a PointerEdit and drives it as a user would: typing into the record fields,
 * choosing a port from the dropdown menu and clicking buttons. Each test then checks the status
 * text and the bytes each emulated device received. Only ports whose device is offered appear in
 * the dropdown, so the tests also cover the page with no port at all.
 */
#include "support/editorPageFixture.h"

#include "pointerEdit.h"

#include "common/widget/dropdownItem.h"
#include "common/widget/tn.h"

#include <QAbstractItemView>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

class RecordPage : public EditorPageFixture {
public:
    // COM1 has no maker, COM2 reports a Raspberry Pi Pico2 and COM3 another maker; first and
    // second point at the two ports the page offers.
    void SetUp() override
    {
        EditorPageFixture::SetUp();
        first = &ports().addDevice(QStringLiteral("COM1"));
        ports().addDevice(QStringLiteral("COM2"), QStringLiteral("Raspberry Pi"), QStringLiteral("Pico2"));
        second = &ports().addDevice(QStringLiteral("COM3"), QStringLiteral("Arduino SA"));
    }
    PointerEdit *openPage()
    {
        page = open(new PointerEdit);
        return page;
    }
    void type(const char *field, const QString &text)
    {
        // Clears the field before typing, so each call leaves exactly the given text in it.
        auto *edit = part<QLineEdit>(page, QLatin1String(field));
        edit->clear();
        bool ascii = true;
        // ascii becomes false at the first UTF-16 unit of 0x80 or above.
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(edit, text);
        else
            edit->insert(text);  // as an input method would: the test keyboard has only ASCII keys
    }
    // Opens the menu and clicks an item, as a user does.
    static void choose(DropdownItem *dropdown, int row)
    {
        // Waits for the popup to appear before clicking, and for it to close afterwards, so the
        // choice has been delivered before the caller goes on.
        dropdown->showPopup();
        QAbstractItemView *view = dropdown->view();
        ASSERT_TRUE(QTest::qWaitFor([view] { return view->isVisible(); }));
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        ASSERT_TRUE(QTest::qWaitFor([view] { return !view->isVisible(); }));
    }
    // Waits until the status text is exactly the given one, not merely containing it.
    bool shows(const QString &text) { return waitUntil([&] { return page->statusText() == text; }); }

    DeviceEmulator *first = nullptr;
    DeviceEmulator *second = nullptr;
    // QPointer turns null once the page is deleted, as closeTop does.
    QPointer<PointerEdit> page;
};

TEST_F(RecordPage, WritesTheTwoRecordsAndEndsWithComplete)
{
    openPage();
    auto *dropdown = part<DropdownItem>(page, QStringLiteral("portDropdown"));
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->fields().items, (QStringList{"COM1", "COM3"})) << "the Raspberry Pi port is not offered";
    EXPECT_EQ(dropdown->currentText(), QStringLiteral("COM1"));
    EXPECT_FALSE(part<TN>(page, QStringLiteral("noDevice"))->isVisibleTo(page));

    type("recordA", QStringLiteral("0105"));
    type("recordB", QStringLiteral("3"));
    click(page, QStringLiteral("modifyButton"));
    ASSERT_TRUE(shows(QStringLiteral("Done.")));
    // Record A "0105" and record B "3" travel joined as one command, "01053;", followed by a
    // separate "complete;".
    EXPECT_EQ(first->receivedCommands(), (QList<QByteArray>{"01053;", "complete;"}));
    EXPECT_TRUE(waitUntil([&] { return page->statusText().isEmpty(); }, 4000)) << "shown for 3 s";

    // Both fields empty, to the second port.
    choose(dropdown, 1);
    // Item 1 is COM3, because COM2 is left out of the list.
    ASSERT_TRUE(waitUntil([&] { return page->state().selectedPort == QStringLiteral("COM3"); }));
    type("recordA", QString());
    type("recordB", QString());
    click(page, QStringLiteral("modifyButton"));
    ASSERT_TRUE(shows(QStringLiteral("Done.")));
    // Two empty fields still send a lone ";" before "complete;".
    EXPECT_EQ(second->receivedCommands(), (QList<QByteArray>{";", "complete;"}));
    // COM1 got nothing beyond its two commands from the first write.
    EXPECT_EQ(first->receivedCommands().size(), 2);
}

TEST_F(RecordPage, RefusedWritesSendNothingMore)
{
    struct Case {
        const char *what;
        QString a;
        bool busy;
    };
    // The port held by another program fails at the port; the second case's record A holds a
    // character that cannot be sent as itself. Both must show the same failure and send nothing.
    const Case cases[] = {
        {"a port another program holds", QStringLiteral("0105"), true},
        {"a character that would travel as another", QStringLiteral("0105\u023b"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The same device is reused across cases, so its busy flag and its received log are set
        // afresh for each.
        first->busy = c.busy;
        first->clearReceived();
        openPage();
        type("recordA", c.a);
        type("recordB", QStringLiteral("3"));
        click(page, QStringLiteral("modifyButton"));
        ASSERT_TRUE(shows(QStringLiteral("Fail to write, Please retry.")));
        // Waits a scaled 300 ms, so any late write would have arrived before the check that no raw
        // bytes came.
        QTest::qWait(int(300 * scale));
        EXPECT_TRUE(first->rawReceived().isEmpty());
        // Closes the page, so the next case opens a new one.
        closeTop();
    }
}

TEST_F(RecordPage, WithoutAnOfferedPortModifyCannotBePressed)
{
    // Only COM2 is left, and the page does not offer it, so the page has no port at all.
    ports().removePort(QStringLiteral("COM1"));
    ports().removePort(QStringLiteral("COM3"));
    openPage();
    // With no port, the dropdown is not created at all, rather than left empty.
    EXPECT_EQ(part<DropdownItem>(page, QStringLiteral("portDropdown")), nullptr);
    EXPECT_TRUE(part<TN>(page, QStringLiteral("noDevice"))->isVisibleTo(page));
    EXPECT_EQ(part<TN>(page, QStringLiteral("noDevice"))->text(), QStringLiteral("No device was found."));
    EXPECT_FALSE(part<QWidget>(page, QStringLiteral("modifyButton"))->isEnabled());
    // Exporting the log needs no device, so its button stays usable.
    EXPECT_TRUE(part<QWidget>(page, QStringLiteral("exportLogButton"))->isEnabled());
}

TEST_F(RecordPage, ExportsTheLog)
{
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    // The log is written into the current folder, so the test moves into a temporary one and moves
    // back at the end.
    QDir::setCurrent(work.path());
    openPage();
    click(page, QStringLiteral("exportLogButton"));
    ASSERT_TRUE(waitUntil([&] { return stack->findChild<QWidget *>(QStringLiteral("selectableTextDialog")); }));
    const auto *title = stack->findChild<TN *>(QStringLiteral("dialogTitle"));
    EXPECT_EQ(title->text(), QStringLiteral("Log Exported"));
    // Exactly one log file is written per export.
    EXPECT_EQ(QDir(work.path()).entryList({QStringLiteral("debug_log_*.txt")}).size(), 1);
    QDir::setCurrent(previous);
}

}  // namespace
