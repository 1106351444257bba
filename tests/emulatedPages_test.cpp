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
#include <string>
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

std::string nameOf(const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param).substr(5); }

// The models whose screens open the stick page: a stick at rest is measured in ten passes of two
// answered readings, and the long format's range status is read when the page opens.
class EmulatedStickPage : public EmulatedPages, public ::testing::WithParamInterface<const char *> {};

TEST_P(EmulatedStickPage, MeasuresTheStickAtRest)
{
    const QString name = QLatin1String(GetParam());
    plugIn(GetParam());
    QPointer<StickAdjust> page = open(new StickAdjust(QStringLiteral("COM1"), name, screenParams()));
    const bool isLong = DeviceRegistry::get(name)->stkFormat == QStringLiteral("long");
    if (isLong) {
        ASSERT_TRUE(waitUntil([&] {
            return part<TN>(page, QStringLiteral("rangeStatus"))->text() == QStringLiteral("Status: Not calibrated");
        }));
    }
    click(page, QStringLiteral("calibrationButton"));
    ASSERT_TRUE(waitUntil([&] { return !page->statusText().isEmpty(); }));
    EXPECT_EQ(page->statusText(), QStringLiteral("Neutral Calibration has been done."));
    EXPECT_EQ(received("xSTK;"), 10) << "every reading answered";
    EXPECT_EQ(received("ySTK;"), 10);
    const QList<QByteArray> neutral = isLong ? QList<QByteArray>{"00010120;", "00020120;"} : QList<QByteArray>{"902120;", "903120;"};
    for (const QByteArray &write : neutral)
        EXPECT_EQ(received(write), 1) << write.constData();
    unplug();
}

INSTANTIATE_TEST_SUITE_P(Models, EmulatedStickPage,
                         ::testing::Values("zorv-varrin", "zorv-corvel", "zorv-hollin", "zorv-ostrel", "zorv-kaddo"), nameOf);

// The models whose screens open the timing or the mouse page.
class EmulatedSettingPages : public EmulatedPages, public ::testing::WithParamInterface<const char *> {};

// Every slot the model lists answered, so the overlay goes without the pause of a missing value and
// the page reports no failure.
TEST_P(EmulatedSettingPages, TheTimingPageReadsEverySlot)
{
    const QString name = QLatin1String(GetParam());
    plugIn(GetParam());
    QPointer<Preference> page = open(new Preference(QStringLiteral("COM1"), screenParams(), name));
    ASSERT_TRUE(waitUntil([&] { return page && !page->state().loading; }));
    QList<QByteArray> queries;
    for (const auto &[setting, slot] : DeviceRegistry::get(name)->preferenceSlots) {
        queries.append("valCheck" + QByteArray::number(slot) + ';');
        EXPECT_EQ(screen->params.value(setting), device->registers.value(slot)) << setting.toStdString();
    }
    // Each slot in turn (asked again only when a loaded machine missed its answer) and no repair of
    // a value out of range.
    QList<QByteArray> asked = device->receivedCommands();
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    EXPECT_EQ(asked, queries);
    EXPECT_EQ(page->statusText(), QString());
    unplug();
}

// A change goes into the channel's parameter block of the device's store, which the next channel
// dump reads back.
TEST_P(EmulatedSettingPages, TheMousePageWritesIntoTheDevicesStore)
{
    const QString name = QLatin1String(GetParam());
    plugIn(GetParam());
    const int before = screen->params.value(QStringLiteral("wheelVel"));
    QPointer<MouseCursorSetting> page = open(new MouseCursorSetting(QStringLiteral("COM1"), screenParams(), name));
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

INSTANTIATE_TEST_SUITE_P(Models, EmulatedSettingPages,
                         ::testing::Values("zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo", "zorv-hollin",
                                           "zorv-quillet", "zorv-nembra"),
                         nameOf);

}  // namespace
