/*
 * Drives the channel list page through its widgets and its ChannelListLogic, then compares the
 * channel file on disk, the rows shown and the status messages after each user action. open()
 * shows a page for a port address and records every status message; settled() waits until the
 * logic has read the file and has no load or save pending. Tests read the file only after
 * settled(), because a save finishes after the action that starts it. ForegroundCommandsScope
 * supplies the running-program listing, and the file helpers plant, fill or lock the channel
 * folder. With them, a missing, malformed or odd file, a full disk, the size limit and blocked
 * saves can each be reached.
 */
#include "shell/shellFixture.h"
#include "support/foregroundCommandsScope.h"
#include "support/fullFileSystem.h"
#include "support/languageScope.h"
#include "support/readOnlyFolder.h"
#include "support/testFiles.h"

#include "channelList.h"
#include "common/widget/baseFrame.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/iconButton.h"
#include "common/widget/statusLine.h"
#include "core/channelListLogic.h"
#include "i18n/channelFileTexts.h"
#include "i18n/fileTexts.h"

#include <QCheckBox>
#include <QListWidget>

namespace {

class ChannelListPage : public ShellFixture {
protected:
    // Shows a new page as the root and records each status message its logic sends from then on.
    // messages is cleared first so that a reopened page starts with an empty history, which
    // lastMessage relies on.
    ChannelList *open(const QString &address, const QString &deviceName = QStringLiteral("zorv-hollin"))
    {
        page = showRoot(new ChannelList(address, deviceName));
        messages.clear();
        QObject::connect(page->state(), &ChannelListLogic::statusMessage, page,
                         [this](const QString &text) { messages.append(text); });
        return page;
    }
    // The last message the page was given: after a step has ended, the line may have cleared it.
    QString lastMessage() const { return messages.isEmpty() ? QStringLiteral("<none>") : messages.last(); }
    QStringList messages;
    bool settled()
    {
        // Idle means the file has been read (editable), no load is running and no save is pending
        // or running; this is the sync point after every action.
        return waitUntil([&] { return page->state()->editable && !page->state()->loading && !page->state()->saving(); });
    }
    // The bytes on disk at the path the logic uses, read each time it is called.
    QByteArray file() const { return fileContent(page->state()->filePath()); }
    template <typename W>
    W *part(const QString &name) const { return page->findChild<W *>(name); }
    QListWidget *running() const { return part<QListWidget>(QStringLiteral("runningList")); }
    QStringList runningShown() const
    {
        QStringList names;
        for (int i = 0; i < running()->count(); ++i)
            names.append(running()->item(i)->text());
        return names;
    }
    void doubleClick(const QString &name)
    {
        const QList<QListWidgetItem *> items = running()->findItems(name, Qt::MatchExactly);
        // Asserts the name appears exactly once, so a repeated or missing entry fails here instead
        // of clicking the wrong item.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        const QPoint at = running()->visualItemRect(items.first()).center();
        // As a user's: a click, then the second click of the double click.
        QTest::mouseClick(running()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(running()->viewport(), Qt::LeftButton, {}, at);
    }
    // The line of a row; a line on its way out (hidden, deleted on the next turn) is not one.
    QWidget *row(int index) const
    {
        // Several widgets can share a row's name while a removed one waits to be deleted. A child
        // not yet shown also reports isHidden(), so the ExplicitShowHide attribute separates a row
        // hidden by hide(), which is skipped, from one merely not shown yet.
        for (QWidget *line : page->findChildren<QWidget *>(QStringLiteral("registeredRow") + QString::number(index)))
            if (!(line->isHidden() && line->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                return line;
        // Null once the index passes the last live row; rowsShown stops there.
        return nullptr;
    }
    // Precondition: row(index) exists.
    DropdownItem *channelOf(int index) const { return row(index)->findChild<DropdownItem *>(QStringLiteral("channelDropdown")); }
    void choose(int index, const QString &label)
    {
        DropdownItem *box = channelOf(index);
        // Emits activated as a user's pick would, without opening the popup; a label missing from
        // the items gives index -1.
        emit box->activated(int(box->fields().items.indexOf(label)));
    }
    void remove(int index)
    {
        // Clicks the delete button of that row only.
        QTest::mouseClick(row(index)->findChild<IconButton *>(QStringLiteral("deleteButton")), Qt::LeftButton);
        QTest::qWait(1);  // a removed line goes on the next turn of the loop
    }
    QStringList rowsShown() const
    {
        QStringList shown;
        // Pairs the logic's process names with the channel text each live row shows. A dropdown
        // that disagrees with the model, or a missing row, therefore shows up in the comparison;
        // the loop ends at the first index with no row.
        for (int i = 0; row(i); ++i)
            shown.append(page->state()->processes.at(i).process + QLatin1Char('/') + channelOf(i)->currentText());
        return shown;
    }
    // The text the status line shows now, which clears after a few seconds, unlike lastMessage.
    QString status() const { return part<StatusLine>(QStringLiteral("statusLine"))->text(); }

    // The listing prints zeta, Alpha, beta, Alpha, with one repeat and mixed case, so both the
    // sorting and the removal of repeats can be seen.
    ForegroundCommandsScope commands{QString(), QStringLiteral("printf 'zeta\\nAlpha\\nbeta\\nAlpha\\n'")};
    QPointer<ChannelList> page;
};

TEST_F(ChannelListPage, AMissingFileIsCreatedAndEveryEditIsSavedAtOnce)
{
    open(QStringLiteral("/dev/ttyACM0"));
    ASSERT_TRUE(settled());
    // The file name is the address with each slash turned into an underscore: /dev/ttyACM0 becomes
    // _dev_ttyACM0.dat.
    EXPECT_TRUE(page->state()->filePath().endsWith(QStringLiteral("/user/channel/_dev_ttyACM0.dat")));
    // A new file holds only the Default row at channel 255, and that row shows NC.
    EXPECT_EQ(file(), R"({"enabled":true,"processes":[{"process":"Default","channel":255}]})");
    EXPECT_EQ(rowsShown(), QStringList{QStringLiteral("Default/NC")});
    EXPECT_EQ(runningShown(), (QStringList{"Alpha", "beta", "zeta"})) << "sorted by character code, once each";
    EXPECT_EQ(page->frame()->title(), QStringLiteral("Channel Configuration - /dev/ttyACM0"));

    // One user action, followed by the whole file and all rows expected after it; the steps build
    // on each other, so their order matters.
    struct Step {
        const char *what;
        std::function<void()> act;
        QByteArray file;
        QStringList rows;
    };
    // Registering adds a row at channel 1 after the existing rows, and registering a name already
    // present changes nothing. Deleting the Default row is ignored, and choosing NC stores 255.
    const Step steps[] = {
        {"register", [&] { doubleClick(QStringLiteral("beta")); },
         R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"beta","channel":1}]})",
         {"Default/NC", "beta/CH1"}},
        {"register again", [&] { doubleClick(QStringLiteral("beta")); },
         R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"beta","channel":1}]})",
         {"Default/NC", "beta/CH1"}},
        {"register another", [&] { doubleClick(QStringLiteral("Alpha")); },
         R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"beta","channel":1},{"process":"Alpha","channel":1}]})",
         {"Default/NC", "beta/CH1", "Alpha/CH1"}},
        {"a channel", [&] { choose(1, QStringLiteral("CH10")); },
         R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"beta","channel":10},{"process":"Alpha","channel":1}]})",
         {"Default/NC", "beta/CH10", "Alpha/CH1"}},
        {"Default's channel", [&] { choose(0, QStringLiteral("CH2")); },
         R"({"enabled":true,"processes":[{"process":"Default","channel":2},{"process":"beta","channel":10},{"process":"Alpha","channel":1}]})",
         {"Default/CH2", "beta/CH10", "Alpha/CH1"}},
        {"switched off", [&] { QTest::mouseClick(part<QCheckBox>(QStringLiteral("enableAutoChannelBox")), Qt::LeftButton); },
         R"({"enabled":false,"processes":[{"process":"Default","channel":2},{"process":"beta","channel":10},{"process":"Alpha","channel":1}]})",
         {"Default/CH2", "beta/CH10", "Alpha/CH1"}},
        {"Default stays", [&] { remove(0); },
         R"({"enabled":false,"processes":[{"process":"Default","channel":2},{"process":"beta","channel":10},{"process":"Alpha","channel":1}]})",
         {"Default/CH2", "beta/CH10", "Alpha/CH1"}},
        {"the middle row goes", [&] { remove(1); },
         R"({"enabled":false,"processes":[{"process":"Default","channel":2},{"process":"Alpha","channel":1}]})",
         {"Default/CH2", "Alpha/CH1"}},
        {"no change", [&] { choose(1, QStringLiteral("NC")); },
         R"({"enabled":false,"processes":[{"process":"Default","channel":2},{"process":"Alpha","channel":255}]})",
         {"Default/CH2", "Alpha/NC"}},
    };
    for (const Step &step : steps) {
        // Each action is checked only after the logic settles, because the save it sets off ends
        // later.
        step.act();
        ASSERT_TRUE(settled()) << step.what;
        EXPECT_EQ(file(), step.file) << step.what;
        EXPECT_EQ(rowsShown(), step.rows) << step.what;
    }
    // The checkbox still shows the switch-off from the sixth step.
    EXPECT_FALSE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isChecked());
}

TEST_F(ChannelListPage, ARowBeforeDefaultGetsDefaultInFrontAndAGoodFileIsLeftAsWritten)
{
    const QString path = fileInWork(QStringLiteral("user/channel/COM1.dat"));
    ASSERT_TRUE(putFile(path, R"({"enabled":false,"processes":[{"process":"P","channel":2}]})"));
    open(QStringLiteral("COM1"));
    ASSERT_TRUE(settled());
    // The file had no Default row, so one at 255 is put in front and the file is written back,
    // keeping enabled false and P's channel.
    EXPECT_EQ(file(), R"({"enabled":false,"processes":[{"process":"Default","channel":255},{"process":"P","channel":2}]})");
    EXPECT_FALSE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isChecked());

    // A hand-written file that needs nothing is not rewritten; a value without an item shows none.
    const QByteArray byHand = "{ \"processes\": [ {\"process\": \"Default\", \"channel\": 1}, {\"process\": \"P\", \"channel\": 42} ] }";
    ASSERT_TRUE(putFile(fileInWork(QStringLiteral("user/channel/COM2.dat")), byHand));
    open(QStringLiteral("COM2"));
    ASSERT_TRUE(settled());
    // The hand-written spacing survives because nothing needed changing, so no save happened.
    EXPECT_EQ(file(), byHand);
    // Channel 42 matches no dropdown item, so that row's text is empty.
    EXPECT_EQ(rowsShown(), (QStringList{"Default/CH1", "P/"}));
    // With no enabled key in the file, the checkbox shows the switch as on.
    EXPECT_TRUE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isChecked());
}

TEST_F(ChannelListPage, AnUnreadableFileIsKeptBesideAndThePageStartsAfresh)
{
    const QString path = fileInWork(QStringLiteral("user/channel/COM1.dat"));
    const QString kept = path + QStringLiteral(".bad");
    const QByteArray fresh = R"({"enabled":true,"processes":[{"process":"Default","channel":255}]})";
    // Four kinds of unreadable content: text that is not JSON, a row whose process is a number, a
    // top-level array, and an empty file.
    for (const QByteArray &content : {QByteArray("not json at all"), QByteArray(R"({"processes":[{"process":1}]})"),
                                      QByteArray("[]"), QByteArray()}) {
        // Every round uses the same path, so from the second round on a .bad from the round before
        // is already there.
        ASSERT_TRUE(putFile(path, content));
        console.clear();
        open(QStringLiteral("COM1"));
        // Read while it shows: the running list may come after it has gone on a loaded machine.
        ASSERT_TRUE(waitUntil([&] { return !status().isEmpty(); })) << content.toStdString();
        EXPECT_EQ(status(), QStringLiteral("The channel file could not be read. It was kept as COM1.dat.bad and a new one was started."));
        ASSERT_TRUE(settled()) << content.toStdString();
        EXPECT_EQ(fileContent(kept), content) << "kept, replacing the older one";
        EXPECT_EQ(file(), fresh) << content.toStdString();
        // Only the first console line, the load error, is checked.
        EXPECT_TRUE(console.first().startsWith(QStringLiteral("Error loading channel data: "))) << console.first().toStdString();
    }
}

// A device, a FIFO or a huge file in the channel file's place is an unreadable file like any other: it
// is put aside unread, and the page starts afresh.
TEST_F(ChannelListPage, WhatIsNoSmallRegularFileIsKeptBesideUnread)
{
    const QByteArray fresh = R"({"enabled":true,"processes":[{"process":"Default","channel":255}]})";
    int port = 0;
    for (const OddFile &odd : oddFiles) {
        // Each odd file gets its own port, COM1, COM2 and so on, so no earlier .bad is in the way.
        const QString address = QStringLiteral("COM") + QString::number(++port);
        const QString path = fileInWork(QStringLiteral("user/channel/") + address + QStringLiteral(".dat"));
        ASSERT_TRUE(odd.make(path)) << odd.what;
        // Link-ness and size are taken before the page opens, because the page moves the entry
        // away; the .bad must match both, so the entry itself was moved, link included.
        const bool link = QFileInfo(path).isSymLink();
        const qint64 size = QFileInfo(path).size();
        open(address);
        // Read while it shows, as above.
        ASSERT_TRUE(waitUntil([&] { return !status().isEmpty(); })) << odd.what;
        EXPECT_EQ(status(), QStringLiteral("The channel file could not be read. It was kept as ") + address
                                + QStringLiteral(".dat.bad and a new one was started."));
        ASSERT_TRUE(settled()) << odd.what;
        const QFileInfo kept(path + QStringLiteral(".bad"));
        EXPECT_TRUE(kept.exists()) << odd.what;
        EXPECT_EQ(kept.isSymLink(), link) << odd.what;
        EXPECT_EQ(kept.size(), size) << odd.what;
        EXPECT_EQ(file(), fresh) << odd.what;
    }
}

TEST_F(ChannelListPage, AnUnreadableFileThatCannotBePutAsideIsLeftAndNothingIsSaved)
{
    const QString path = fileInWork(QStringLiteral("user/channel/COM1.dat"));
    ASSERT_TRUE(putFile(path, "broken"));
    // Creates the .bad path as a folder with a file in it, so the name the bad file would move to
    // is taken.
    ASSERT_TRUE(putFile(path + QStringLiteral(".bad/in the way"), "a folder of the user's"));
    open(QStringLiteral("COM1"));
    // The message shows for its few seconds; the running list may take longer on a loaded machine.
    ASSERT_TRUE(waitUntil([&] { return !status().isEmpty(); }));
    EXPECT_EQ(status(), QStringLiteral("The channel file could not be read nor put aside. It was left as it is, and changes are not saved."));
    // The running list still loads, so the double-click below has an item to act on.
    ASSERT_TRUE(waitUntil([&] { return running()->count() == 3; }));
    doubleClick(QStringLiteral("zeta"));
    QTest::qWait(50);
    // The page stays read-only: the registration is dropped, and the broken file is untouched.
    EXPECT_FALSE(page->state()->editable);
    EXPECT_FALSE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isEnabled());
    EXPECT_EQ(file(), "broken");
}

// An edit that cannot be saved on a full disk says so and leaves the file as it was, so the next
// opening reads the registered applications back instead of putting an empty file aside.
TEST_F(ChannelListPage, AFullDiskKeepsTheFileAndSaysTheEditWasNotSaved)
{
    // Mounts a small file system over the channel folder; where that cannot be done, the test is
    // skipped with the reason given.
    FullFileSystem disk(fileInWork(QStringLiteral("user/channel")));
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray written = R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"P","channel":2}]})";
    ASSERT_TRUE(putFile(fileInWork(QStringLiteral("user/channel/COM1.dat")), written));
    // The file is written before the disk is filled, so it can be read but not rewritten.
    ASSERT_TRUE(disk.fill());
    open(QStringLiteral("COM1"));
    ASSERT_TRUE(settled());
    doubleClick(QStringLiteral("zeta"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(lastMessage(), QStringLiteral("Could not save the channel file. The disk is full."));
    EXPECT_EQ(file(), written);
    ASSERT_FALSE(console.isEmpty());
    // The console line ends with the system's text for a full device.
    EXPECT_TRUE(console.last().endsWith(QStringLiteral(": No space left on device"))) << console.last().toStdString();

    // Reopening reads the old rows back, so the failed save left the file whole; a damaged file
    // would have been put aside as .bad.
    open(QStringLiteral("COM1"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(rowsShown(), (QStringList{"Default/NC", "P/CH2"}));
    EXPECT_FALSE(QFileInfo::exists(fileInWork(QStringLiteral("user/channel/COM1.dat.bad"))));
}

TEST_F(ChannelListPage, EditsWaitForTheFileAndTheLastEditIsWhatTheFileHolds)
{
    const QByteArray written = R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"P","channel":2}]})";
    ASSERT_TRUE(putFile(fileInWork(QStringLiteral("user/channel/COM1.dat")), written));
    open(QStringLiteral("COM1"));
    // Before the file has been read, an edit would be lost to the load that ends after it.
    EXPECT_FALSE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isEnabled());
    // Called on the logic directly while the checkbox is still disabled; neither the new row nor
    // the switch-off reaches the file.
    page->state()->_addToListB(QStringLiteral("early"));
    page->state()->setAutoChannelEnabled(false);
    ASSERT_TRUE(settled());
    EXPECT_EQ(file(), written);
    EXPECT_TRUE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isEnabled());

    // Saves started faster than they end: one at a time, ending with the latest state, even when
    // the page is closed before they have all run.
    for (int i = 0; i < 30; ++i)
        choose(1, QStringLiteral("CH") + QString::number(1 + i % 10));
    // The thirty picks cycle row 1 through CH1 to CH10; the last, i = 29, gives 1 + 29 % 10 = 10,
    // so P ends at channel 10 before zeta is registered at 1.
    doubleClick(QStringLiteral("zeta"));
    // The path is taken before the reset, because the page and its logic are gone afterwards.
    const QString path = page->state()->filePath();
    stack.reset();
    ASSERT_TRUE(waitUntil([&] {
        return fileContent(path) == R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"P","channel":10},{"process":"zeta","channel":1}]})";
    })) << fileContent(path).toStdString();
}

// A channel file exactly as large as the page and the foreground watcher read: every edit that would
// make it larger is refused with its reason, the file and the page kept as they are; one that frees
// room is saved, and what is saved is read again by the watcher.
TEST_F(ChannelListPage, EditsThatWouldPassTheLargestChannelFileAreRefused)
{
    // Starts from only the Default row, with no channel change.
    ChannelFile full;
    full.processes.append(ChannelRow{QStringLiteral("Default"), noChannelChange});
    // Rows of one size (long names: fewer rows to draw), up to a little below the limit, and a last
    // one that fills it exactly.
    const auto name = [](qsizetype i) { return QStringLiteral("app%1-").arg(i, 6, 10, QLatin1Char('0')) + QString(100, u'n'); };
    // rowSize is what one more row adds to the encoding: its own bytes plus 1 for the comma before
    // it. Every name(i) is app, six zero-padded digits, a dash and 100 n's, so every row adds the
    // same amount.
    const qsizetype rowSize = encodeChannelFile(ChannelFile{true, {ChannelRow{name(0), 1}}}).size()
                              - encodeChannelFile(ChannelFile{true, {}}).size() + 1;  // with its comma
    // size is tracked without re-encoding; rows are added until it reaches the limit minus 200,
    // which leaves room for the last row.
    for (qsizetype i = 0, size = encodeChannelFile(full).size(); size < largestChannelFile - 200; ++i, size += rowSize)
        full.processes.append(ChannelRow{name(i), 1});
    // The filler row is first encoded with an empty name to learn the remaining gap.
    full.processes.append(ChannelRow{QString(), 1});
    // The name is set to that many x characters, each one byte in the encoding, so the file
    // reaches the limit exactly; the ASSERT below checks it.
    full.processes.last().process = QString(largestChannelFile - encodeChannelFile(full).size(), u'x');
    const QByteArray written = encodeChannelFile(full);
    ASSERT_EQ(written.size(), largestChannelFile);
    const QString path = fileInWork(QStringLiteral("user/channel/COM1.dat"));
    ASSERT_TRUE(putFile(path, written));
    // Counts every row, the filler included; the removal and registration at the end must leave
    // this count unchanged.
    const qsizetype rows = full.processes.size();
    open(QStringLiteral("COM1"));
    ASSERT_TRUE(settled());
    ASSERT_EQ(page->state()->processes.size(), rows);
    // The listing must be shown before zeta and beta can be double-clicked.
    ASSERT_TRUE(waitUntil([&] { return running()->count() == 3; }));

    const QString refused = QStringLiteral("Error:The change was not made: the channel file would be larger than 1024 KiB, "
                                           "more than the automatic channel change reads. Remove registered apps you no longer need.");
    // Each edit makes the file larger: a new row, a one-digit channel becoming two digits, and
    // true becoming the longer false.
    const struct {
        const char *what;
        std::function<void()> act;
    } growing[] = {
        {"a registered app", [&] { doubleClick(QStringLiteral("zeta")); }},
        {"a channel of two digits", [&] { choose(1, QStringLiteral("CH10")); }},
        {"switched off", [&] { QTest::mouseClick(part<QCheckBox>(QStringLiteral("enableAutoChannelBox")), Qt::LeftButton); }},
    };
    for (const auto &edit : growing) {
        SCOPED_TRACE(edit.what);
        console.clear();
        edit.act();
        ASSERT_TRUE(settled());
        EXPECT_EQ(lastMessage(), refused);
        EXPECT_EQ(file(), written);
        // A refusal leaves the logic's rows as they were, not just the file, so the page and the
        // disk still agree.
        EXPECT_EQ(page->state()->processes, full.processes);
        EXPECT_TRUE(page->state()->enabled);
        EXPECT_TRUE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isChecked());
        EXPECT_EQ(channelOf(1)->currentText(), QStringLiteral("CH1"));
        // Each refusal writes exactly one console line.
        ASSERT_EQ(console.size(), 1);
        EXPECT_TRUE(console.first().contains(QStringLiteral("the change was not made"))) << console.first().toStdString();
    }
    {
        // Under Japanese, the same refusal comes from the Japanese text table, with the size
        // filled in as 1024.
        LanguageScope japanese(AppLocale::ja);
        doubleClick(QStringLiteral("beta"));
        ASSERT_TRUE(settled());
        EXPECT_EQ(lastMessage(), fillIn(channelFileTexts(AppLocale::ja).editTooLarge, {{"size", QStringLiteral("1024")}}));
        EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("エラー:"))) << lastMessage().toStdString();
        EXPECT_EQ(file(), written);
    }

    // A row removed makes room for one of its size.
    remove(2);
    ASSERT_TRUE(settled());
    doubleClick(QStringLiteral("zeta"));
    ASSERT_TRUE(settled());
    // Read back from disk: one row out and one row in leaves the count as it was, with zeta last.
    const ChannelFileRead read = readChannelFile(path);
    ASSERT_TRUE(read.file.has_value()) << read.error.toStdString();
    EXPECT_EQ(read.file->processes.size(), rows);
    EXPECT_EQ(read.file->processes.last().process, QStringLiteral("zeta"));
    EXPECT_LE(fileContent(path).size(), largestChannelFile);
}

// An edit that cannot be saved says why, as the other saves of the program do: a folder or a link
// planted at the file's name, a folder that takes no new file, a folder that cannot be made.
TEST_F(ChannelListPage, AnEditThatCannotBeSavedSaysWhy)
{
    const QString folder = fileInWork(QStringLiteral("user/channel"));
    const QString path = folder + QStringLiteral("/COM1.dat");
    const QString elsewhere = fileInWork(QStringLiteral("elsewhere.dat"));
    // Each case plants its obstacle after the page has loaded, so the load succeeds and only the
    // save meets it.
    const struct {
        const char *what;
        std::function<bool()> plant;
        FileFault fault;
    } cases[] = {
        {"a folder", [&] { return QFile::remove(path) && QDir().mkpath(path); }, FileFault::NotRegularFile},
        {"a link", [&] { return QFile::remove(path) && putFile(elsewhere, "mine") && QFile::link(elsewhere, path); },
         FileFault::NotRegularFile},
        {"a folder that takes no new file", [] { return true; }, FileFault::NoPermission},
        {"a folder that cannot be made", [&] { return QDir(folder).removeRecursively(); }, FileFault::NoPermission},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the previous case left at the path, whether a folder or a file.
        QDir(path).removeRecursively();
        QFile::remove(path);
        open(QStringLiteral("COM1"));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(c.plant());
        // Records what kind of thing is at the path, to show that the failed save changed nothing
        // there.
        const QString before = whatStandsAt(path);
        std::optional<ReadOnlyFolder> readOnly;
        if (c.fault == FileFault::NoPermission) {
            // When the channel folder has been removed, its parent user is made read-only instead,
            // so the folder cannot be made again.
            readOnly.emplace(QDir(folder).exists() ? folder : fileInWork(QStringLiteral("user")));
            if (!readOnly->holds())
                continue;  // nothing here refuses a file
        }
        doubleClick(QStringLiteral("zeta"));
        ASSERT_TRUE(settled());
        // The message is a fixed prefix followed by fileFaultText for the expected fault.
        EXPECT_EQ(lastMessage(), QStringLiteral("Could not save the channel file. ") + fileFaultText(c.fault, fileTexts(AppLocale::en)));
        EXPECT_EQ(whatStandsAt(path), before);
        {
            LanguageScope japanese(AppLocale::ja);
            // A second edit, under Japanese, meets the same obstacle and must give the Japanese
            // prefix with the Japanese fault text.
            choose(1, QStringLiteral("CH2"));
            ASSERT_TRUE(settled());
            EXPECT_EQ(lastMessage(), QStringLiteral("チャンネルファイルを保存できませんでした。") + fileFaultText(c.fault, fileTexts(AppLocale::ja)));
        }
        // The folder is made writable again before the page is closed and before the next case
        // clears the path.
        readOnly.reset();
        stack.reset();
    }
    // The link case must not have written through the link into its target.
    EXPECT_EQ(fileContent(elsewhere), "mine");
}

TEST_F(ChannelListPage, TheChannelItemsFollowTheModel)
{
    struct Case {
        const char *model;
        QStringList items;
    };
    // Each model has its own list of channel items; an unknown model offers only NC.
    const Case cases[] = {
        {"zorv-nembra", {"CH1", "CH2", "CH3", "CH4", "CH5", "NC"}},
        {"zorv-corvel", {"CH1", "CH2", "NC"}},
        {"zorv-unknown", {"NC"}},
    };
    for (const Case &c : cases) {
        // COM9 has no file, so each opening starts with a single Default row, row 0 here.
        open(QStringLiteral("COM9"), QString::fromLatin1(c.model));
        ASSERT_TRUE(settled());
        EXPECT_EQ(channelOf(0)->fields().items, c.items) << c.model;
    }
}

TEST_F(ChannelListPage, TheRunningListReloadsAndAFailedListingIsEmpty)
{
    open(QStringLiteral("COM1"));
    ASSERT_TRUE(settled());
    // The list shows what the logic holds once the page has drawn it, which a busy machine may do
    // after the load has ended.
    ASSERT_TRUE(waitUntil([&] { return running()->count() == 3; }));
    // Item 1 of the sorted list Alpha, beta, zeta is beta.
    QTest::mouseClick(running()->viewport(), Qt::LeftButton, {}, running()->visualItemRect(running()->item(1)).center());
    EXPECT_EQ(page->state()->selectedProcess, QStringLiteral("beta"));
    EXPECT_TRUE(running()->item(1)->isSelected());

    {
        // The command prints a line and then exits with status 1; the list ends up empty despite
        // that output, and no error is logged.
        ForegroundCommandsScope failing(QString(), QStringLiteral("echo half; exit 1"));
        console.clear();
        QTest::mouseClick(part<IconButton>(QStringLiteral("reloadButton")), Qt::LeftButton);
        ASSERT_TRUE(settled());
        EXPECT_EQ(runningShown(), QStringList{});
        EXPECT_EQ(console, QStringList{}) << "nothing is reported";
    }
    {
        // b, B and a sort by character code to B, a, b, because uppercase letters come before
        // lowercase.
        ForegroundCommandsScope other(QString(), QStringLiteral("printf 'b\\nB\\na\\n'"));
        QTest::mouseClick(part<IconButton>(QStringLiteral("reloadButton")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return running()->count() == 3; }));
        EXPECT_EQ(runningShown(), (QStringList{"B", "a", "b"}));
    }
}

}  // namespace
