/*
 * Checks what happens when the settings screen is left by its back button while a device load is
 * still running. The busy overlay sits in the host frame's scroll area, just below the title bar,
 * and takes the taps meant for the keys under it. Leaving mid-dump or mid-upload still lets the
 * device's work end, with every port closed afterwards.
 */
#include "setting_page_fixture.h"

#include "common/widget/baseFrame.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "device/deviceSetting.h"
#include "common/widget/widgetTestSupport.h"

#include <QCoroTask>
#include <QScrollArea>

namespace {

class Rp2354Closing : public SettingPageFixture {};

TEST_F(Rp2354Closing, TheBusyLayerLeavesTheBackButtonFreeAndTheLoadEndsWithoutTheScreen)
{
    auto rig = rigFor("zorv-ostrel");
    // Small blocks with gaps between them slow the dump enough for the busy state to be seen
    // before it ends.
    rig->firmware->dump.blockSize = 64;
    rig->firmware->dump.blockGapMs = 20;
    rig->open(false);
    ASSERT_TRUE(waitUntil([&] { return rig->busy(); }));
    const auto *overlay = rig->window->findChild<OverlayLoading *>();
    EXPECT_EQ(overlay->parentWidget(), rig->host->frame()->scrollArea());
    // The overlay's top edge lies at the title bar's height, so the title bar and its back button
    // stay uncovered.
    EXPECT_EQ(overlay->mapTo(rig->window.get(), QPoint(0, 0)).y(), BaseFrame::titleBarHeight);

    // What lies under the layer takes no tap meanwhile: a tap goes to what stands on top there.
    const QWidget *hit = rig->tapOver(rig->keyButton("1"));
    EXPECT_TRUE(hit == overlay || overlay->isAncestorOf(hit)) << (hit ? hit->metaObject()->className() : "nothing");
    EXPECT_EQ(rig->stack->top(), rig->host.data());

    rig->leaveByBack();
    // The dump request still went out, and the port was closed after leaving.
    EXPECT_TRUE(rig->sent().contains("channel01;"));
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(Rp2354Closing, ClosingMidUploadLetsThePresetLoadEnd)
{
    auto rig = rigFor("zorv-pellin2");
    rig->firmware->setKey(0, 0, 97, 0, 0, 0);
    rig->open();
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("trip"));
    rig->forget();
    rig->doubleClickFile(0, false);
    // Waits for the first "FS:" command, so the back button is pressed while the preset upload is
    // under way.
    ASSERT_TRUE(waitUntil([&] {
        for (const QByteArray &command : rig->sent())
            if (command.startsWith("FS:"))
                return true;
        return false;
    }));
    ASSERT_TRUE(rig->busy());
    rig->leaveByBack();
    EXPECT_EQ(rig->firmware.rp2354().presetsApplied(), 1);  // the device got the whole preset
    EXPECT_EQ(rig->sent().last(), "channel01;");    // and was read back, with no one to show it
    EXPECT_EQ(ports().openPorts(), 0);
}

}  // namespace
