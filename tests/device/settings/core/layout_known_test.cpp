// Whether the logic knows the keyboard layout the device holds, on every model: a load in which the
// device named a layout of the model takes it whatever became of the dump; a load that asked and
// heard none named, and a layout write that reports failure, leave none known until a read comes
// whole. What is known is kept with the device's values for its next screen.
#include "settings_logic_fixture.h"

#include "common/const/keyCodeTables.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"
#include "device/settings/core/shown_values.h"
#include "i18n/layoutTexts.h"

namespace {

using QBL = QList<QByteArray>;

constexpr int qwerty = 0;
constexpr int azerty = 2;
constexpr int keyA = 97;  // "a" in qwerty, "q" in azerty

class LayoutKnown : public SettingsLogicFixture {
protected:
    static const ModelDescription &described(const char *model) { return *modelDescription(QString::fromLatin1(model)); }
    static int keyboardRegister(const char *model) { return described(model).write(QStringLiteral("keyboard"))->reg; }
    static QString nameOf(const char *model, int layout, int code)
    {
        const KeySet set = described(model).keySet;
        return keyNamesForLayout(set, layout)->value(keyCodesOf(set).indexOf(code));
    }
    // What the device on the rig's port keeps for its next screen; null for a model that keeps none.
    static std::shared_ptr<ShownValues> kept(const SettingsLogicRig &rig, const char *model)
    {
        return shownValuesOf(described(model), rig.state().address, rig.device.info().usbSerial);
    }
    // The logic knows the layout (or not), and so does what the device keeps for its next screen;
    // with nextScreen, a new screen of the device starts knowing it (or not).
    void expectKnown(SettingsLogicRig &rig, const char *model, bool known, int layout, bool nextScreen = false)
    {
        EXPECT_EQ(rig.state().layout.known, known);
        // What a macro's steps are turned into codes under.
        const DeviceKeyNames names = rig.logic->deviceKeyNames();
        EXPECT_EQ(names.unknown, known ? DeviceKeyNames::Unknown::No : DeviceKeyNames::Unknown::LayoutNotSaid);
        if (known) {
            EXPECT_EQ(names.names, rig.state().keyList);
            EXPECT_EQ(rig.state().keyList, *keyNamesForLayout(described(model).keySet, layout));
            EXPECT_EQ(rig.state().params.value("keyboard"), layout);
        }
        if (const std::shared_ptr<ShownValues> values = kept(rig, model)) {
            EXPECT_EQ(values->layout.known, known);
            if (known) {
                EXPECT_EQ(values->layout.index, layout);
            }
            if (!nextScreen)
                return;
            SettingsLogic next(described(model), QStringLiteral("std"), rig.state().address);
            next.initSetting();  // starts from the kept values at once; its load runs on
            EXPECT_EQ(next.state().layout.known, known);
            QCoro::waitFor(next.settled());
        }
    }
    static void load(SettingsLogicRig &rig, const char *model)
    {
        rig.run(rig.logic->changeChannel("channel", described(model).unitLabels.first()));
    }
};

// Each of the ten models, on a test of its own.
class LayoutKnownOnEveryModel : public LayoutKnown, public ::testing::WithParamInterface<QString> {};

// Through a row of loads on each model: a whole read in qwerty; one whose layout answer, 7, names
// no layout (its dump whole); one that names azerty and whose dump fails; one whose layout question
// goes unanswered. A key is sent only where the layout is known, in its codes.
TEST_P(LayoutKnownOnEveryModel, ALayoutNamedInALoadIsTheDevicesWhateverTheDumpAndNoneNamedIsNoneKnown)
{
    const QByteArray name = GetParam().toLatin1();
    const char *model = name.constData();
    auto rig = std::make_unique<SettingsLogicRig>(ports(), QString::fromLatin1(model));
    ChannelProtocolFirmware &fw = *rig->firmware;
    const QString first = described(model).profile.keyNames.first();
    fw.setKey(0, 0, keyA, 0, 0);
    rig->open();
    expectKnown(*rig, model, true, qwerty);
    EXPECT_EQ(rig->state().keys.value(first), QStringLiteral("a"));

    // A value that names no layout: known no more, though the dump came whole; nothing sent.
    fw.registers.insert(keyboardRegister(model), 7);
    load(*rig, model);
    ASSERT_TRUE(rig->state().channelRead);
    expectKnown(*rig, model, false, qwerty, true);
    rig->forget();
    rig->run(rig->logic->updateKey(first, "b", true));
    EXPECT_TRUE(rig->writes().isEmpty());
    EXPECT_EQ(rig->statuses.value(0), layoutTexts().keyNotSent);

    // azerty named, the dump failing: azerty is the device's, the keys on show renamed by it.
    fw.registers.insert(keyboardRegister(model), azerty);
    fw.dump.silent = true;
    load(*rig, model);
    ASSERT_FALSE(rig->state().channelRead);
    expectKnown(*rig, model, true, azerty, true);
    EXPECT_EQ(rig->state().keys.value(first), nameOf(model, azerty, keyA));
    rig->forget();
    rig->run(rig->logic->updateKey(first, nameOf(model, azerty, keyA + 1), true));
    EXPECT_EQ(fw.value(fw.keyRegister(0, KeySlot::Code, 0)), keyA + 1);

    // The question unanswered: none known.
    fw.silences.insert("keyboard;", 5);
    load(*rig, model);
    expectKnown(*rig, model, false, azerty);

    fw.silences.remove("keyboard;");
    fw.dump.silent = false;
    load(*rig, model);
    expectKnown(*rig, model, true, azerty);
    rig.reset();
    letPortStepsEnd();
}

INSTANTIATE_TEST_SUITE_P(Models, LayoutKnownOnEveryModel, ::testing::ValuesIn(DeviceRegistry::names()),
                         [](const auto &info) { return info.param.mid(5).toStdString(); });

// A layout write that reports failure may have reached the device: none is known until a read comes
// whole. All Key Clear, code 0 in every layout, is sent meanwhile.
TEST_F(LayoutKnown, AFailedLayoutWriteLeavesNoneKnownAndAllKeyClearIsSentAll)
{
    const char *const models[] = {"zorv-varrin", "zorv-hollin", "zorv-kaddo"};
    int n = 0;
    for (const char *model : models) {
        SCOPED_TRACE(model);
        auto rig = std::make_unique<SettingsLogicRig>(ports(), QString::fromLatin1(model), QStringLiteral("COM%1").arg(++n));
        ChannelProtocolFirmware &fw = *rig->firmware;
        const ModelDescription &d = described(model);
        const QString first = d.profile.keyNames.first();
        fw.setKey(0, 0, keyA, 0, 0);
        rig->open();
        const QString layoutWrite = *parameterCommand(d, 0, QStringLiteral("keyboard"), azerty);
        fw.failWrites(layoutWrite.chopped(2).toLatin1(), 5);
        rig->run(rig->logic->keyboardUpdate("keyboard", "azerty"));
        ASSERT_EQ(rig->statuses.last(), text().writeError);
        expectKnown(*rig, model, false, qwerty);

        rig->forget();
        rig->run(rig->logic->updateKey(first, "b", true));
        EXPECT_TRUE(rig->writes().isEmpty());

        rig->questionAnswers.push_back(true);
        rig->forget();
        rig->run(rig->logic->allKeyClear());
        for (int key = 0; key < d.profile.keyNames.size(); ++key) {
            for (const QString &write : d.plan->keyWrites(0, key, KeyCodes{}))
                EXPECT_TRUE(rig->writes().contains(write.toLatin1())) << write.toStdString();
        }
        EXPECT_FALSE(rig->statuses.contains(layoutTexts().keyNotSent));
        EXPECT_EQ(fw.value(fw.keyRegister(0, KeySlot::Code, 0)), 0);
        EXPECT_EQ(rig->state().keys.value(first), QString());

        load(*rig, model);
        expectKnown(*rig, model, true, qwerty);
        rig.reset();
        letPortStepsEnd();
    }
}

}  // namespace
