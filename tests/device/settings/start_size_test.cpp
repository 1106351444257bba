#include "setting_page_fixture.h"

#include "common/widget/baseFrame.h"
#include "common/widget/statusLine.h"
#include "common/widget/widgetTestSupport.h"
#include "device/deviceSetting.h"
#include "device/settings/key_area.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// At the window's start size, 1200 x 720, every screen in every mode and tab shows its status line
// without scrolling: under the key area where the page fits, at the foot of the window where the
// key area is too tall, and back under the key area once the user has scrolled to the end.
using StartSize = SettingPageFixture;

TEST_F(StartSize, TheStatusLineIsInViewAtTheStartSizeInEveryMode)
{
    const struct {
        const char *device;
        QStringList tabs;  // the tab buttons to show in turn; none for a model without tabs
    } screens[] = {
        {"zorv-pellin2", {}},
        {"zorv-quillet2", {}},
        {"zorv-ostrel", {"tabKeys", "tabDials"}},
        {"zorv-kaddo", {}},
    };
    for (const auto &s : screens) {
        const DeviceProfile &profile = *DeviceRegistry::get(s.device);
        const qsizetype modes = std::max<qsizetype>(1, profile.modeLabels.size());
        for (int mode = 0; mode < modes; ++mode) {
            for (const QString &tab : s.tabs.isEmpty() ? QStringList{QString()} : s.tabs) {
                SCOPED_TRACE(std::string(s.device) + " mode " + std::to_string(mode) + " " + tab.toStdString());
                SettingsScreenRig rig(ports(), s.device, QStringLiteral("std"), QStringLiteral("COM%1").arg(++portNumber),
                                      QSize(1200, 720));
                if (!profile.modeLabels.isEmpty())
                    rig.firmware->registers.insert(paramWrite(s.device, 0, "mode", 0).left(4).toInt(), mode);
                rig.open();
                if (!tab.isEmpty())
                    rig.click(tab);
                QTest::qWait(1);
                const auto *line = rig.page()->findChild<StatusLine *>(QStringLiteral("statusLine"));
                EXPECT_EQ(outOfView(line), "");

                QScrollArea *scroll = rig.host->frame()->scrollArea();
                for (QScrollBar *bar : {scroll->verticalScrollBar(), scroll->horizontalScrollBar()})
                    bar->setValue(bar->maximum());
                QTest::qWait(1);
                EXPECT_EQ(outOfView(line), "") << "scrolled to the end";
                const QWidget *keys = rig.page()->keyArea();
                EXPECT_GE(line->mapTo(rig.page(), QPoint(0, 0)).y(), keys->mapTo(rig.page(), QPoint(0, keys->height())).y())
                    << "under the key area";
            }
        }
    }
}

}  // namespace
