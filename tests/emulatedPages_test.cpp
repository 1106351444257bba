// The pages a model's screen opens, against the firmware the emulated run gives that model: every
// query answered, so each page ends its reads on its first try, as against the device.

#include "support/editorPageFixture.h"
#include "support/emulatedRun.h"

#include "device/device_registry.h"
#include "device/mouseCursorSetting.h"
#include "device/preference.h"
#include "stkAdjust.h"

#include "common/widget/tn.h"

#include <algorithm>
#include <vector>

namespace {

class EmulatedPages : public EditorPageFixture {
public:
    // The model on "COM1" as the emulated run plugs it in.
    void plugIn(const char *name)
    {
        EmulatedDeviceChoice choice;
        choice.name = QLatin1String(name);
        choice.port = QStringLiteral("COM1");
        firmware = plugInEmulatedDevices(ports(), {choice});
        device = ports().device(choice.port);
        screen->params = DeviceRegistry::get(choice.name)->defaultParams;
        screen->params.insert(QStringLiteral("channel"), 0);
    }
    void unplug()
    {
        closeTop();
        letPortStepsEnd();
        firmware.clear();
        ports().removePort(QStringLiteral("COM1"));
    }
    int received(const QByteArray &command) const { return int(device->receivedCommands().count(command)); }

    std::vector<EmulatedFirmware> firmware;
    DeviceEmulator *device = nullptr;
};

// The models whose screens open the stick page: a stick at rest is measured in ten passes of two
// answered readings, and the long format's range status is read when the page opens.
TEST_F(EmulatedPages, TheStickPageMeasuresTheStickAtRestOnEveryModelWithAStick)
{
    const std::pair<const char *, QList<QByteArray>> models[] = {
        {"zorv-varrin", {"902120;", "903120;"}},   {"zorv-corvel", {"902120;", "903120;"}},
        {"zorv-hollin", {"00010120;", "00020120;"}}, {"zorv-ostrel", {"00010120;", "00020120;"}},
        {"zorv-kaddo", {"00010120;", "00020120;"}},
    };
    for (const auto &[name, neutral] : models) {
        SCOPED_TRACE(name);
        plugIn(name);
        QPointer<StickAdjust> page = open(new StickAdjust(QStringLiteral("COM1"), QLatin1String(name), screenParams()));
        const bool isLong = DeviceRegistry::get(QLatin1String(name))->stkFormat == QStringLiteral("long");
        if (isLong) {
            ASSERT_TRUE(waitUntil([&] {
                return part<TN>(page, QStringLiteral("rangeStatus"))->text() == QStringLiteral("Status: Not calibrated");
            }));
        }
        click(page, QStringLiteral("calibrationButton"));
        ASSERT_TRUE(waitUntil([&] { return page->statusText() == QStringLiteral("Neutral Calibration has been done."); }));
        EXPECT_EQ(received("xSTK;"), 10) << "each reading answered at its first query";
        EXPECT_EQ(received("ySTK;"), 10);
        for (const QByteArray &write : neutral)
            EXPECT_EQ(received(write), 1) << write.constData();
        unplug();
    }
}

// The models whose screens open the timing page: every slot the model lists answered once, so the
// overlay goes without the pause of a missing value and the page reports no failure.
TEST_F(EmulatedPages, TheTimingPageReadsEverySlotOnceOnEveryModelThatOpensIt)
{
    for (const char *name : {"zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo", "zorv-hollin", "zorv-quillet",
                             "zorv-nembra"}) {
        SCOPED_TRACE(name);
        plugIn(name);
        QPointer<Preference> page = open(new Preference(QStringLiteral("COM1"), screenParams(), QLatin1String(name)));
        ASSERT_TRUE(waitUntil([&] { return page && !page->state().loading; }));
        QList<QByteArray> queries;
        for (const auto &[setting, slot] : DeviceRegistry::get(QLatin1String(name))->preferenceSlots) {
            queries.append("valCheck" + QByteArray::number(slot) + ';');
            EXPECT_EQ(screen->params.value(setting), device->registers.value(slot)) << setting.toStdString();
        }
        // Each slot in turn (asked again only when a loaded machine missed its answer) and no
        // repair of a value out of range; every value read, so no failure and no pause for one.
        QList<QByteArray> asked = device->receivedCommands();
        asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
        EXPECT_EQ(asked, queries);
        EXPECT_EQ(page->statusText(), QString());
        unplug();
    }
}

// The models whose screens open the mouse page: a change goes into the channel's parameter block of
// the device's store, which the next channel dump reads back.
TEST_F(EmulatedPages, TheMousePageWritesIntoTheDevicesStoreOnEveryModelThatOpensIt)
{
    for (const char *name : {"zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo", "zorv-hollin", "zorv-quillet",
                             "zorv-nembra"}) {
        SCOPED_TRACE(name);
        plugIn(name);
        const int before = screen->params.value(QStringLiteral("wheelVel"));
        QPointer<MouseCursorSetting> page =
            open(new MouseCursorSetting(QStringLiteral("COM1"), screenParams(), QLatin1String(name)));
        stepUp(part<SliderDebounce>(page, QStringLiteral("wheelVel")));
        ASSERT_TRUE(waitUntil([&] { return received("complete;") == 1; }));
        const QList<QByteArray> commands = device->receivedCommands();
        ASSERT_EQ(commands.size(), 2);
        const QByteArray write = commands.front().chopped(1);  // "0", three register digits, the value
        EXPECT_EQ(write.mid(4).toInt(), before + 1);
        EXPECT_EQ(device->registers.value(write.mid(1, 3).toInt()), before + 1);
        if (firmware.front().firstGeneration) {
            EXPECT_EQ(firmware.front().firstGeneration->strayWrites(), QList<QByteArray>{}) << "in the model's plan";
        }
        EXPECT_EQ(screen->params.value(QStringLiteral("wheelVel")), before + 1);
        unplug();
    }
}

}  // namespace
