// A keyboard layout chosen through the logic on every model: written (and saved where the model
// keeps it only so), then the shown unit read again and its keys named in the new layout.
#include "settings_logic_fixture.h"

#include "common/const/keyCodeTables.h"
#include "device/models/model_catalogue.h"

namespace {

using QBL = QList<QByteArray>;

class LayoutChanges : public SettingsLogicFixture {};

// A layout chosen is written alone (and saved, on the models that keep it only so), then the shown
// unit is read again and its keys named in the new layout; refused, the old layout stays and nothing
// is read.
TEST_F(LayoutChanges, AKeyboardLayoutIsWrittenAndTheShownUnitReadAgainInItsNames)
{
    const QBL channelLoad{"version;", "releaseWait;", "keyboard;", "channel02;"};
    struct Case {
        const char *model;
        const char *unit;  // the unit shown when the layout is chosen ("" for the model's only one)
        QBL sent;
    };
    const Case cases[] = {
        {"zorv-varrin", "B", {"9072;", "version;", "keyboard;", "hole;", "read200;"}},
        {"zorv-corvel", "B", {"9072;", "version;", "keyboard;", "read200;"}},
        {"zorv-pellin", "", {"9072;", "version;", "keyboard;", "read100;"}},
        {"zorv-hollin", "2", QBL{"00042;"} + channelLoad},
        {"zorv-quillet", "2", QBL{"00042;"} + channelLoad},
        {"zorv-nembra", "2", QBL{"00042;"} + channelLoad},
        {"zorv-pellin2", "2", QBL{"00042;", "eepSave;"} + channelLoad},
        {"zorv-quillet2", "2", QBL{"00042;", "eepSave;"} + channelLoad},
        {"zorv-ostrel", "2", QBL{"00042;", "eepSave;"} + channelLoad},
        {"zorv-kaddo", "2", QBL{"00042;", "eepSave;"} + channelLoad},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        auto rig = std::make_unique<SettingsLogicRig>(ports(), QString::fromLatin1(c.model), QStringLiteral("COM%1").arg(++n));
        rig->open();
        const int unit = *c.unit ? 1 : 0;
        if (*c.unit)
            rig->run(rig->logic->changeChannel("channel", QString::fromLatin1(c.unit)));
        rig->firmware->setKey(unit, 0, 122, 0, 0);  // "w" on an azerty keyboard
        const QString first = rig->state().profile->keyNames.first();
        rig->forget();
        rig->run(rig->logic->keyboardUpdate("keyboard", "azerty"));
        EXPECT_EQ(rig->sent(), c.sent);
        EXPECT_EQ(rig->state().params.value("keyboard"), 2);
        EXPECT_EQ(rig->state().keyList, *keyNamesForLayout(modelDescription(QString::fromLatin1(c.model))->keySet, 2));
        EXPECT_EQ(rig->state().keys.value(first), QStringLiteral("w"));
        EXPECT_EQ(rig->statuses, QStringList{text().keyUpdated});

        rig->firmware->failWrites(c.sent.first().chopped(2), 5);
        rig->forget();
        rig->run(rig->logic->keyboardUpdate("keyboard", "qwertz"));
        EXPECT_TRUE(rig->sent().isEmpty());
        EXPECT_EQ(rig->state().params.value("keyboard"), 2);
        EXPECT_EQ(rig->state().keys.value(first), QStringLiteral("w"));
        EXPECT_EQ(rig->statuses, QStringList{text().writeError});
        rig.reset();
        letPortStepsEnd();
    }
}

// Written but not saved: the error shows and the device's layout is read back all the same.
TEST_F(LayoutChanges, ALayoutWrittenButNotSavedIsReadBackWithTheError)
{
    auto rig = opened("zorv-pellin2");
    rig->run(rig->logic->changeChannel("channel", "4"));
    rig->firmware->failWrites("eepSave", 5);
    rig->forget();
    rig->run(rig->logic->keyboardUpdate("keyboard", "qwertz"));
    EXPECT_EQ(rig->sent(), (QBL{"00043;", "version;", "releaseWait;", "keyboard;", "channel04;"}));
    EXPECT_EQ(rig->state().params.value("keyboard"), 3);
    EXPECT_EQ(rig->state().keyList, *keyNamesForLayout(KeySet::Extended, 3));
    EXPECT_EQ(rig->statuses, (QStringList{text().writeError, text().keyUpdated}));
}

}  // namespace
