#include "setting_page_fixture.h"
#include "support/firstGenerationPresets.h"
#include "support/languageScope.h"
#include "support/screenShots.h"
#include "support/testFiles.h"
#include "support/timeScaleScope.h"

#include "common/func/backgroundStep.h"
#include "common/widget/baseFrame.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/statusLine.h"
#include "common/widget/widgetTestSupport.h"
#include "device/deviceSetting.h"
#include "device/models/model_catalogue.h"

#include <QDir>
#include <QScrollBar>

namespace {

// The longest message a screen gives: a preset file refused for a long key string (a first-
// generation file) or a long line that is no number (a preset image), named in the message. At the
// window's start size, 1200 x 720, it wraps within the page, stays in view and covers no control.
using LongStatus = SettingPageFixture;

const QString longKeyString = QStringLiteral("L-Ctrl + L-Shift + L-Alt + R-Ctrl + R-Shift + 変換");

// A file the screen refuses with a message that names longKeyString, placed in the screen's preset
// folder under the name "long"; the screen lists it once it lists its folder again.
void placeRefusedFile(SettingsScreenRig &rig)
{
    if (!rig.firmware.isRp2354()) {
        ASSERT_TRUE(placeFirstGenerationPreset(rig.device.name, QStringLiteral("long"),
                                               {{modelDescription(rig.device.name)->profile.keyNames.at(1), longKeyString}}));
        return;
    }
    // An image the screen saved, with a line that is no number.
    rig.click(QStringLiteral("saveAsButton"));
    rig.answerText(QStringLiteral("good"));
    const QString folder = rig.page()->state().presetFolder;
    QList<QByteArray> lines = fileContent(QDir(folder).filePath(QStringLiteral("good"))).split('\n');
    ASSERT_GT(lines.size(), 10);
    lines[9] = longKeyString.toUtf8();
    ASSERT_TRUE(putFile(QDir(folder).filePath(QStringLiteral("long")), lines.join('\n')));
}

// Lists the preset folder again and loads the refused file; the refusal shows.
void showRefusal(SettingsScreenRig &rig)
{
    startWithoutWaiting(rig.page()->logic().loadFiles());
    rig.settle();
    rig.doubleClickFile(int(rig.page()->state().fileList.indexOf(QStringLiteral("long"))));
    ASSERT_TRUE(rig.status().contains(longKeyString.left(20))) << rig.status().toStdString();
}

StatusLine *statusLineOf(const SettingsScreenRig &rig)
{
    // In the page, or at the foot of its frame on a page taller than the window.
    return rig.host->findChild<StatusLine *>(QStringLiteral("statusLine"));
}

// Every model, direction, mode and tab, in the language given.
class LongStatusEverywhere : public LongStatus {
protected:
    void checkEveryScreen(AppLocale locale)
    {
        const LanguageScope language(locale);
        for (const char *model : {"zorv-varrin", "zorv-corvel", "zorv-pellin", "zorv-hollin", "zorv-quillet",
                                  "zorv-nembra", "zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"}) {
            const QString device = QString::fromLatin1(model);
            for (const QString &direction : directionsOf(device)) {
                SCOPED_TRACE(device.toStdString() + " " + direction.toStdString());
                SettingsScreenRig rig(ports(), device, direction, QStringLiteral("COM%1").arg(++portNumber),
                                      QSize(1200, 720));
                rig.open();
                placeRefusedFile(rig);
                const auto *modes = qobject_cast<DropdownItem *>(rig.shown(QStringLiteral("modeDropdown")));
                for (const QString &mode : modes ? modes->fields().items : QStringList{QString()}) {
                    SCOPED_TRACE("mode " + mode.toStdString());
                    if (!mode.isEmpty())
                        rig.choose(QStringLiteral("modeDropdown"), mode);
                    const int pageWidth = rig.page()->minimumSizeHint().width();
                    const TimeScaleScope fullTime(1.0);  // a refused file sends nothing
                    showRefusal(rig);
                    const StatusLine *line = statusLineOf(rig);
                    if (!rig.firmware.isRp2354()) {
                        EXPECT_GE(line->height(), 2 * line->fontMetrics().height()) << "the message wraps";
                    }
                    EXPECT_EQ(rig.page()->minimumSizeHint().width(), pageWidth) << "the message widens the page";
                    for (const char *tab : {"", "tabKeys", "tabDials"}) {
                        if (*tab && !rig.shown(QString::fromLatin1(tab)))
                            continue;
                        SCOPED_TRACE(tab);
                        if (*tab)
                            rig.click(QString::fromLatin1(tab));
                        QTest::qWait(1);
                        EXPECT_EQ(statusLineTrouble(line, rig.window.get()), "");
                    }
                }
            }
        }
    }
};

TEST_F(LongStatusEverywhere, InEnglish) { checkEveryScreen(AppLocale::en); }
TEST_F(LongStatusEverywhere, InJapanese) { checkEveryScreen(AppLocale::ja); }

// On a page with less room under its keys than the message needs, the message stands under the
// view, which ends above it: every key can still be scrolled to, and the line goes back under the
// keys there. Once the message has gone, the view takes the whole page again.
TEST_F(LongStatus, OnAPageTooShortForTheMessageTheViewMakesRoomForIt)
{
    SettingsScreenRig rig(ports(), QStringLiteral("zorv-hollin"), QStringLiteral("flip"), QStringLiteral("COM3"),
                          QSize(1200, 720));
    rig.open();
    placeRefusedFile(rig);
    QScrollArea *scroll = rig.host->frame()->scrollArea();
    QScrollBar *vertical = scroll->verticalScrollBar();
    ASSERT_EQ(vertical->maximum(), 0) << "the page fits the window before the message";
    {
        const TimeScaleScope fullTime(1.0);  // a refused file sends nothing
        showRefusal(rig);
        StatusLine *line = statusLineOf(rig);
        ASSERT_TRUE(waitUntil([&] { return vertical->maximum() > 0; })) << "the message needs more room than the page has";
        EXPECT_EQ(statusLineTrouble(line, rig.window.get()), "");
        const QRect view(scroll->viewport()->mapTo(rig.window.get(), QPoint(0, 0)), scroll->viewport()->size());
        EXPECT_GT(shownRect(line).top(), view.bottom()) << "under the view";

        for (QScrollBar *bar : {vertical, scroll->horizontalScrollBar()})
            bar->setValue(bar->maximum());
        QTest::qWait(1);
        ASSERT_TRUE(rig.page()->isAncestorOf(line)) << "back in its place";
        EXPECT_EQ(statusLineTrouble(line, rig.window.get()), "") << "scrolled to the end";
        const int top = line->mapTo(rig.page(), QPoint(0, 0)).y();
        for (const SettingKeyButton *b : rig.page()->findChildren<SettingKeyButton *>()) {
            if (b->isVisibleTo(rig.page())) {
                EXPECT_GT(top, b->mapTo(rig.page(), QPoint(0, b->height() - 1)).y()) << "under " << b->key.toStdString();
            }
        }
    }
    ASSERT_TRUE(waitUntil([&] { return rig.status().isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] { return vertical->maximum() == 0 && scroll->viewport()->height() == scroll->height(); }))
        << "the view is " << scroll->viewport()->height() << " of " << scroll->height();

    // Left while the message stands under the view: the page goes, and its line with it.
    const TimeScaleScope fullTime(1.0);
    showRefusal(rig);
    ASSERT_TRUE(waitUntil([&] { return !rig.page()->isAncestorOf(statusLineOf(rig)); }));
    rig.leaveByBack();
    EXPECT_TRUE(waitUntil([&] { return rig.host.isNull(); }));
}

}  // namespace
