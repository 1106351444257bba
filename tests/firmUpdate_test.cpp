/*
 * Tests the firmware update page against an emulated board on COM3 and a loopback HTTP server that
 * plays the maker's site. Each test publishes a model's update.dat and firmware file, pushes a
 * FirmUpdate page onto the shell's stack and waits in settled() until both of the page's steps
 * have ended: the device's version query and the site's version list. The tests then read the
 * page's parts (version line, file list, loading layer, status text) or press its buttons. They
 * drive the update through dfu-util, avrdude or a copy onto a boot drive, and check where the
 * stack ends up.
 */
#include "shell/shellFixture.h"
#include "support/flashFixture.h"
#include "support/testFiles.h"

#include "deviceControl.h"
#include "firmUpdate.h"
#include "main2.h"

#include "common/widget/overlayLoading.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

// A model and the file the site publishes for it. The extension matches the update route each
// model takes in the tests below: .bin through dfu-util, .hex through avrdude on a port found
// after the touch, .uf2 copied onto a boot drive.
struct Model {
    QString name;
    QString file;  // the published version 12
};
const Model quillet{QStringLiteral("zorv-quillet"), QStringLiteral("Zorv-Quillet-v12.bin")};
const Model corvel{QStringLiteral("zorv-corvel"), QStringLiteral("Zorv-Corvel-v12.hex")};
const Model pellin2{QStringLiteral("zorv-pellin2"), QStringLiteral("Zorv-Pellin2-v12.uf2")};

// The page for the board on COM3, on a stack of its own, with the maker's site on the loopback server.
class FirmwarePage : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // One below the published 12, so by default the page finds an update required; the version
        // test sets its own value in each case.
        rig.board.version = 11;
    }
    void publish(const Model &model, const QByteArray &versionLine = "zorvfirm=12;\r\n", int firmwareStatus = 200)
    {
        http.serve(updateDat(model), 200, versionLine);
        http.serve(QStringLiteral("/product/") + model.name + QStringLiteral("/firmware/") + model.file, firmwareStatus,
                   firmwareStatus == 200 ? QByteArray("new firmware") : QByteArray("<html>gone</html>"));
    }
    static QString updateDat(const Model &model) { return QStringLiteral("/product/") + model.name + QStringLiteral("/update.dat"); }

    FirmUpdate *open(const Model &model, QWidget *root = nullptr)
    {
        // Without a root the page gets a fresh shown one; a caller that passes its own root has
        // already shown it.
        if (!root)
            showRoot(new QWidget);
        page = new FirmUpdate(QStringLiteral("COM3"), model.name);
        // Not awaited: the push's result arrives only when the page leaves the stack, while the
        // tests go on working with the open page.
        startWithoutWaiting(stack->push<bool>(page));
        return page;
    }
    // Both of the page's steps have ended: the version asked and the list read (or given up).
    bool settled(const Model &model)
    {
        // The page has stopped loading, has recorded a device version (an unanswered query still
        // gives a nonzero value, 65535 in the version test) and has asked for update.dat at least
        // twice.
        const bool served = waitUntil([&] {
            return page && !page->loading && page->deviceVersion != 0 && http.requests().count(updateDat(model)) >= 2;
        });
        // Ends false also when the page was destroyed during the wait, which the QPointer shows as
        // null.
        QTest::qWait(100);  // the last answer reaches its step
        return served && page;
    }
    template <typename W>
    W *part(const char *name) const
    {
        return page->findChild<W *>(QString::fromLatin1(name));
    }
    QString versionLine() const
    {
        auto *line = part<QLabel>("versionLine");
        // A hidden label counts as an empty line, so the cases that expect no version line compare
        // against an empty string.
        return line->isVisibleTo(page) ? line->text() : QString();
    }
    OverlayLoading::Fields layer() const { return part<OverlayLoading>("overlayLoading")->fields(); }
    QStringList listed() const
    {
        QStringList rows;
        auto *list = part<QListWidget>("firmwareFileList");
        for (int i = 0; i < list->count(); ++i)
            rows.append(list->item(i)->text());
        return rows;
    }
    void chooseRow(int row)
    {
        auto *list = part<QListWidget>("firmwareFileList");
        // Clicks the centre of the row inside the viewport, so the selection comes from a real
        // mouse event and not from setting the current row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void pressUpdate() { QTest::mouseClick(part<QPushButton>("updateButton"), Qt::LeftButton); }
    bool onTop() const { return page && stack->top() == page; }
    // Built on the fixture's ports, so the board it emulates is the device the page opens on COM3.
    FlashRig rig{ports()};
    QPointer<FirmUpdate> page;
};

TEST_F(FirmwarePage, TellsWhetherTheDeviceNeedsThePublishedVersion)
{
    // The three possible version lines; each case below expects one of them, with a colour for
    // "not required" and another for the other two.
    const QString required = QStringLiteral("Latest Version is 12. Please update firmware.");
    const QString notRequired = QStringLiteral("Using Latest version. Update is not required.");
    const QString unread = QStringLiteral("The latest versions could not be read from the web site.");
    struct Case {
        const char *what;
        // With 0 the board is scripted to answer version; with an empty reply, and the page then
        // records 65535.
        int deviceVersion;  // 0: the device does not answer
        std::function<void(HttpFixture &)> site;
        QString line;
        QRgb colour;
    };
    const QString path = updateDat(quillet);
    const Case cases[] = {
        {"the published version", 12, [&](HttpFixture &h) { h.serve(path, 200, "zorvfirm=12;\n"); }, notRequired, 0xFF4CAF50},
        {"an older version", 11, [&](HttpFixture &h) { h.serve(path, 200, "zorvfirm=12;\n"); }, required, 0xFFF44336},
        {"a newer version", 13, [&](HttpFixture &h) { h.serve(path, 200, "zorvfirm= 12 ;\r\nmore\n"); }, notRequired, 0xFF4CAF50},
        {"no answer to version;", 0, [&](HttpFixture &h) { h.serve(path, 200, "zorvfirm=12;\n"); }, required, 0xFFF44336},
        {"a missing version file", 11, [&](HttpFixture &h) { h.serve(path, 404, "<html>12</html>"); }, unread, 0xFFF44336},
        {"a first line too short", 11, [&](HttpFixture &h) { h.serve(path, 200, "zorvfirm;"); }, unread, 0xFFF44336},
        {"no connection", 11, [&](HttpFixture &h) { h.drop(path); }, unread, 0xFFF44336},
    };
    for (const Case &c : cases) {
        // The board is reused across cases, so its received commands, its version and its script
        // for version; are reset here each time.
        rig.board.clearReceived();
        rig.board.version = c.deviceVersion;
        if (c.deviceVersion == 0)
            rig.board.script("version;", Reply{});
        else
            rig.board.clearScript("version;");
        c.site(http);
        open(quillet);
        ASSERT_TRUE(settled(quillet)) << c.what;
        EXPECT_EQ(page->deviceVersion, c.deviceVersion == 0 ? 65535 : c.deviceVersion) << c.what;
        EXPECT_EQ(versionLine(), c.line) << c.what;
        EXPECT_EQ(part<TN>("versionLine")->color().rgba(), c.colour) << c.what;
        // The page asks the device only version;, once, whatever the site does.
        EXPECT_EQ(rig.board.receivedCommands(), QList<QByteArray>{"version;"}) << c.what;
        EXPECT_FALSE(layer().visible) << c.what;
        // Destroys the page and its stack before the next case opens a new one.
        stack.reset();
    }
}

// With nothing answering at the site's address the page says why its list is empty, in the user's
// language, and works on: the busy layer ends, "Update" asks for a file, the driver guide says that
// it could not be opened (no browser either), "Back to Home" goes back.
TEST_F(FirmwarePage, WithTheSiteDownThePageSaysItCouldNotReadTheLatestVersionsAndWorksOn)
{
    // An older file sits in the folder, yet the list stays empty while the site is down.
    putFile(fileInWork(QStringLiteral("user/firmware/zorv-quillet/Zorv-Quillet-v11.bin")), "older");
    QString downSite;
    {
        // The server lives only inside this block, so its address is left with nothing listening
        // on it.
        HttpFixture gone;
        downSite = gone.base();
    }
    setMakerSiteBaseForTests(downSite);
    // Makes the driver guide's link fail, so the page has to report that the web page could not be
    // opened.
    platform.state().urlOpenerFails = true;
    const struct {
        AppLocale locale;
        QString line;
        QString unopened;  // a web page that could not be opened
    } languages[] = {
        {AppLocale::en, QStringLiteral("The latest versions could not be read from the web site."),
         QStringLiteral("The web page could not be opened.")},
        {AppLocale::ja, QStringLiteral("Webサイトから最新バージョンを読み込めませんでした。"),
         QStringLiteral("Webページを開けませんでした。")},
    };
    for (const auto &language : languages) {
        // Set before the page is built, so every text it shows is in that language.
        LocaleSettings::instance().setLocale(language.locale);
        QWidget *root = showRoot(new QWidget);
        open(quillet, root);
        // The list's step has given up on the site, and the device has been asked.
        ASSERT_TRUE(waitUntil([&] { return page && !page->loading && page->deviceVersion != 0; }));
        EXPECT_EQ(versionLine(), language.line);
        EXPECT_EQ(part<TN>("versionLine")->color().rgba(), 0xFFF44336);
        // 65535 is the value the page records when the site gave no version.
        EXPECT_EQ(page->latestVersion, 65535);
        EXPECT_EQ(page->deviceVersion, 11);
        EXPECT_FALSE(layer().visible);
        EXPECT_TRUE(listed().isEmpty());

        pressUpdate();
        EXPECT_EQ(page->statusText(), texts().main2.errFileSelect);
        QTest::mouseClick(part<QPushButton>("driverGuideButton"), Qt::LeftButton);
        // The guide's address is built from the same site base as the version file.
        const QString guide = downSite + QStringLiteral("/document/DriverInstall.html");
        EXPECT_EQ(platform.state().urlsAsked.last(), QUrl(guide));
        EXPECT_TRUE(waitUntil([&] { return page->statusText() == language.unopened; }))
            << page->statusText().toStdString();
        QTest::mouseClick(part<QPushButton>("backHomeButton"), Qt::LeftButton);
        // Back to Home pops the page and leaves the root that open() was given on top.
        EXPECT_EQ(stack->top(), root);
        stack.reset();
    }
}

TEST_F(FirmwarePage, ListsTheFolderWithTheDownloadedFileEachNameOnce)
{
    const QString folder = QStringLiteral("user/firmware/zorv-quillet/");
    // .DS_Store is not listed, and v12 is already present before the download writes over it.
    for (const char *name : {"Zorv-Quillet-v10.bin", ".DS_Store", "Zorv-Quillet-v12.bin", "Zorv-Quillet-v11.bin"})
        putFile(fileInWork(folder + QString::fromLatin1(name)), "older");
    publish(quillet);
    open(quillet);
    ASSERT_TRUE(settled(quillet));
    QStringList rows = listed();
    // The widget's rows follow page->fileList in its own order; only the sorted copy is compared
    // by name, and each of the three names appears once.
    EXPECT_EQ(rows, page->fileList);
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Zorv-Quillet-v10.bin"), QStringLiteral("Zorv-Quillet-v11.bin"),
                                 QStringLiteral("Zorv-Quillet-v12.bin")}));
    // The download replaced the local "older" copy of version 12.
    EXPECT_EQ(fileContent(fileInWork(folder + quillet.file)), QByteArray("new firmware"));
    EXPECT_EQ(page->selectedFileIndex, -1);
    // Row 2 of the unsorted widget; selectedFileIndex is that same row index, so it points into
    // fileList in display order.
    chooseRow(2);
    EXPECT_EQ(page->selectedFileIndex, 2);
    EXPECT_EQ(part<QListWidget>("firmwareFileList")->currentRow(), 2);
}

TEST_F(FirmwarePage, AFailedDownloadLeavesTheListEmptyAndTheOlderFileInPlace)
{
    putFile(fileInWork(QStringLiteral("user/firmware/zorv-quillet/") + quillet.file), "older");
    // The firmware is served with 404 and an HTML body; the older file must stay as it is and
    // nothing gets listed.
    publish(quillet, "zorvfirm=12;\n", 404);
    open(quillet);
    ASSERT_TRUE(settled(quillet));
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(fileContent(fileInWork(QStringLiteral("user/firmware/zorv-quillet/") + quillet.file)), QByteArray("older"));
}

TEST_F(FirmwarePage, UpdateWithoutAChosenFileAsksForOne)
{
    publish(quillet);
    open(quillet);
    ASSERT_TRUE(settled(quillet));
    pressUpdate();
    EXPECT_EQ(page->statusText(), QStringLiteral("Error:Select target file."));
    EXPECT_FALSE(layer().visible);
    // The error message clears by itself within six seconds.
    EXPECT_TRUE(waitUntil([&] { return page->statusText().isEmpty(); }, 6000));
    // No tool ran and no command beyond version; reached the board.
    EXPECT_TRUE(rig.tools.calls(QStringLiteral("dfu-util")).isEmpty());
    EXPECT_EQ(rig.board.receivedCommands(), QList<QByteArray>{"version;"});
}

TEST_F(FirmwarePage, EachOutcomeOnTheLayerAndInTheStatusLine)
{
    const QString completed = QStringLiteral("Update completed.");
    const QString failed = QStringLiteral("Fail to write, Please retry.");
    QTemporaryDir bootVolume;
    struct Case {
        const char *what;
        Model model;
        std::function<void()> arrange;
        QString text;
        // Example: dfu-util exiting with 74 still counts as finished, so its failure text stays on
        // the layer and the page goes home.
        bool finished;  // the layer keeps the outcome and the home screen follows; else the page stays
    };
    const Case cases[] = {
        {"dfu-util exits with 0", quillet,
         [&] {
             // The listing before the touch shows USB path 1-1 and the one after shows none, so
             // 1-1 is the path that vanished and gets flashed. In the case below, where both
             // listings show 1-1, no device is found.
             rig.tools.setDfuListings(FlashRig::dfuListing({QStringLiteral("1-1")}), FlashRig::dfuListing({}));
             rig.tools.writeDfuUtil("echo 'Download done.'", 0);
         },
         completed, true},
        {"dfu-util exits with 74", quillet, [&] { rig.tools.writeDfuUtil("echo 'dfu-util: error 74'", 74); }, failed, true},
        {"no USB path vanished", quillet,
         [&] { rig.tools.setDfuListings(FlashRig::dfuListing({QStringLiteral("1-1")}), FlashRig::dfuListing({QStringLiteral("1-1")})); },
         texts().firm.noDfuDevice, false},
        {"the port does not open for the touch", corvel, [&] { rig.board.busy = true; }, QStringLiteral("MPU Reset error"), false},
        {"no port appears after the touch", corvel, [&] { rig.board.busy = false; }, texts().firm.noBootPort, false},
        {"avrdude writes through the new port", corvel,
         [&] {
             rig.tools.writeAvrdude(0);
             // The touch on COM3 makes COM7 appear, and avrdude writes through that new port.
             rig.touch.onTouch(QStringLiteral("COM3"), [&] { ports().addDevice(QStringLiteral("COM7")); });
         },
         completed, true},
        {"no boot drive appears", pellin2, [&] { rig.touch.onTouch(QStringLiteral("COM3"), {}); }, texts().firm.noBootDrive, false},
        {"the file lands on the boot drive", pellin2,
         [&] { rig.touch.onTouch(QStringLiteral("COM3"), [&] { rig.drives.mount(bootVolume.path()); }); }, completed, true},
    };
    for (const Case &c : cases) {
        rig.tools.clear();
        c.arrange();
        publish(c.model);
        open(c.model);
        ASSERT_TRUE(settled(c.model)) << c.what;
        // The folder starts empty, so the single row is the file just downloaded.
        ASSERT_EQ(listed(), QStringList{c.model.file}) << c.what;
        chooseRow(0);
        pressUpdate();
        EXPECT_TRUE(layer().visible) << c.what;
        // Right after Update the layer shows "Preparing..." in every case, before any tool
        // reports.
        EXPECT_EQ(layer().message, std::optional<QString>(QStringLiteral("Preparing..."))) << c.what;
        ASSERT_TRUE(waitUntil([&] { return page->statusText() == c.text; })) << c.what;
        if (c.finished) {
            EXPECT_TRUE(layer().visible) << c.what;
            EXPECT_EQ(layer().message, std::optional<QString>(c.text)) << c.what;
            EXPECT_EQ(layer().progress, std::nullopt) << c.what;
            EXPECT_TRUE(layer().elapsed.has_value()) << c.what;
            EXPECT_TRUE(onTop()) << c.what;
            // The page stays on top while showing the outcome, then the stack returns to the home
            // screen alone.
            EXPECT_TRUE(waitUntil([&] { return stack->depth() == 1; }, 5000)) << c.what;
        } else {
            EXPECT_FALSE(layer().visible) << c.what;
            // A wait scaled like the fixture's timers, long enough for a home screen to have
            // followed if one were going to.
            QTest::qWait(int(4000 * scale));
            EXPECT_TRUE(onTop()) << c.what;
        }
        stack.reset();
    }
    EXPECT_EQ(fileContent(bootVolume.filePath(pellin2.file)), QByteArray("new firmware"));
}

TEST_F(FirmwarePage, ThePortFoundAfterTheTouchIsKept)
{
    rig.tools.writeAvrdude(0);
    rig.touch.onTouch(QStringLiteral("COM3"), [&] { ports().addDevice(QStringLiteral("COM12")); });
    publish(corvel);
    open(corvel);
    ASSERT_TRUE(settled(corvel));
    // No port is known before the update; it is filled only from the port that appears after the
    // touch.
    EXPECT_EQ(page->avrPort, QString());
    chooseRow(0);
    pressUpdate();
    ASSERT_TRUE(waitUntil([&] { return !page->statusText().isEmpty(); }));
    EXPECT_EQ(page->avrPort, QStringLiteral("COM12"));
    const QList<QStringList> calls = rig.tools.calls(QStringLiteral("avrdude"));
    ASSERT_EQ(calls.size(), 1);
    // Arguments 5 and 6 of the single avrdude call are -P and the port found after the touch.
    EXPECT_EQ(calls.first().mid(5, 2), (QStringList{QStringLiteral("-P"), QStringLiteral("COM12")}));
    EXPECT_TRUE(waitUntil([&] { return stack->depth() == 1; }, 5000)) << "the home screen follows the update";
}

TEST_F(FirmwarePage, TheProgressLayerShowsPercentageElapsedTimeAndTheWarning)
{
    rig.tools.setDfuListings(FlashRig::dfuListing({QStringLiteral("1-1")}), FlashRig::dfuListing({}));
    // The script prints "4" and then, 50 ms later, "0%", which together make 40%. It then blocks
    // until a "go" file appears in its folder, keeping the layer on the writing step.
    rig.tools.writeDfuUtil("printf 'Download\\t[====      ]  4' ; sleep 0.05; printf '0%%\\r'\n"
                           "while [ ! -e \"$dir/go\" ]; do sleep 0.02; done",
                           0);
    publish(quillet);
    open(quillet);
    ASSERT_TRUE(settled(quillet));
    chooseRow(0);
    pressUpdate();
    auto *warning = part<TN>("doNotDisconnect");
    ASSERT_TRUE(waitUntil([&] { return layer().progress == std::optional<double>(40); }));
    EXPECT_EQ(layer().message, std::optional<QString>(QStringLiteral("Writing...")));
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->text(), QStringLiteral("Do NOT disconnect USB until completion."));
    EXPECT_EQ(warning->color().rgba(), 0xFFFFC107);
    auto *overlay = part<OverlayLoading>("overlayLoading");
    // The warning is centred on the overlay to within 2 px and sits in its bottom quarter.
    EXPECT_NEAR(warning->geometry().center().x(), overlay->width() / 2, 2);
    EXPECT_GT(warning->geometry().top(), overlay->height() * 3 / 4);
    // The elapsed time moves on while the tool runs, and stands still once it has ended.
    const auto first = layer().elapsed;
    // Elapsed time is compared before the tool is released, proving the timer ticks while the tool
    // runs.
    ASSERT_TRUE(waitUntil([&] { return layer().elapsed > first; }));
    QFile go(rig.tools.path() + QStringLiteral("/go"));
    // Creating the go file ends the script's wait, so dfu-util exits with 0.
    go.open(QIODevice::WriteOnly);
    go.close();
    ASSERT_TRUE(waitUntil([&] { return page->statusText() == QStringLiteral("Update completed."); }));
    const auto frozen = layer().elapsed;
    QTest::qWait(int(2500 * scale));
    EXPECT_EQ(layer().elapsed, frozen);
    // The progress timer is gone once the tool has ended, which is why the elapsed time stays
    // frozen.
    EXPECT_EQ(page->progressTimer, nullptr);
    EXPECT_TRUE(waitUntil([&] { return stack->depth() == 1; }, 5000)) << "the home screen follows the update";
}

TEST_F(FirmwarePage, APageClosedWhileAToolRunsLeavesTheToolToFinish)
{
    rig.tools.setDfuListings(FlashRig::dfuListing({QStringLiteral("1-1")}), FlashRig::dfuListing({}));
    // The script marks its own end with a file, so the test can see it finish after the page has
    // gone.
    rig.tools.writeDfuUtil("echo '10%'; sleep 0.3; echo '90%'; : > \"$dir/finished\"", 0);
    publish(quillet);
    open(quillet);
    ASSERT_TRUE(settled(quillet));
    chooseRow(0);
    pressUpdate();
    // Three dfu-util calls mean the write has started before the page is popped.
    ASSERT_TRUE(waitUntil([&] { return rig.tools.calls(QStringLiteral("dfu-util")).size() == 3; }));
    stack->pop(page.data());
    ASSERT_TRUE(waitUntil([&] { return page.isNull(); }));
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(rig.tools.path() + QStringLiteral("/finished")); }));
    QTest::qWait(int(4000 * scale));
    // The finished tool brings no home screen and nothing else onto the stack once its page is
    // gone.
    EXPECT_EQ(stack->depth(), 1);
}

// The road from the home screen's card to the page and back to a home screen that scans again.
TEST_F(FirmwarePage, OpenedFromTheDeviceCardAndEndingOnAFreshHomeScreen)
{
    rig.board.name = quillet.name;
    rig.board.version = 11;
    rig.tools.setDfuListings(FlashRig::dfuListing({QStringLiteral("1-1")}), FlashRig::dfuListing({}));
    rig.tools.writeDfuUtil("echo 'Download done.'", 0);
    publish(quillet);
    auto *home = showRoot(new ExampleApp);
    auto cardButton = [&] { return home->findChild<QPushButton *>(QStringLiteral("firmwareUpdateButton")); };
    // The home screen has to finish its scan and show the card's button before the click can reach
    // it.
    ASSERT_TRUE(waitUntil([&] { return cardButton() && cardButton()->isVisible() && !home->loading; }));

    QTest::mouseClick(cardButton(), Qt::LeftButton);
    page = qobject_cast<FirmUpdate *>(stack->top());
    ASSERT_TRUE(page);
    // The card hands the page the board's port and model name.
    EXPECT_EQ(page->address, QStringLiteral("COM3"));
    EXPECT_EQ(page->deviceName, quillet.name);
    ASSERT_TRUE(settled(quillet));
    QTest::mouseClick(part<QPushButton>("backHomeButton"), Qt::LeftButton);
    EXPECT_EQ(stack->top(), home);

    QTest::mouseClick(cardButton(), Qt::LeftButton);
    page = qobject_cast<FirmUpdate *>(stack->top());
    ASSERT_TRUE(page);
    ASSERT_TRUE(settled(quillet));
    rig.board.clearReceived();
    chooseRow(0);
    pressUpdate();
    // After a completed update the stack goes back to the home screen alone.
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1; }));
    EXPECT_EQ(stack->top(), home);
    EXPECT_TRUE(waitUntil([&] { return rig.board.receivedCommands().contains("ready;"); }));
    // The board's first command after the update is sreset;, and ready; follows later.
    EXPECT_EQ(rig.board.receivedCommands().first(), QByteArray("sreset;"));
    // The new card identifies the board again; the test ends only once it has, leaving no step behind.
    EXPECT_TRUE(waitUntil([&] { return logMessages().count(QStringLiteral("deviceConfirm finalize for zorv-quillet")) == 2; }));
}

}  // namespace
