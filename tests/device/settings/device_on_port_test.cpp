// A screen's values and layout belong to the device it read. Device A written to azerty, device B
// (qwerty) plugged in on A's port under the open screen: a key picked is refused with its reason in
// English and Japanese, nothing reaches either device, Save is refused; after B's read the key goes
// out in B's codes, and what is kept of A for its next screen is as A left it, B's values kept
// under B's number. Driven as a user would against the emulated firmware of a three-digit, a
// four-digit and an RP2354 model.
#include "read_rig.h"
#include "support/keyLabels.h"
#include "support/languageScope.h"
#include "support/waitUntil.h"

#include "common/func/pageLogic.h"
#include "common/widget/navigationStack.h"
#include "device/core/preset_load_report.h"
#include "device/mouseCursorSetting.h"
#include "device/preference.h"
#include "stkAdjust.h"
#include "device/settings/core/shown_values.h"
#include "i18n/layoutTexts.h"

// A namespace of its own: the test files of a folder are compiled together.
namespace deviceOnPort {

const char *const models[] = {"zorv-varrin", "zorv-hollin", "zorv-kaddo"};

constexpr int qwerty = 0;
constexpr int keyA = 97;
const QString pickedKey = QStringLiteral("L-Alt + z");

int codeOf(const QString &model, int layout, const QString &name)
{
    const KeySet set = modelDescription(model)->keySet;
    const qsizetype at = keyNamesForLayout(set, layout)->indexOf(name);
    return at >= 0 ? keyCodesOf(set).value(at, -1) : -1;
}

class DeviceOnPort : public ReadRigFixture {};

TEST_F(DeviceOnPort, AnotherDevicePluggedInUnderTheScreenGetsNothingUntilItIsRead)
{
    int n = 0;
    for (const char *m : models) {
        const QString model = QString::fromLatin1(m);
        const ModelDescription &d = *modelDescription(model);
        const QString first = firstKey(model);
        SCOPED_TRACE(m);
        resetFirstGenerationMaps();
        const int port = 40 + 2 * n++;
        ReadRig a = readDevice(model, port, QStringLiteral("A-1"), keyA, 1);
        a.rig->choose(QStringLiteral("keyboardDropdown"), QStringLiteral("azerty"));
        ASSERT_EQ(a.rig->lastStatus(), text().keyUpdated);
        ASSERT_EQ(a.rig->dropdownValue(QStringLiteral("keyboardDropdown")), QStringLiteral("azerty"));
        const std::shared_ptr<ShownValues> keptA = shownValuesOf(d, a.rig->portName, QStringLiteral("A-1"));
        const std::optional<ShownValues> keptBefore = keptA ? std::optional(*keptA) : std::nullopt;

        // Device B, qwerty, "b" on its first key, takes A's port.
        const QString away = QStringLiteral("COM%1").arg(port + 1);
        DeviceEmulator &b = addModelDevice(ports(), model, away);
        auto firmwareB = std::make_unique<ModelFirmware>(b, model);
        b.name = model;
        b.info().usbSerial = QStringLiteral("B-2");
        (*firmwareB)->setKey(0, 0, keyA + 1, 0, 0);
        ports().swapPorts(a.rig->portName, away);
        b.clearReceived();
        a.rig->forget();

        for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
            const LanguageScope language(locale);
            a.rig->pickKey(first, pickedKey);
            EXPECT_EQ(a.rig->stepStatus(), layoutTexts(locale).anotherDevice);
        }
        EXPECT_EQ(b.receivedCommands(), QList<QByteArray>());
        EXPECT_EQ(a.rig->sent(), QList<QByteArray>());
        a.rig->click(QStringLiteral("saveAsButton"));
        EXPECT_EQ(a.rig->stepStatus(), presetUnreadSaveText());
        EXPECT_EQ(a.rig->dropdownValue(QStringLiteral("keyboardDropdown")), std::nullopt);

        a.rig->choose(QStringLiteral("channelDropdown"), d.unitLabels.first());
        ASSERT_EQ(a.rig->lastStatus(), text().keyUpdated);
        EXPECT_EQ(a.rig->dropdownValue(QStringLiteral("keyboardDropdown")), QStringLiteral("qwerty"));
        EXPECT_EQ(shownKey(a, model), first + " : b");
        a.rig->pickKey(first, pickedKey);
        const ChannelProtocolFirmware &fw = **firmwareB;
        EXPECT_EQ(fw.value(fw.keyRegister(0, KeySlot::Code, 0)), codeOf(model, qwerty, QStringLiteral("z")));
        EXPECT_EQ(fw.value(fw.keyRegister(0, KeySlot::InnerModifier, 0)), codeOf(model, qwerty, QStringLiteral("L-Alt")));
        EXPECT_EQ(a.rig->page()->state().keys.value(first), pickedKey);

        if (keptA) {
            EXPECT_EQ(keptA->keys, keptBefore->keys);
            EXPECT_EQ(keptA->params, keptBefore->params);
            EXPECT_EQ(keptA->layout.index, 2);
            EXPECT_TRUE(keptA->layout.known);
            EXPECT_EQ(shownValuesOf(d, a.rig->portName, QStringLiteral("B-2"))->keys.value(first), pickedKey);
        }
        a = {};  // the screen's steps end while B's firmware still answers
    }
}

// B takes A's port after the first register of a key has gone out: the rest of the key is not sent,
// and the message names that reason rather than a failed write.
TEST_F(DeviceOnPort, AnotherDeviceTakingThePortDuringAWriteIsTheReasonGiven)
{
    const QString model = QStringLiteral("zorv-hollin");
    resetFirstGenerationMaps();
    ReadRig a = readDevice(model, 80, QStringLiteral("A-1"), keyA, 1);
    DeviceEmulator &b = addModelDevice(ports(), model, QStringLiteral("COM81"));
    auto firmwareB = std::make_unique<ModelFirmware>(b, model);
    b.name = model;
    b.info().usbSerial = QStringLiteral("B-2");
    a.rig->forget();
    bool swapped = false;
    QObject::connect(&a.rig->device, &DeviceEmulator::commandReceived, &a.rig->device, [&](const QByteArray &) {
        if (!std::exchange(swapped, true))
            ports().swapPorts(a.rig->portName, QStringLiteral("COM81"));
    });
    b.clearReceived();
    for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        const LanguageScope language(locale);
        swapped = false;
        a.rig->pickKey(firstKey(model), pickedKey);
        EXPECT_EQ(a.rig->stepStatus(), layoutTexts(locale).anotherDevice);
        ports().swapPorts(a.rig->portName, QStringLiteral("COM81"));  // A back on its port for the next round
        a.rig->choose(QStringLiteral("channelDropdown"), modelDescription(model)->unitLabels.first());
        ASSERT_EQ(a.rig->lastStatus(), text().keyUpdated);
    }
    EXPECT_EQ(b.receivedCommands(), QList<QByteArray>());
    a = {};
}

// The pages the screen opens (timing, mouse, stick) hold the screen's map: with B on A's port their
// operations send B nothing, say why, and leave the screen's map, and what is kept of A, as they were.
TEST_F(DeviceOnPort, ThePagesTheScreenOpensSendNothingToAnotherDevice)
{
    int n = 0;
    for (const char *m : {"zorv-hollin", "zorv-kaddo"}) {
        const QString model = QString::fromLatin1(m);
        const ModelDescription &d = *modelDescription(model);
        SCOPED_TRACE(m);
        resetFirstGenerationMaps();
        const int port = 60 + 2 * n++;
        ReadRig a = readDevice(model, port, QStringLiteral("A-1"), keyA, 1);
        const ParamMap shownBefore = a.rig->page()->state().params;
        const std::shared_ptr<ShownValues> keptA = shownValuesOf(d, a.rig->portName, QStringLiteral("A-1"));
        const std::optional<ShownValues> keptBefore = keptA ? std::optional(*keptA) : std::nullopt;

        const QString away = QStringLiteral("COM%1").arg(port + 1);
        DeviceEmulator &b = addModelDevice(ports(), model, away);
        auto firmwareB = std::make_unique<ModelFirmware>(b, model);
        b.name = model;
        b.info().usbSerial = QStringLiteral("B-2");
        ports().swapPorts(a.rig->portName, away);
        b.clearReceived();

        const auto closePage = [&] {
            a.rig->stack->pop(a.rig->stack->top());
            a.rig->settle();
        };
        // What a page's step said, told as it says it: the line may clear before the step is over.
        QStringList said;
        const auto listen = [&said](PageLogic &logic) {
            QObject::connect(&logic, &PageLogic::statusMessage, &logic, [&said](const QString &text, int) { said.append(text); });
        };
        const QStringList refused{layoutTexts().anotherDevice};

        a.rig->click(QStringLiteral("otherSettingButton"));
        auto *preference = qobject_cast<Preference *>(a.rig->stack->top());
        ASSERT_NE(preference, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !preference->state().loading; }));
        EXPECT_EQ(preference->statusText(), layoutTexts().anotherDevice);  // the opening read's, shown at once
        listen(preference->state());
        said.clear();
        QCoro::waitFor(preference->state().writeSetting(QStringLiteral("tapHoldThreshold"), 25));
        EXPECT_EQ(said, refused);
        closePage();

        a.rig->click(QStringLiteral("mouseSettingButton"));
        auto *mouse = qobject_cast<MouseCursorSetting *>(a.rig->stack->top());
        ASSERT_NE(mouse, nullptr);
        listen(mouse->state());
        said.clear();
        QCoro::waitFor(mouse->state().writeParameter(QStringLiteral("mouseVel"), 7));
        EXPECT_EQ(said, refused);
        closePage();

        a.rig->click(QStringLiteral("stickAdjustmentButton"));
        auto *stick = qobject_cast<StickAdjust *>(a.rig->stack->top());
        ASSERT_NE(stick, nullptr);
        listen(stick->state());
        for (auto operation : {&StickAdjustLogic::neutralAdjust, &StickAdjustLogic::defaultSet}) {
            said.clear();
            QCoro::waitFor((stick->state().*operation)());
            EXPECT_EQ(said, refused);
            EXPECT_FALSE(stick->state().loading);
        }
        closePage();

        EXPECT_EQ(b.receivedCommands(), QList<QByteArray>());
        EXPECT_EQ(a.rig->page()->state().params, shownBefore);
        if (keptA) {
            EXPECT_EQ(keptA->params, keptBefore->params);
            EXPECT_EQ(keptA->keys, keptBefore->keys);
        }
        a = {};
    }
}

}  // namespace deviceOnPort
