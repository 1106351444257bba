#include "shell/shellFixture.h"
#include "support/foregroundCommandsScope.h"
#include "support/fullFileSystem.h"
#include "support/testFiles.h"

#include "channelList.h"
#include "common/widget/baseFrame.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/iconButton.h"
#include "common/widget/statusLine.h"
#include "core/channelListLogic.h"

#include <QCheckBox>
#include <QListWidget>

namespace {

class ChannelListPage : public ShellFixture {
protected:
    ChannelList *open(const QString &address, const QString &deviceName = QStringLiteral("zorv-hollin"))
    {
        page = showRoot(new ChannelList(address, deviceName));
        return page;
    }
    bool settled()
    {
        return waitUntil([&] { return page->state()->editable && !page->state()->loading && !page->state()->saving(); });
    }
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
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        const QPoint at = running()->visualItemRect(items.first()).center();
        // As a user's: a click, then the second click of the double click.
        QTest::mouseClick(running()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(running()->viewport(), Qt::LeftButton, {}, at);
    }
    // The line of a row; a line on its way out (hidden, deleted on the next turn) is not one.
    QWidget *row(int index) const
    {
        for (QWidget *line : page->findChildren<QWidget *>(QStringLiteral("registeredRow") + QString::number(index)))
            if (!(line->isHidden() && line->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                return line;
        return nullptr;
    }
    DropdownItem *channelOf(int index) const { return row(index)->findChild<DropdownItem *>(QStringLiteral("channelDropdown")); }
    void choose(int index, const QString &label)
    {
        DropdownItem *box = channelOf(index);
        emit box->activated(int(box->fields().items.indexOf(label)));
    }
    void remove(int index)
    {
        QTest::mouseClick(row(index)->findChild<IconButton *>(QStringLiteral("deleteButton")), Qt::LeftButton);
        QTest::qWait(1);  // a removed line goes on the next turn of the loop
    }
    QStringList rowsShown() const
    {
        QStringList shown;
        for (int i = 0; row(i); ++i)
            shown.append(page->state()->processes.at(i).process + QLatin1Char('/') + channelOf(i)->currentText());
        return shown;
    }
    QString status() const { return part<StatusLine>(QStringLiteral("statusLine"))->text(); }

    ForegroundCommandsScope commands{QString(), QStringLiteral("printf 'zeta\\nAlpha\\nbeta\\nAlpha\\n'")};
    QPointer<ChannelList> page;
};

TEST_F(ChannelListPage, AMissingFileIsCreatedAndEveryEditIsSavedAtOnce)
{
    open(QStringLiteral("/dev/ttyACM0"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(page->state()->filePath().endsWith(QStringLiteral("/user/channel/_dev_ttyACM0.dat")));
    EXPECT_EQ(file(), R"({"enabled":true,"processes":[{"process":"Default","channel":255}]})");
    EXPECT_EQ(rowsShown(), QStringList{QStringLiteral("Default/NC")});
    EXPECT_EQ(runningShown(), (QStringList{"Alpha", "beta", "zeta"})) << "sorted by character code, once each";
    EXPECT_EQ(page->frame()->title(), QStringLiteral("Channel Configuration - /dev/ttyACM0"));

    struct Step {
        const char *what;
        std::function<void()> act;
        QByteArray file;
        QStringList rows;
    };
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
        step.act();
        ASSERT_TRUE(settled()) << step.what;
        EXPECT_EQ(file(), step.file) << step.what;
        EXPECT_EQ(rowsShown(), step.rows) << step.what;
    }
    EXPECT_FALSE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isChecked());
}

TEST_F(ChannelListPage, ARowBeforeDefaultGetsDefaultInFrontAndAGoodFileIsLeftAsWritten)
{
    const QString path = fileInWork(QStringLiteral("user/channel/COM1.dat"));
    ASSERT_TRUE(putFile(path, R"({"enabled":false,"processes":[{"process":"P","channel":2}]})"));
    open(QStringLiteral("COM1"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(file(), R"({"enabled":false,"processes":[{"process":"Default","channel":255},{"process":"P","channel":2}]})");
    EXPECT_FALSE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isChecked());

    // A hand-written file that needs nothing is not rewritten; a value without an item shows none.
    const QByteArray byHand = "{ \"processes\": [ {\"process\": \"Default\", \"channel\": 1}, {\"process\": \"P\", \"channel\": 42} ] }";
    ASSERT_TRUE(putFile(fileInWork(QStringLiteral("user/channel/COM2.dat")), byHand));
    open(QStringLiteral("COM2"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(file(), byHand);
    EXPECT_EQ(rowsShown(), (QStringList{"Default/CH1", "P/"}));
    EXPECT_TRUE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isChecked());
}

TEST_F(ChannelListPage, AnUnreadableFileIsKeptBesideAndThePageStartsAfresh)
{
    const QString path = fileInWork(QStringLiteral("user/channel/COM1.dat"));
    const QString kept = path + QStringLiteral(".bad");
    const QByteArray fresh = R"({"enabled":true,"processes":[{"process":"Default","channel":255}]})";
    for (const QByteArray &content : {QByteArray("not json at all"), QByteArray(R"({"processes":[{"process":1}]})"),
                                      QByteArray("[]"), QByteArray()}) {
        ASSERT_TRUE(putFile(path, content));
        console.clear();
        open(QStringLiteral("COM1"));
        // Read while it shows: the running list may come after it has gone on a loaded machine.
        ASSERT_TRUE(waitUntil([&] { return !status().isEmpty(); })) << content.toStdString();
        EXPECT_EQ(status(), QStringLiteral("The channel file could not be read. It was kept as COM1.dat.bad and a new one was started."));
        ASSERT_TRUE(settled()) << content.toStdString();
        EXPECT_EQ(fileContent(kept), content) << "kept, replacing the older one";
        EXPECT_EQ(file(), fresh) << content.toStdString();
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
        const QString address = QStringLiteral("COM") + QString::number(++port);
        const QString path = fileInWork(QStringLiteral("user/channel/") + address + QStringLiteral(".dat"));
        ASSERT_TRUE(odd.make(path)) << odd.what;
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
    ASSERT_TRUE(putFile(path + QStringLiteral(".bad/in the way"), "a folder of the user's"));
    open(QStringLiteral("COM1"));
    // The message shows for its few seconds; the running list may take longer on a loaded machine.
    ASSERT_TRUE(waitUntil([&] { return !status().isEmpty(); }));
    EXPECT_EQ(status(), QStringLiteral("The channel file could not be read nor put aside. It was left as it is, and changes are not saved."));
    ASSERT_TRUE(waitUntil([&] { return running()->count() == 3; }));
    doubleClick(QStringLiteral("zeta"));
    QTest::qWait(50);
    EXPECT_FALSE(page->state()->editable);
    EXPECT_FALSE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isEnabled());
    EXPECT_EQ(file(), "broken");
}

// An edit that cannot be saved on a full disk says so and leaves the file as it was, so the next
// opening reads the registered applications back instead of putting an empty file aside.
TEST_F(ChannelListPage, AFullDiskKeepsTheFileAndSaysTheEditWasNotSaved)
{
    FullFileSystem disk(fileInWork(QStringLiteral("user/channel")));
    if (!disk.mounted())
        GTEST_SKIP() << disk.reason().toStdString();
    const QByteArray written = R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"P","channel":2}]})";
    ASSERT_TRUE(putFile(fileInWork(QStringLiteral("user/channel/COM1.dat")), written));
    ASSERT_TRUE(disk.fill());
    open(QStringLiteral("COM1"));
    ASSERT_TRUE(settled());
    doubleClick(QStringLiteral("zeta"));
    ASSERT_TRUE(settled());
    EXPECT_EQ(status(), QStringLiteral("Could not save the channel file."));
    EXPECT_EQ(file(), written);
    ASSERT_FALSE(console.isEmpty());
    EXPECT_TRUE(console.last().endsWith(QStringLiteral(": No space left on device"))) << console.last().toStdString();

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
    page->state()->_addToListB(QStringLiteral("early"));
    page->state()->setAutoChannelEnabled(false);
    ASSERT_TRUE(settled());
    EXPECT_EQ(file(), written);
    EXPECT_TRUE(part<QCheckBox>(QStringLiteral("enableAutoChannelBox"))->isEnabled());

    // Saves started faster than they end: one at a time, ending with the latest state, even when
    // the page is closed before they have all run.
    for (int i = 0; i < 30; ++i)
        choose(1, QStringLiteral("CH") + QString::number(1 + i % 10));
    doubleClick(QStringLiteral("zeta"));
    const QString path = page->state()->filePath();
    stack.reset();
    ASSERT_TRUE(waitUntil([&] {
        return fileContent(path) == R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"P","channel":10},{"process":"zeta","channel":1}]})";
    })) << fileContent(path).toStdString();
}

TEST_F(ChannelListPage, TheChannelItemsFollowTheModel)
{
    struct Case {
        const char *model;
        QStringList items;
    };
    const Case cases[] = {
        {"zorv-nembra", {"CH1", "CH2", "CH3", "CH4", "CH5", "NC"}},
        {"zorv-corvel", {"CH1", "CH2", "NC"}},
        {"zorv-unknown", {"NC"}},
    };
    for (const Case &c : cases) {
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
    QTest::mouseClick(running()->viewport(), Qt::LeftButton, {}, running()->visualItemRect(running()->item(1)).center());
    EXPECT_EQ(page->state()->selectedProcess, QStringLiteral("beta"));
    EXPECT_TRUE(running()->item(1)->isSelected());

    {
        ForegroundCommandsScope failing(QString(), QStringLiteral("echo half; exit 1"));
        console.clear();
        QTest::mouseClick(part<IconButton>(QStringLiteral("reloadButton")), Qt::LeftButton);
        ASSERT_TRUE(settled());
        EXPECT_EQ(runningShown(), QStringList{});
        EXPECT_EQ(console, QStringList{}) << "nothing is reported";
    }
    {
        ForegroundCommandsScope other(QString(), QStringLiteral("printf 'b\\nB\\na\\n'"));
        QTest::mouseClick(part<IconButton>(QStringLiteral("reloadButton")), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return running()->count() == 3; }));
        EXPECT_EQ(runningShown(), (QStringList{"B", "a", "b"}));
    }
}

}  // namespace
