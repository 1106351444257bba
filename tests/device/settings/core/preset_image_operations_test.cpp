#include "settings_logic_fixture.h"
#include "common/func/appLogger.h"
#include "device/core/preset_load_report.h"
#include "i18n/fileTexts.h"
#include "support/languageScope.h"
#include "support/testFiles.h"
#include "support/waitUntil.h"

#include <QFile>

namespace {

using QBL = QList<QByteArray>;

class PresetImageOperations : public SettingsLogicFixture {
protected:
    void SetUp() override
    {
        SettingsLogicFixture::SetUp();
        rig = opened("zorv-pellin2");
        folder = QDir(rig->state().presetFolder);
    }

    void saveAs(const QString &name)
    {
        rig->textAnswers.push_back(name);
        rig->run(rig->logic->saveAsPresetFile());
    }
    void select(const QString &name) { rig->logic->selectFile(int(rig->state().fileList.indexOf(name))); }

    std::unique_ptr<SettingsLogicRig> rig;
    QDir folder;
};

TEST_F(PresetImageOperations, SaveAndSaveAs)
{
    EXPECT_EQ(QDir::fromNativeSeparators(rig->state().presetFolder),
              QDir(work.path()).filePath("user/preset/zorv-pellin2"));
    rig->run(rig->logic->savePresetFile());
    EXPECT_EQ(rig->statuses.last(), text().errFileSelect);

    // No name, a name that is a path, or one another system reserves: nothing is written.
    rig->textAnswers = {QString(), std::nullopt, QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("..\\up"),
                        QStringLiteral("COM1"), QStringLiteral("aux.dat")};
    rig->forget();
    for (int i = 0; i < 7; ++i)
        rig->run(rig->logic->saveAsPresetFile());
    EXPECT_EQ(rig->asked, QStringList(7, text().inputFileName));
    // Each says what the name rule refuses in it.
    EXPECT_EQ(rig->statuses, (QStringList{"Error:A file name cannot hold / or \\.",
                                          "Error:\".\" and \"..\" name folders, not files.",
                                          "Error:A file name cannot hold / or \\.",
                                          "Error:\"COM1\" is a device name on Windows and cannot name a file.",
                                          "Error:\"aux\" is a device name on Windows and cannot name a file."}));
    EXPECT_TRUE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());

    ASSERT_TRUE(folder.mkdir("sub"));
    ASSERT_TRUE(QFile::link(folder.filePath("sub"), folder.filePath("link")));
    rig->forget();
    saveAs("beta");
    saveAs("alpha");
    EXPECT_EQ(rig->statuses, QStringList(2, text().presetSaved));
    EXPECT_EQ(rig->state().fileList, (QStringList{"alpha", "beta"}));
    EXPECT_EQ(rig->state().selectedFileIndex, -1);
    EXPECT_EQ(fileContent(folder.filePath("beta")), rig->logic->saveDataMake().toUtf8());
    EXPECT_EQ(rig->logic->saveDataMake().split('\n').size(), 451);

    // The selection follows its name when the list grows in front of it.
    select("beta");
    saveAs("Aaa");
    EXPECT_EQ(rig->state().fileList, (QStringList{"Aaa", "alpha", "beta"}));
    EXPECT_EQ(rig->state().selectedFileIndex, 2);

    // Save writes the shown channel into the selected file; Save as over an existing name asks,
    // and replaces it on yes.
    rig->run(rig->logic->updateKey("1", "Macro.1", true));
    rig->forget();
    rig->run(rig->logic->savePresetFile());
    EXPECT_EQ(rig->statuses, QStringList{text().presetSaved});
    EXPECT_EQ(fileContent(folder.filePath("beta")).split('\n').at(51), QByteArray("32"));
    rig->questionAnswers.push_back(true);
    rig->asked.clear();
    saveAs("alpha");
    EXPECT_EQ(rig->asked, (QStringList{text().inputFileName, "\"alpha\" already exists. Do you want to replace it?"}));
    EXPECT_EQ(fileContent(folder.filePath("alpha")), fileContent(folder.filePath("beta")));

    // A file that cannot be written is reported, never shown as saved; a planted link is not
    // followed.
    ASSERT_TRUE(QFile::remove(folder.filePath("beta")));
    ASSERT_TRUE(folder.mkdir("beta"));
    rig->forget();
    rig->run(rig->logic->savePresetFile());
    EXPECT_EQ(rig->statuses, QStringList{fileSaveErrorText(FileFault::NotRegularFile)});
    EXPECT_EQ(rig->state().fileList, (QStringList{"Aaa", "alpha"}));
    EXPECT_EQ(rig->state().selectedFileIndex, -1);
    select("Aaa");
    ASSERT_TRUE(QFile::remove(folder.filePath("Aaa")));
    ASSERT_TRUE(QFile::link(folder.filePath("alpha"), folder.filePath("Aaa")));
    rig->run(rig->logic->updateKey("1", "a", true));
    const QByteArray alpha = fileContent(folder.filePath("alpha"));
    rig->forget();
    rig->run(rig->logic->savePresetFile());
    EXPECT_EQ(rig->statuses, QStringList{fileSaveErrorText(FileFault::NotRegularFile)});
    EXPECT_EQ(fileContent(folder.filePath("alpha")), alpha);
}

TEST_F(PresetImageOperations, DeleteKeepsANeighbourSelected)
{
    struct Case {
        QStringList files;
        QString deleted;
        int index;  // selected afterwards
        QString name;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, "a", 0, "b"},  // the entry that followed
        {{"a", "b", "c"}, "b", 1, "c"},
        {{"a", "b", "c"}, "c", 1, "b"},  // the new last one
        {{"a"}, "a", -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.deleted.toStdString() + " of " + c.files.join(',').toStdString());
        for (const QString &name : folder.entryList(QDir::Files))
            folder.remove(name);
        for (const QString &name : c.files)
            ASSERT_TRUE(putFile(folder.filePath(name), "x"));
        rig->run(rig->logic->loadFiles());
        select(c.deleted);
        rig->questionAnswers = {true};
        rig->forget();
        rig->run(rig->logic->deletePresetFile());
        EXPECT_EQ(rig->statuses, QStringList{text().presetDeleted});
        EXPECT_EQ(rig->asked, QStringList{texts().dialogDelete});
        EXPECT_FALSE(folder.exists(c.deleted));
        EXPECT_EQ(rig->state().selectedFileIndex, c.index);
        EXPECT_EQ(rig->state().selectedFileName, c.name);
    }

    // No selection, No, a dismissed question: nothing is deleted.
    rig->forget();
    rig->run(rig->logic->deletePresetFile());
    EXPECT_EQ(rig->statuses, QStringList{text().errFileSelect});
    ASSERT_TRUE(putFile(folder.filePath("keep"), "x"));
    rig->run(rig->logic->loadFiles());
    select("keep");
    rig->questionAnswers = {false, std::nullopt};
    rig->run(rig->logic->deletePresetFile());
    rig->run(rig->logic->deletePresetFile());
    EXPECT_TRUE(folder.exists("keep"));

    // Gone before the delete: reported, and the list shows what is there.
    ASSERT_TRUE(folder.remove("keep"));
    rig->questionAnswers = {true};
    rig->forget();
    rig->run(rig->logic->deletePresetFile());
    EXPECT_EQ(rig->statuses, QStringList{"Error:The file could not be deleted. It does not exist."});
    EXPECT_TRUE(rig->state().fileList.isEmpty());
}

TEST_F(PresetImageOperations, ARefusedFileIsNeverSent)
{
    const QByteArray good = rig->logic->saveDataMake().toUtf8();
    struct File {
        const char *name;
        QByteArray bytes;
        QString refusal;
    };
    const File files[] = {
        {"kaddo", QByteArray(good).replace("zorv-pellin2", "zorv-kaddo"), text().errDevice},
        {"short", good.left(good.lastIndexOf('\n')), "Error:The preset file has 450 lines; a preset has 451."},
        {"letters", good + "\nabc", "Error:The preset file has 452 lines; a preset has 451."},
        {"empty", QByteArray(), "Error:The preset file is empty."},
    };
    for (const File &f : files)
        ASSERT_TRUE(putFile(folder.filePath(f.name), f.bytes));
    ASSERT_TRUE(folder.mkdir("folder"));
    rig->run(rig->logic->loadFiles());
    for (const File &f : files) {
        SCOPED_TRACE(f.name);
        select(f.name);
        rig->forget();
        rig->run(rig->logic->readPresetFile());
        EXPECT_TRUE(rig->sent().isEmpty());
        EXPECT_EQ(rig->statuses, QStringList{f.refusal});
        EXPECT_FALSE(rig->state().loading);
    }
    rig->logic->selectFile(-1);
    rig->forget();
    rig->run(rig->logic->readPresetFile());
    EXPECT_EQ(rig->statuses, QStringList{text().errFileSelect});
    EXPECT_TRUE(rig->sent().isEmpty());
}

TEST_F(PresetImageOperations, AFailedUploadOrPresetRequestStopsTheLoad)
{
    saveAs("p");
    select("p");
    rig->firmware.rp2354().files().failure = FileStoreEmulator::Failure::ErrorOnAnnounce;
    rig->forget();
    rig->run(rig->logic->readPresetFile());
    EXPECT_TRUE(rig->sent().first().startsWith("FS:WRITE:/remote/preset.dat:"));
    EXPECT_FALSE(rig->sent().contains("setPreset;"));
    // The device applies an image only on "setPreset;": it keeps its settings, and the status says so.
    const QString notApplied = text().writeError + " The device keeps its settings: the preset was not applied.";
    EXPECT_EQ(rig->statuses, QStringList{notApplied});
    EXPECT_FALSE(rig->state().loading);

    rig->firmware.rp2354().files().failure = FileStoreEmulator::Failure::None;
    rig->firmware->failWrites("setPreset;", 5);
    rig->forget();
    rig->run(rig->logic->readPresetFile());
    EXPECT_EQ(rig->writes(), QBL{});
    EXPECT_FALSE(rig->sent().contains("curCh;"));
    EXPECT_EQ(rig->statuses, QStringList{notApplied});
    EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), 0);
    EXPECT_FALSE(rig->state().loading);
}

TEST_F(PresetImageOperations, TheLoadWaitsForTheDeviceAndReadsTheChannelBack)
{
    saveAs("p");
    select("p");
    struct Case {
        int silentAfterPreset;
        int curChAsked;
    };
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{6, 6}}) {  // six tries, then the channel all the same
        SCOPED_TRACE(c.silentAfterPreset);
        rig->firmware.rp2354().silentAfterPreset = c.silentAfterPreset;
        rig->forget();
        QCoro::Task<> load = rig->logic->readPresetFile();
        EXPECT_TRUE(rig->state().loading);
        rig->run(std::move(load));
        QBL afterUpload = rig->sent();
        afterUpload.erase(afterUpload.begin(), std::find(afterUpload.begin(), afterUpload.end(), "setPreset;"));
        const QBL expected = QBL{"setPreset;"} + QBL(c.curChAsked, "curCh;")
                             + QBL{"version;", "releaseWait;", "keyboard;", "channel01;"};
        EXPECT_EQ(afterUpload, expected);
        // Said once the channel read back holds the preset.
        EXPECT_EQ(rig->statuses, QStringList{text().presetLoaded});
        EXPECT_FALSE(rig->state().loading);
    }
    EXPECT_EQ(rig->firmware.rp2354().files().files.value("/remote/preset.dat"), fileContent(folder.filePath("p")));
}

// A saved preset as an editor, another system or a hand leaves it (a final line end, CR LF line
// ends, a byte order mark) loads, and the device receives it in its own form and applies it.
TEST_F(PresetImageOperations, AFileAsUsersHaveItIsAppliedInTheDevicesForm)
{
    rig->run(rig->logic->updateKey("1", "Macro.1", true));
    rig->run(rig->logic->updateKey("2", "L-Shift + L-Ctrl + c", true));
    saveAs("p");
    const QByteArray saved = fileContent(folder.filePath("p"));
    ASSERT_EQ(saved.split('\n').size(), 451);
    const QByteArray crlf = QByteArray(saved).replace("\n", "\r\n");
    struct File {
        const char *name;
        QByteArray bytes;
    };
    const File files[] = {
        {"final line feed", saved + "\n"},
        {"crlf", crlf},
        {"crlf and a final one", crlf + "\r\n"},
        {"byte order mark", "\xEF\xBB\xBF" + saved + "\n"},
    };
    for (const File &f : files)
        ASSERT_TRUE(putFile(folder.filePath(f.name), f.bytes));
    rig->run(rig->logic->loadFiles());
    int applied = 0;
    for (const File &f : files) {
        SCOPED_TRACE(f.name);
        rig->run(rig->logic->updateKey("1", "a", true));
        rig->run(rig->logic->updateKey("2", "", true));
        select(f.name);
        rig->forget();
        rig->run(rig->logic->readPresetFile());
        EXPECT_EQ(rig->firmware.rp2354().files().files.value("/remote/preset.dat"), saved);
        EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), ++applied);
        EXPECT_EQ(rig->statuses, QStringList{text().presetLoaded});
        EXPECT_EQ(rig->state().keys.value("1"), QStringLiteral("Macro.1"));
        EXPECT_EQ(rig->state().keys.value("2"), QStringLiteral("L-Shift + L-Ctrl + c"));
        EXPECT_TRUE(rig->state().channelRead);
    }
}

// A preset the device was sent but did not apply says so, in the user's language and the log, and
// never that the keys or the preset were loaded; the screen shows what the device holds. When the
// channel cannot be read back after it, the message says that, and the screen stays unread.
TEST_F(PresetImageOperations, APresetTheDeviceDidNotApplyIsNeverSaidLoaded)
{
    rig->run(rig->logic->updateKey("1", "Macro.1", true));
    rig->run(rig->logic->ledColorUpdate("ledR", 99));
    saveAs("p");
    select("p");
    rig->run(rig->logic->updateKey("1", "a", true));
    Rp2354Firmware &fw = rig->firmware.rp2354();
    fw.ignoresPresets = true;
    const QString path = folder.filePath("p");
    // The first line the channel does not hold, named by what the screen shows there: a key by its
    // name, a setting by the screen's words for it beside the file's name.
    struct Case {
        double red;  // the LED red the device holds when the preset is loaded
        QString english;
        QString japanese;
    };
    const Case cases[] = {
        {99,
         "Error:The device did not apply the preset: the channel it holds now differs from line 52 of the file, the "
         "line of key 1.",
         "エラー:デバイスはプリセットを適用しませんでした。現在のチャンネルの内容がファイルの52行目(キー 1 の行)と異なります。"},
        {5,
         "Error:The device did not apply the preset: the channel it holds now differs from line 4 of the file, the line "
         "of LED Color R (ledR).",
         "エラー:デバイスはプリセットを適用しませんでした。現在のチャンネルの内容がファイルの4行目(LED色 R(ledR) の行)と異なります。"},
    };
    for (const Case &c : cases) {
        rig->run(rig->logic->ledColorUpdate("ledR", c.red));
        for (const auto &[locale, shown] : {std::pair{AppLocale::en, c.english}, std::pair{AppLocale::ja, c.japanese}}) {
            SCOPED_TRACE(locale == AppLocale::en ? "English" : "Japanese");
            const LanguageScope language(locale);
            rig->forget();
            const qsizetype logged = AppLogger::logs().size();
            rig->run(rig->logic->readPresetFile());
            EXPECT_TRUE(rig->sent().contains("setPreset;"));
            EXPECT_EQ(rig->statuses, QStringList{shown});
            const QStringList said = AppLogger::logs().mid(logged).filter("] Preset not applied: ");
            ASSERT_EQ(said.size(), 1);
            EXPECT_TRUE(said.first().endsWith("] Preset not applied: " + path + ": " + c.english))
                << said.first().toStdString();
            EXPECT_EQ(rig->state().keys.value("1"), QStringLiteral("a"));
            EXPECT_TRUE(rig->state().channelRead);
            EXPECT_FALSE(rig->state().loading);
        }
    }
    EXPECT_EQ(fw.presetsApplied(), 0);

    // Applied, but the channel does not come back: not said applied, and Save is refused until a
    // load reads the channel.
    fw.ignoresPresets = false;
    fw.silences.insert("channel01;", 1);
    // The last message's time runs out first: its clearing would otherwise come back as the read
    // error once this load's read-back has failed, before the load's own message.
    ASSERT_TRUE(waitUntil([&] { return rig->state().statusText.isEmpty(); }));
    rig->forget();
    rig->run(rig->logic->readPresetFile());
    EXPECT_EQ(fw.presetsApplied(), 1);
    EXPECT_EQ(rig->statuses,
              QStringList{"Error:The preset could not be confirmed as applied: the channel could not be read back after it."});
    EXPECT_FALSE(rig->state().channelRead);
    EXPECT_FALSE(rig->state().loading);
    rig->forget();
    rig->run(rig->logic->savePresetFile());
    EXPECT_EQ(rig->statuses, QStringList{presetUnreadSaveText()});
}

TEST_F(PresetImageOperations, KeysSurviveASaveAndALoadOntoAnotherChannel)
{
    rig->run(rig->logic->updateKey("1", "Macro.1", true));
    rig->run(rig->logic->updateKey("2", "Pad1", true));
    rig->run(rig->logic->updateKey("3", "L-Shift + L-Ctrl + c", true));
    rig->run(rig->logic->ledColorUpdate("ledR", 99));
    saveAs("trip");
    rig->run(rig->logic->changeChannel("channel", "3"));
    EXPECT_EQ(rig->state().keys.value("1"), QString());  // channel 2 starts empty
    select("trip");
    rig->run(rig->logic->readPresetFile());

    const KeyMap &keys = rig->state().keys;
    EXPECT_EQ(keys.value("1"), QStringLiteral("Macro.1"));
    EXPECT_EQ(keys.value("2"), QStringLiteral("Pad1"));
    EXPECT_EQ(keys.value("3"), QStringLiteral("L-Shift + L-Ctrl + c"));
    EXPECT_EQ(keys.value("4"), QString());
    EXPECT_EQ(rig->state().params.value("ledR"), 99);
    EXPECT_EQ(rig->state().params.value("channel"), 2);
    EXPECT_EQ(rig->firmware->value(keyRegister(2, KeySlot::Code, 0)), 32);
    EXPECT_EQ(rig->firmware->value(keyRegister(2, KeySlot::HighFlag, 0)), 1);
    EXPECT_EQ(rig->firmware->value(keyRegister(2, KeySlot::OuterModifier, 2)), 129);

    // And the image saved from the reloaded channel is the one that was loaded.
    saveAs("again");
    EXPECT_EQ(fileContent(folder.filePath("again")), fileContent(folder.filePath("trip")));
}

}  // namespace
