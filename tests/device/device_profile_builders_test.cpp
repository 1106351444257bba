/*
 * Checks that a profile's view and unique-panel builders resolve through process-wide factories,
 * looked up by the name the profile stores. An empty slot reports itself unavailable and builds
 * nullptr. One registered factory serves every profile that names it, and the caller owns the
 * widget returned. TearDown puts the slots back to empty so other tests are not affected.
 */
#include "device/device_registry.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Leaves the process-wide builder registry as it found it.
class BuilderSlots : public ::testing::Test {
protected:
    void TearDown() override
    {
        registerViewFactory("CorvelView", nullptr);
        registerUniquePanelFactory("deviceUniqueOstrel", nullptr);
    }
};

TEST_F(BuilderSlots, AnEmptySlotBuildsNothing)
{
    ParamMap params;
    for (const char *device : {"zorv-corvel", "zorv-kaddo", "zorv-quillet2"}) {
        const DeviceProfile &p = *DeviceRegistry::get(device);
        EXPECT_FALSE(p.buildView.isAvailable()) << device;
        EXPECT_EQ(p.buildView(device, "std", "COM3"), nullptr) << device;
        // Even with an empty parameter map and a callback that does nothing, an empty panel slot
        // builds nothing.
        EXPECT_EQ(p.buildUniquePanel([](const QString &) {}, params), nullptr) << device;
    }
}

TEST_F(BuilderSlots, ARegisteredFactoryFillsEveryProfileThatNamesIt)
{
    registerViewFactory("CorvelView", [](const QString &deviceName, const QString &direction,
                                         const QString &address) {
        return new QLabel(deviceName + "|" + direction + "|" + address);
    });
    std::unique_ptr<QWidget> view(
        DeviceRegistry::get("zorv-corvel")->buildView("zorv-corvel", "flip", "COM7"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(qobject_cast<QLabel *>(view.get())->text(), "zorv-corvel|flip|COM7");
    // The Varrin names VarrinView, not CorvelView, so its view slot stays empty.
    EXPECT_EQ(DeviceRegistry::get("zorv-varrin")->buildView("zorv-varrin", "std", "COM7"), nullptr);

    // The Ostrel and the Kaddo share one panel builder; the panel reads the map it is handed.
    QList<int> seen;
    registerUniquePanelFactory("deviceUniqueOstrel", [&seen](const KeyCallback &onKey, const ParamMap &params) {
        seen.append(params.value("keyboard", -1));
        onKey("Ch1");
        return new QLabel("panel");
    });
    ParamMap params{{"keyboard", 2}};
    QStringList pressed;
    for (const char *device : {"zorv-ostrel", "zorv-kaddo"}) {
        const DeviceProfile &p = *DeviceRegistry::get(device);
        EXPECT_TRUE(p.buildUniquePanel.isAvailable());
        std::unique_ptr<QWidget> panel(
            p.buildUniquePanel([&pressed](const QString &key) { pressed.append(key); }, params));
        EXPECT_NE(panel, nullptr) << device;
    }
    // Each profile passed the same map, so the factory read keyboard 2 twice and fired the key
    // callback once per build.
    EXPECT_EQ(seen, QList<int>({2, 2}));
    EXPECT_EQ(pressed, QStringList({"Ch1", "Ch1"}));
}

}  // namespace
