// A bank's load on the models with banks: one that brings no key lines, one a newer load replaces,
// one the device leaves half way.
#include "first_generation_logic_fixture.h"

#include "support/firstGenerationFirmware.h"
#include "support/writeSpacing.h"

#include "common/const/firstGenerationTables.h"
#include "device/core/first_generation_preset_file.h"
#include "device/models/model_catalogue.h"
#include "device/settings/core/settings_logic.h"
#include "i18n/localeSettings.h"

#include <QCoroCore>
#include <QDir>
#include <QFile>

#include <functional>
#include <memory>

namespace {

using QBL = QList<QByteArray>;

class BankLoads : public FirstGenerationLogic {};

// A load that brought no key lines changes nothing and puts the selection back on the bank shown;
// a newer load takes a queued one's place, and only the asked bank's lines count.
TEST_F(BankLoads, BankLoadsFailAndGiveWayToNewerOnes)
{
    for (const char *model : {"zorv-corvel", "zorv-varrin"}) {
        SCOPED_TRACE(model);
        SetUp();
        plugIn(model);
        firmware->setKey(0, 0, 97, 0, 0);
        firmware->setKey(1, 0, 98, 0, 0);
        open();
        const QString first = logic->state().profile->keyNames.first();
        const ParamMap shown = params();

        firmware->silences.insert("read200;", 1);
        forget();
        run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B")));
        EXPECT_EQ(sent().last(), QByteArray("read200;"));
        // The read error stays (it comes back whenever the line would clear) until a load succeeds.
        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_EQ(statuses.first(), texts().main2.readError);
        EXPECT_FALSE(statuses.contains(texts().main2.keyUpdated));
        EXPECT_EQ(params().value("channel"), 0);
        EXPECT_EQ(keys().value(first), QStringLiteral("a"));
        EXPECT_EQ(params(), shown);
        EXPECT_FALSE(logic->state().loading);

        // B runs, A waits and B again takes its place; the dumps carry both banks.
        firmware->dump.bothBanks = true;
        forget();
        QCoro::Task<> running = logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B"));
        QCoro::Task<> replaced = logic->changeChannel(QStringLiteral("channel"), QStringLiteral("A"));
        QCoro::Task<> newest = logic->changeChannel(QStringLiteral("channel"), QStringLiteral("B"));
        QCoro::waitFor(std::move(running));
        QCoro::waitFor(std::move(replaced));
        QCoro::waitFor(std::move(newest));
        settle();
        EXPECT_FALSE(sent().contains("read100;"));
        EXPECT_EQ(sent().count("read200;"), 2);
        EXPECT_EQ(statuses.count(texts().main2.keyUpdated), 1);
        EXPECT_EQ(params().value("channel"), 1);
        EXPECT_EQ(keys().value(first), QStringLiteral("b"));
        logic.reset();
        letPortStepsEnd();
    }
}

// A device that goes away in the middle of a dump: nothing of the half dump shows.
TEST_F(BankLoads, UnpluggingInTheMiddleOfALoad)
{
    for (const char *model : {"zorv-corvel", "zorv-varrin", "zorv-pellin"}) {
        SCOPED_TRACE(model);
        SetUp();
        plugIn(model);
        firmware->setKey(0, 0, 97, 0, 0);
        open();
        const QString first = logic->state().profile->keyNames.first();
        firmware->setKey(0, 0, 98, 0, 0);
        firmware->dump.blockSize = 16;
        firmware->dump.unplugAfterBlocks = 4;
        forget();
        run(logic->changeChannel(QStringLiteral("channel"), QStringLiteral("A")));
        EXPECT_EQ(sent().last(), QByteArray("read100;"));
        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_EQ(statuses.first(), texts().main2.readError);
        EXPECT_FALSE(statuses.contains(texts().main2.keyUpdated));
        EXPECT_EQ(keys().value(first), QStringLiteral("a"));
        EXPECT_FALSE(logic->state().loading);
        logic.reset();
        letPortStepsEnd();
    }
}

}  // namespace
