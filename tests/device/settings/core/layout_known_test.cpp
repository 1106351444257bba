// Whether the logic knows the keyboard layout the device holds, on every model: a load in which the
// device named a layout of the model takes it whatever became of the dump; a load that asked and
// heard none named, and a layout write that reports failure, leave none known until a read comes
// whole. What is known is kept with the device's values for its next screen.
#include "settings_logic_fixture.h"

#include "common/const/keyCodeTables.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"
#include "device/settings/core/shown_item.h"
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

// The layout a load leaves follows from the "keyboard;" answer alone, wherever the model asks it:
// asked first, the layout it names is the device's though the version asked after it goes
// unanswered and fails the read; asked after that, it is never reached and the layout stays as it
// was. The Varrin, whose version decides its read, with its queries in other orders; every case
// starts from a whole read in azerty, whose keys show under the layout's names.
TEST_F(LayoutKnown, TheLayoutFollowsTheKeyboardAnswerWhereverTheModelAsksIt)
{
    const char *model = "zorv-varrin";
    struct Case {
        const char *what;
        QStringList order;
        int answer;          // the layout register
        QByteArray silent;   // a question left unanswered
        bool read;
        int keyboardAsked;   // times
        ShownLayout layout;  // afterwards
        int shownKeyboard;   // the "keyboard" value on show afterwards
    };
    const QStringList first{"keyboard", "version", "hole"};
    const Case cases[] = {
        {"asked first, the version unanswered", first, qwerty, "version;", false, 1, {qwerty, true}, qwerty},
        {"asked first and unanswered", first, qwerty, "keyboard;", false, 5, {azerty, false}, azerty},
        {"asked first, naming no layout", first, 7, "", true, 1, {azerty, false}, 7},
        {"asked after the version, which goes unanswered", {"version", "keyboard", "hole"}, qwerty, "version;", false, 0,
         {azerty, true}, azerty},
        {"asked last, after a question that decides nothing goes unanswered", {"version", "hole", "keyboard"}, qwerty,
         "hole;", true, 1, {qwerty, true}, qwerty},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ModelDescription reordered = described(model);
        reordered.queries.clear();
        for (const QString &name : c.order)
            for (const LoadQuery &query : described(model).queries)
                if (query.name == name)
                    reordered.queries.append(query);
        ASSERT_EQ(reordered.queries.size(), described(model).queries.size());
        const QString port = QStringLiteral("COM%1").arg(++n);
        auto rig = std::make_unique<SettingsLogicRig>(ports(), QString::fromLatin1(model), port);
        rig->logic = std::make_unique<SettingsLogic>(reordered, QStringLiteral("std"), port);
        ChannelProtocolFirmware &fw = *rig->firmware;
        const QString key = reordered.profile.keyNames.first();
        const QByteArray request = reordered.plan->dumpRequest(0).toLatin1();
        fw.version = 45;  // "hole;" is asked
        fw.setKey(0, 0, keyA, 0, 0);
        fw.registers.insert(keyboardRegister(model), azerty);
        rig->logic->initSetting();
        rig->settle();
        ASSERT_TRUE(rig->state().channelRead);
        expectKnown(*rig, model, true, azerty);

        fw.registers.insert(keyboardRegister(model), c.answer);
        if (!c.silent.isEmpty())
            fw.silences.insert(c.silent, 5);
        rig->forget();
        load(*rig, model);
        EXPECT_EQ(rig->sent().count("keyboard;"), c.keyboardAsked);
        EXPECT_EQ(rig->sent().contains(request), c.read);
        EXPECT_EQ(rig->state().channelRead, c.read);
        EXPECT_EQ(rig->state().layout.index, c.layout.index);
        EXPECT_EQ(rig->state().layout.known, c.layout.known);
        EXPECT_EQ(rig->state().keyList, *keyNamesForLayout(reordered.keySet, c.layout.index));
        EXPECT_EQ(rig->state().params.value("keyboard"), c.shownKeyboard);
        EXPECT_EQ(rig->state().keys.value(key), nameOf(model, c.layout.index, keyA));
        const QStringList layouts = reordered.labelsOf(QStringLiteral("keyboard"));
        EXPECT_EQ(shownItemFor(layouts, rig->state(), QStringLiteral("keyboard")),
                  c.layout.known ? std::optional(layouts.at(c.layout.index)) : std::nullopt);
        expectKnown(*rig, model, c.layout.known, c.layout.index);
        const std::shared_ptr<ShownValues> values = kept(*rig, model);
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(values->layout.index, c.layout.index);
        rig.reset();
        letPortStepsEnd();
    }
}

}  // namespace
