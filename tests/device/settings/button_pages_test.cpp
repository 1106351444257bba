// The pages the page's buttons open, stated once over the ten models.
#include "setting_page_fixture.h"

#include "common/widget/navigationStack.h"
#include "device/deviceSetting.h"
#include "device/mouseCursorSetting.h"
#include "device/preference.h"
#include "firmUpdate.h"
#include "stkAdjust.h"

namespace {

class ButtonPages : public SettingPageFixture {};

// Each button opens its page on top of the screen, not waited for, with the screen's port, the
// model's name and the screen's own parameter map; the screen reloads nothing when it closes.
TEST_F(ButtonPages, OpenWithTheScreensPortNameAndValues)
{
    // Each model paired with the buttons that must open a device page; an empty list, as for
    // zorv-pellin, leaves only the firmware button to check.
    const std::pair<const char *, QStringList> cases[] = {
        {"zorv-varrin", {"stickAdjustmentButton"}},
        {"zorv-corvel", {"stickAdjustmentButton"}},
        {"zorv-pellin", {}},
        {"zorv-hollin", {"mouseSettingButton", "otherSettingButton", "stickAdjustmentButton"}},
        {"zorv-quillet", {"mouseSettingButton", "otherSettingButton"}},
        {"zorv-nembra", {"mouseSettingButton", "otherSettingButton"}},
        {"zorv-pellin2", {"mouseSettingButton", "otherSettingButton"}},
        {"zorv-quillet2", {"mouseSettingButton", "otherSettingButton"}},
        {"zorv-ostrel", {"stickAdjustmentButton", "mouseSettingButton", "otherSettingButton"}},
        {"zorv-kaddo", {"stickAdjustmentButton", "mouseSettingButton", "otherSettingButton"}},
    };
    // Maps the widget on top of the stack to its page logic for the three page types; any other
    // widget yields null, which the assertion below turns into a failure for that button.
    const auto deviceLogic = [](QWidget *page) -> const DevicePageLogic * {
        if (auto *p = qobject_cast<StickAdjust *>(page))
            return &p->state();
        if (auto *p = qobject_cast<MouseCursorSetting *>(page))
            return &p->state();
        if (auto *p = qobject_cast<Preference *>(page))
            return &p->state();
        return nullptr;
    };
    for (const auto &[device, buttons] : cases) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device, directionsOf(device).first());
        rig->open();
        // Clears what was sent during the first load, so the check at the end only sees commands
        // caused by the buttons and the closing pages.
        rig->forget();
        const QString port = rig->page()->address;
        // Kept as a pointer so the later comparison checks identity: the opened page must hold the
        // screen's own map, not a copy of it.
        const ParamMap *params = &rig->page()->logic().params();
        for (const QString &button : buttons) {
            SCOPED_TRACE(button.toStdString());
            rig->click(button);
            const DevicePageLogic *opened = deviceLogic(rig->stack->top());
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->address, port);
            EXPECT_EQ(opened->deviceName, device);
            EXPECT_EQ(opened->params.get(), params);
            rig->stack->pop(rig->stack->top());
            // Lets any work queued by the closing page run before checking that the host screen is
            // back on top.
            rig->settle();
            EXPECT_EQ(rig->stack->top(), rig->host.data());
        }
        // The firmware page carries no DevicePageLogic, so it is checked on its own, without the
        // parameter map.
        rig->click("firmwareUpdateButton");
        const auto *firmware = qobject_cast<FirmUpdate *>(rig->stack->top());
        ASSERT_NE(firmware, nullptr);
        EXPECT_EQ(firmware->address, port);
        EXPECT_EQ(firmware->deviceName, device);
        rig->stack->pop(rig->stack->top());
        rig->settle();
        EXPECT_EQ(rig->stack->top(), rig->host.data());
        // A "channel", "read" or "curCh;" command here would mean that closing a page made the
        // screen reload the device.
        for (const QByteArray &command : rig->sent())
            EXPECT_FALSE(command.startsWith("channel") || command.startsWith("read") || command == "curCh;")
                << command.toStdString();
    }
}

}  // namespace
