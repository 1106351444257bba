// A screen's session belongs to the device it read, told by the port's USB serial number, on every
// family: another device found on the port (another number, or a device without one) refuses every
// write with its reason and sends nothing, leaves no layout known and keeps nothing more as the read
// device's values; the next whole read is that device's, and its values are kept under its own
// number. A device simply gone takes writes that fail as before, and comes back as itself.
#include "settings_logic_fixture.h"

#include "common/const/keyCodeTables.h"
#include "device/models/model_catalogue.h"
#include "device/settings/core/shown_values.h"
#include "i18n/layoutTexts.h"

namespace {

using QBL = QList<QByteArray>;

const char *const models[] = {"zorv-varrin", "zorv-hollin", "zorv-kaddo"};

constexpr int azerty = 2;
constexpr int keyA = 97;

class SessionDevice : public SettingsLogicFixture {
protected:
    static const ModelDescription &described(const char *model) { return *modelDescription(QString::fromLatin1(model)); }
    static std::shared_ptr<ShownValues> keptFor(const char *model, const QString &port, const QString &usbSerial)
    {
        return shownValuesOf(described(model), port, usbSerial);
    }
    static void load(SettingsLogicRig &rig, const char *model)
    {
        rig.run(rig.logic->changeChannel("channel", described(model).unitLabels.first()));
    }
};

// Device A read in azerty, then device B (qwerty) in its place under the open screen: every write
// refused and nothing sent, A's kept values as A left them; B read whole, its values kept under its
// number and its keys written in its own codes.
TEST_F(SessionDevice, AnotherDeviceOnThePortTakesNoWriteUntilItIsRead)
{
    struct Other {
        const char *what;
        const char *usbSerial;  // B's; "" for a device without one
    };
    const Other others[] = {{"another serial number", "B-2"}, {"no serial number", ""}};
    int n = 0;
    for (const char *model : models) {
        for (const Other &other : others) {
            SCOPED_TRACE(std::string(model) + ", " + other.what);
            resetFirstGenerationMaps();
            const ModelDescription &d = described(model);
            const QString port = QStringLiteral("COM%1").arg(++n), away = QStringLiteral("COM%1").arg(++n);
            auto a = std::make_unique<SettingsLogicRig>(ports(), QString::fromLatin1(model), port);
            a->device.info().usbSerial = QStringLiteral("A-1");
            a->firmware->setKey(0, 0, keyA, 0, 0);
            a->open();
            a->run(a->logic->keyboardUpdate("keyboard", "azerty"));
            ASSERT_TRUE(a->state().channelRead);
            ASSERT_EQ(a->state().params.value("keyboard"), azerty);
            const std::shared_ptr<ShownValues> keptA = keptFor(model, port, QStringLiteral("A-1"));
            const std::optional<ShownValues> keptBefore = keptA ? std::optional(*keptA) : std::nullopt;

            SettingsLogicRig b(ports(), QString::fromLatin1(model), away);
            b.device.info().usbSerial = QString::fromLatin1(other.usbSerial);
            b.firmware->setKey(0, 0, keyA + 1, 0, 0);
            ports().swapPorts(port, away);  // B now on the screen's port
            a->forget();
            b.forget();

            const QString first = d.profile.keyNames.first();
            a->run(a->logic->updateKey(first, "L-Alt + z", true));
            a->run(a->logic->changeMode("mode", d.labelsOf(QStringLiteral("mode")).value(1)));
            a->run(a->logic->ledColorUpdate("ledR", 10.0));
            a->run(a->logic->keyboardUpdate("keyboard", "qwertz"));
            a->questionAnswers.push_back(true);
            a->run(a->logic->allKeyClear());
            EXPECT_EQ(b.sent(), QBL());
            EXPECT_EQ(a->sent(), QBL());
            EXPECT_FALSE(a->statuses.isEmpty());
            EXPECT_EQ(a->statuses.count(layoutTexts().anotherDevice), a->statuses.size()) << a->statuses.join(" | ").toStdString();
            EXPECT_FALSE(a->state().channelRead);
            EXPECT_FALSE(a->state().layout.known);
            EXPECT_EQ(a->logic->deviceKeyNames().unknown, DeviceKeyNames::Unknown::AnotherDevice);

            load(*a, model);
            ASSERT_TRUE(a->state().channelRead);
            EXPECT_TRUE(a->state().layout.known);
            EXPECT_EQ(a->state().params.value("keyboard"), 0);
            EXPECT_EQ(a->state().keys.value(first), QStringLiteral("b"));
            a->run(a->logic->updateKey(first, "L-Alt + z", true));
            const KeySet set = d.keySet;
            const auto codeOf = [&](const QString &name) {
                return keyCodesOf(set).value(keyNamesForLayout(set, 0)->indexOf(name));
            };
            ChannelProtocolFirmware &fw = *b.firmware;
            EXPECT_EQ(fw.value(fw.keyRegister(0, KeySlot::Code, 0)), codeOf("z"));
            EXPECT_EQ(fw.value(fw.keyRegister(0, KeySlot::InnerModifier, 0)), codeOf("L-Alt"));
            EXPECT_EQ(a->logic->deviceKeyNames().unknown, DeviceKeyNames::Unknown::No);

            if (keptA) {
                EXPECT_EQ(keptA->keys, keptBefore->keys);
                EXPECT_EQ(keptA->params, keptBefore->params);
                EXPECT_EQ(keptA->layout.index, azerty);
                EXPECT_TRUE(keptA->layout.known);
                const std::shared_ptr<ShownValues> keptB = keptFor(model, port, QString::fromLatin1(other.usbSerial));
                EXPECT_EQ(keptB->keys.value(first), QStringLiteral("L-Alt + z"));
                EXPECT_EQ(keptB->layout.index, 0);
            }
            a.reset();
            letPortStepsEnd();
        }
    }
}

// A device unplugged under the open screen is no other device: a write to the empty port fails as
// any write to a missing device does, and plugged back in, it takes writes again without a read.
TEST_F(SessionDevice, TheSameDeviceBackTakesWritesAsBefore)
{
    for (const char *model : models) {
        SCOPED_TRACE(model);
        auto rig = opened(model);
        const QString first = described(model).profile.keyNames.first();
        rig->device.unplug();
        rig->forget();
        rig->run(rig->logic->updateKey(first, "b", true));
        EXPECT_TRUE(rig->statuses.contains(text().writeError));
        EXPECT_FALSE(rig->statuses.contains(layoutTexts().anotherDevice));
        rig->device.plugIn();
        rig->forget();
        rig->run(rig->logic->updateKey(first, "c", true));
        EXPECT_FALSE(rig->writes().isEmpty());
        EXPECT_EQ(rig->state().keys.value(first), QStringLiteral("c"));
        rig.reset();
        letPortStepsEnd();
        ports().removePort(QStringLiteral("COM7"));
    }
}

}  // namespace
