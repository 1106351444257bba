#include "setting_page_fixture.h"

#include "common/widget/baseFrame.h"
#include "common/widget/dropdownItem.h"
#include "common/widget/statusLine.h"
#include "common/widget/widgetTestSupport.h"
#include "device/deviceSetting.h"
#include "device/settings/key_area.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// At the window's start size, 1200 x 720, every screen in either direction, every mode and tab shows
// its status line without scrolling: under the key area where the page fits, at the foot of the
// window where the key area is too tall, and back under the key area and every key once the user
// has scrolled to the end.
using StartSize = SettingPageFixture;

TEST_F(StartSize, TheStatusLineIsInViewAtTheStartSizeInEveryMode)
{
    const struct {
        const char *device;
        QStringList directions;
        QStringList tabs;  // the tab buttons to show in turn; none for a model without tabs
    } screens[] = {
        {"zorv-varrin", {"std", "flip"}, {}},  {"zorv-corvel", {"std", "flip"}, {}},
        {"zorv-pellin", {"std", "flip"}, {}},  {"zorv-hollin", {"std", "flip"}, {}},
        {"zorv-quillet", {"rh", "lh"}, {}},    {"zorv-nembra", {"rh", "lh"}, {}},
        {"zorv-pellin2", {"std"}, {}},         {"zorv-quillet2", {"std"}, {}},
        {"zorv-ostrel", {"std"}, {"tabKeys", "tabDials"}}, {"zorv-kaddo", {"std"}, {}},
    };
    for (const auto &s : screens) {
        for (const QString &direction : s.directions) {
            SettingsScreenRig rig(ports(), s.device, direction, QStringLiteral("COM%1").arg(++portNumber), QSize(1200, 720));
            rig.open();
            const auto *modes = qobject_cast<DropdownItem *>(rig.shown(QStringLiteral("modeDropdown")));
            for (const QString &mode : modes ? modes->fields().items : QStringList{QString()}) {
                if (!mode.isEmpty())
                    rig.choose(QStringLiteral("modeDropdown"), mode);
                for (const QString &tab : s.tabs.isEmpty() ? QStringList{QString()} : s.tabs) {
                    SCOPED_TRACE(std::string(s.device) + " " + direction.toStdString() + " mode " + mode.toStdString()
                                 + " " + tab.toStdString());
                    if (!tab.isEmpty())
                        rig.click(tab);
                    QScrollArea *scroll = rig.host->frame()->scrollArea();
                    for (QScrollBar *bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()})
                        bar->setValue(0);
                    QTest::qWait(1);
                    const auto *line = rig.host->findChild<StatusLine *>(QStringLiteral("statusLine"));
                    EXPECT_EQ(outOfView(line), "");

                    for (QScrollBar *bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()})
                        bar->setValue(bar->maximum());
                    QTest::qWait(1);
                    EXPECT_EQ(outOfView(line), "") << "scrolled to the end";
                    const int top = line->mapTo(rig.page(), QPoint(0, 0)).y();
                    const QWidget *keys = rig.page()->keyArea();
                    EXPECT_GE(top, keys->mapTo(rig.page(), QPoint(0, keys->height())).y()) << "under the key area";
                    for (const SettingKeyButton *b : rig.page()->findChildren<SettingKeyButton *>()) {
                        if (b->isVisibleTo(rig.page())) {
                            EXPECT_GT(top, b->mapTo(rig.page(), QPoint(0, b->height() - 1)).y())
                                << "under " << b->key.toStdString();
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
