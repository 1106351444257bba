#include "setting_page_fixture.h"

#include "common/widget/baseFrame.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "device/deviceSetting.h"
#include "common/widget/widgetTestSupport.h"

#include <QCoroTask>
#include <QScrollArea>

namespace {

class Closing : public SettingPageFixture {};

// The busy layer lies in the host page's scroll area, below its title bar: during the first load
// what lies under it takes no tap, back leaves, and the load runs on to its end without the screen.
TEST_F(Closing, BackDuringTheFirstLoadLeavesAndTheLoadEndsWithoutTheScreen)
{
    const std::pair<const char *, QByteArray> models[] = {
        {"zorv-varrin", "read100;"},   {"zorv-corvel", "read100;"},   {"zorv-pellin", "read100;"},
        {"zorv-hollin", "channel01;"}, {"zorv-quillet", "channel01;"}, {"zorv-nembra", "channel01;"},
        {"zorv-pellin2", "channel01;"}, {"zorv-quillet2", "channel01;"}, {"zorv-ostrel", "channel01;"},
        {"zorv-kaddo", "channel01;"},
    };
    for (const auto &[device, load] : models) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device);
        rig->firmware->dump.blockSize = 64;
        rig->firmware->dump.blockGapMs = 20;
        rig->firmware->dump.delayMs = 300;
        rig->open(false);
        ASSERT_TRUE(waitUntil([&] { return rig->busy(); }));
        const auto *overlay = rig->window->findChild<OverlayLoading *>();
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->parentWidget(), rig->host->frame()->scrollArea());
        EXPECT_EQ(overlay->mapTo(rig->window.get(), QPoint(0, 0)).y(), BaseFrame::titleBarHeight);

        // A tap goes to what stands on top there.
        const QWidget *hit = rig->tapOver(rig->keyButton("1"));
        EXPECT_TRUE(hit == overlay || overlay->isAncestorOf(hit)) << (hit ? hit->metaObject()->className() : "nothing");
        EXPECT_EQ(rig->stack->top(), rig->host.data());

        rig->leaveByBack();
        EXPECT_TRUE(rig->sent().contains(load));
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
        rig.reset();
        EXPECT_EQ(ports().openPorts(), 0);
    }
}

TEST_F(Closing, AnRp2354PresetLoadEndsWithoutTheScreen)
{
    auto rig = rigFor("zorv-pellin2");
    rig->firmware->setKey(0, 0, 97, 0, 0, 0);
    rig->open();
    rig->click("saveAsButton");
    rig->answerText(QStringLiteral("trip"));
    rig->forget();
    rig->doubleClickFile(0, false);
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

// Leaving by back during a first-generation preset load: every write of the file still reaches the
// device, in the model's number (its keys' planes and the settings the file holds).
TEST_F(Closing, AFirstGenerationPresetLoadEndsWithoutTheScreen)
{
    struct Case {
        const char *device;
        int writes;      // all the load sends
        int ledColors;   // "ledColor;" among them
    };
    const Case cases[] = {
        {"zorv-varrin", 153, 0}, {"zorv-corvel", 85, 0}, {"zorv-pellin", 21, 0},
        {"zorv-hollin", 1 + 4 * 55 + 14 + 6, 3}, {"zorv-quillet", 1 + 4 * 35 + 6, 3}, {"zorv-nembra", 1 + 4 * 20 + 6, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        auto rig = rigFor(c.device);
        rig->firmware->setKey(0, 0, 97, 0, 0);
        rig->open();
        rig->click("saveAsButton");
        rig->answerText(QStringLiteral("trip"));
        rig->pickKey("1", "b");
        rig->forget();
        rig->doubleClickFile(0, false);
        ASSERT_TRUE(waitUntil([&] { return rig->firmware->prepares() == 1 && rig->busy(); }));
        rig->leaveByBack();
        EXPECT_EQ(rig->writes().size(), c.writes);
        EXPECT_EQ(rig->firmware->receivedCount("ledColor;"), c.ledColors);
        EXPECT_EQ(rig->firmware->value(rig->firmware->keyRegister(0, KeySlot::Code, 0)), 97);
        const int last = rig->firmware->keyCount() - 1;
        bool lastWritten = false;
        for (const CellWrite &w : rig->firmware->writes())
            lastWritten |= w.address == rig->firmware->keyRegister(0, KeySlot::OuterModifier, last);
        EXPECT_TRUE(lastWritten);
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
        rig.reset();
        EXPECT_EQ(ports().openPorts(), 0);
    }
}

}  // namespace
