#include "setting_page_fixture.h"
#include "support/screenShots.h"
#include "support/testFiles.h"
#include "support/waitUntil.h"

#include <QDir>

namespace {

// Save as under the name of a preset that is there asks before it replaces the file, on every
// model's screen: no keeps the file as it was to the byte and saves nothing; yes replaces it with
// what the screen saves. A new name is saved without a question.
using PresetReplacing = SettingPageFixture;

TEST_F(PresetReplacing, SaveAsAsksBeforeReplacingAFile)
{
    const QByteArray kept("a file of the user's, kept as it is\n");
    for (const char *model : {"zorv-varrin", "zorv-corvel", "zorv-pellin", "zorv-hollin", "zorv-quillet",
                              "zorv-nembra", "zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"}) {
        const QString device = QString::fromLatin1(model);
        SCOPED_TRACE(model);
        auto rig = rigFor(device, directionsOf(device).first());
        rig->open();
        const QString folder = rig->page()->state().presetFolder;
        ASSERT_TRUE(putFile(QDir(folder).filePath("mine"), kept));

        rig->forget();
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("fresh"));  // a new name: no question
        ASSERT_EQ(rig->statuses, QStringList{text().presetSaved});
        EXPECT_EQ(rig->shown("generalDialog"), nullptr);
        const QByteArray saved = fileContent(QDir(folder).filePath("fresh"));
        ASSERT_EQ(rig->page()->state().fileList, (QStringList{"fresh", "mine"}));

        rig->forget();
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("mine"));
        ASSERT_TRUE(waitUntil([&] { return rig->shown("generalDialog") != nullptr; })) << "no question";
        EXPECT_EQ(rig->label("dialogMessage"), QStringLiteral("\"mine\" already exists. Do you want to replace it?"));
        rig->answerQuestion(false);
        EXPECT_EQ(fileContent(QDir(folder).filePath("mine")), kept);
        EXPECT_TRUE(rig->statuses.isEmpty()) << rig->statuses.join(' ').toStdString();

        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("mine"));
        rig->answerQuestion(true);
        EXPECT_EQ(rig->statuses, QStringList{text().presetSaved});
        EXPECT_EQ(fileContent(QDir(folder).filePath("mine")), saved);
        EXPECT_EQ(rig->page()->state().fileList, (QStringList{"fresh", "mine"}));
        EXPECT_TRUE(rig->writes().isEmpty());
    }
}

}  // namespace
