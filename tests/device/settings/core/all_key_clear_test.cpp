// All Key Clear through the logic on every model: asked first, then every key's planes set to 0 in
// key order, closed as the model wants; a refused key ends it.
#include "settings_logic_fixture.h"

#include "device/device_registry.h"
#include "device/models/model_catalogue.h"

namespace {

using QBL = QList<QByteArray>;

class AllKeyClear : public SettingsLogicFixture {};

// All Key Clear on every model: asked first (no and a closed dialog send nothing), then every key's
// registers set to 0 in key order, with "complete;" where the model wants it: after each key, once
// at the end, or never. The key shown empties and nothing goes outside the model's plan.
TEST_F(AllKeyClear, AllKeyClearAfterTheQuestionWritesEveryKeyAndClosesAsEachModelWants)
{
    enum Complete { Never, AfterEachKey, OnceAtTheEnd };
    struct Case {
        const char *model;
        int keys;
        Complete complete;
    };
    const Case cases[] = {
        {"zorv-corvel", 22, Never},  {"zorv-varrin", 44, OnceAtTheEnd}, {"zorv-pellin", 5, AfterEachKey},
        {"zorv-hollin", 55, Never},  {"zorv-quillet", 35, Never},       {"zorv-nembra", 20, OnceAtTheEnd},
        {"zorv-pellin2", 9, Never},  {"zorv-quillet2", 0, Never},       {"zorv-ostrel", 0, Never},
        {"zorv-kaddo", 0, Never},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        auto rig = std::make_unique<SettingsLogicRig>(ports(), QString::fromLatin1(c.model), QStringLiteral("COM%1").arg(++n));
        rig->firmware->setKey(0, 0, 4, 0, 0);
        rig->open();
        const QString first = rig->state().profile->keyNames.first();
        const int keys = c.keys > 0 ? c.keys : rig->firmware->keyCount();
        ASSERT_EQ(rig->firmware->keyCount(), keys);
        rig->forget();
        rig->questionAnswers = {false, std::nullopt, true};
        rig->run(rig->logic->allKeyClear());
        rig->run(rig->logic->allKeyClear());
        EXPECT_TRUE(rig->sent().isEmpty());
        rig->run(rig->logic->allKeyClear());
        EXPECT_EQ(rig->asked, QStringList(3, texts().dialogDelete));

        QBL expected;
        for (int key = 0; key < keys; ++key) {
            for (KeySlot slot : {KeySlot::Code, KeySlot::InnerModifier, KeySlot::OuterModifier, KeySlot::HighFlag})
                if (const int reg = rig->firmware->keyRegister(0, slot, key); reg != noRegister)
                    expected.append(QByteArray::number(reg) + "0;");
            if (c.complete == AfterEachKey)
                expected.append("complete;");
        }
        if (c.complete == OnceAtTheEnd)
            expected.append("complete;");
        EXPECT_EQ(rig->writes(), expected);
        if (rig->firmware.isRp2354()) {
            EXPECT_EQ(rig->sent(), expected);  // nothing read back
        }
        EXPECT_EQ(rig->state().keys.value(first), QString());
        EXPECT_TRUE(rig->firmware->strayWrites().isEmpty());
        rig.reset();
        letPortStepsEnd();
    }
}

// A key the device refuses ends the clear: the refused plane's key still gets its other planes, no
// later key is touched, and the unit is read back, for that key is half written.
TEST_F(AllKeyClear, ARefusedKeyEndsTheClearAndTheUnitIsReadBack)
{
    int n = 0;
    for (const QString &model : DeviceRegistry::names()) {
        SCOPED_TRACE(model.toStdString());
        SettingsLogicRig rig(ports(), model, QStringLiteral("COM%1").arg(++n));
        const QStringList keys = modelDescription(model)->profile.keyNames;
        rig.firmware->setKey(0, int(keys.size()) - 1, 98, 0, 0);  // "b" on the last key
        rig.open();
        ASSERT_EQ(rig.state().keys.value(keys.last()), QStringLiteral("b"));
        int planes = 0;
        for (KeySlot slot : {KeySlot::Code, KeySlot::InnerModifier, KeySlot::OuterModifier, KeySlot::HighFlag})
            planes += rig.firmware->keyRegister(0, slot, 2) != noRegister ? 1 : 0;
        rig.firmware->failRegisterWrites(rig.firmware->keyRegister(0, KeySlot::Code, 2), 5);  // the third key's code
        const qsizetype before = rig.firmware->writes().size();
        rig.questionAnswers = {true};
        rig.forget();
        rig.run(rig.logic->allKeyClear());
        // Keys 0 and 1 whole, key 2's other planes after its refused code, then nothing more.
        EXPECT_EQ(rig.firmware->writes().size() - before, 2 * planes + planes - 1);
        EXPECT_EQ(rig.firmware->refusedWrites().size(), 5);
        EXPECT_EQ(rig.statuses.value(0), text().writeError);
        EXPECT_EQ(rig.sent().last(), modelDescription(model)->plan->dumpRequest(0).toLatin1());
        EXPECT_EQ(rig.state().keys.value(keys.first()), QString());
        EXPECT_EQ(rig.state().keys.value(keys.last()), QStringLiteral("b"));
        EXPECT_FALSE(rig.state().loading);
        EXPECT_TRUE(rig.firmware->strayWrites().isEmpty());
    }
}

}  // namespace
