/*
 * Checks each model's default parameter map, key map and key-order list, and the label lists used
 * as drop-down items. A table of ModelTables holds references to one model's three tables with the
 * counts they must have. The first test walks that table, the next two pin single positions,
 * defaults and labels. The last shows that reading an absent name from a ParamMap or KeyMap
 * returns a fallback without adding an entry.
 */
#include "common/const/firstGenerationTables.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// One model's tables with the number of default parameters and of keys they must hold; functions
// must have keyCount entries.
struct ModelTables {
    const char *model;
    const ParamMap &defaults;
    const KeyMap &keys;
    const QStringList &functions;
    qsizetype paramCount;
    qsizetype keyCount;
};

// Built once, on first call, as a function-local static and returned by reference, so every test
// walks the same list.
const QList<ModelTables> &models()
{
    static const QList<ModelTables> list{
        {"corvel", corvelParamDefaults(), corvelKeys(), arrayCorvelFunction(), 14, 22},
        {"pellin", pellinParamDefaults(), pellinKeys(), arrayPellinFunction(), 5, 5},
        {"varrin", varrinParamDefaults(), varrinKeys(), arrayVarrinFunction(), 18, 44},
        {"hollin", hollinParamDefaults(), hollinKeys(), arrayHollinFunction(), 30, 55},
        {"quillet", quilletParamDefaults(), quilletKeys(), arrayQuilletFunction(), 35,
         35},
        {"nembra", nembraParamDefaults(), nembraKeys(), arrayNembraFunction(), 35, 20},
    };
    return list;
}

} // namespace

TEST(FirstGenerationTables, MapsAndKeyOrdersHaveTheirCountsAndMatchEachOther)
{
    for (const ModelTables &m : models()) {
        SCOPED_TRACE(m.model);
        EXPECT_EQ(m.defaults.size(), m.paramCount);
        EXPECT_EQ(m.functions.size(), m.keyCount);
        // A set of the same size as the list shows that no function name appears twice.
        EXPECT_EQ(QSet<QString>(m.functions.begin(), m.functions.end()).size(), m.keyCount);
        const QStringList keyNames = m.keys.keys();
        // The key map and the function list hold the same names, whatever their order.
        EXPECT_EQ(QSet<QString>(keyNames.begin(), keyNames.end()),
                  QSet<QString>(m.functions.begin(), m.functions.end()));
        // Every key starts unassigned with an empty string; the non-empty fallback keeps a stored
        // empty value apart from a failed lookup.
        for (const QString &name : keyNames)
            EXPECT_EQ(m.keys.value(name, "unset"), QString()) << name.toStdString();
        // Four parameters that every model's defaults must have.
        for (const char *name : {"keyboard", "keyboardLength", "version", "channel"})
            EXPECT_TRUE(m.defaults.contains(name)) << name;
    }
}

TEST(FirstGenerationTables, KeyOrdersAndDefaultsHoldTheModelFacts)
{
    // Pinned positions in the key-order lists; in nembra "4" comes before "3", at indexes 4 and 5.
    EXPECT_EQ(arrayVarrinFunction().indexOf("Fwd2"), 43);
    EXPECT_EQ(arrayVarrinFunction().indexOf("P2"), 20);
    EXPECT_EQ(arrayNembraFunction().indexOf("4"), 4);
    EXPECT_EQ(arrayNembraFunction().indexOf("3"), 5);
    EXPECT_EQ(arrayHollinFunction().indexOf("Z2"), 11);
    EXPECT_EQ(arrayHollinFunction().last(), "Fwd2");
    EXPECT_EQ(arrayCorvelFunction().mid(15), QStringList({"Up", "Down", "P1", "Fwd", "Left", "Bwd", "Right"}));

    // Key maps that keep an order of their own.
    EXPECT_EQ(varrinKeys().keys().mid(20, 4), QStringList({"X", "Y", "A", "B"}));
    EXPECT_EQ(hollinKeys().keys().mid(47, 8),
              QStringList({"Y1", "Y2", "Y3", "Y4", "V1", "V2", "V3", "Fwd2"}));
    EXPECT_EQ(quilletKeys().keys().mid(16, 4), QStringList({"X", "Y", "A", "B"}));
    // For nembra the key map keeps exactly the order of its function list.
    EXPECT_EQ(nembraKeys().keys(), arrayNembraFunction());

    const ParamMap &hollin = hollinParamDefaults();
    EXPECT_EQ(hollin.value("hole"), 1);
    EXPECT_EQ(hollin.value("senseFwd"), 4);
    EXPECT_EQ(hollin.value("senseBwd"), 0);
    EXPECT_EQ(hollin.value("tapHoldThreshold"), 30);
    EXPECT_FALSE(hollin.contains("rotation"));
    EXPECT_EQ(corvelParamDefaults().value("mouseVel"), 50);
    // ParamMap keys come back in stored order, so the first four names are a fixed sequence.
    EXPECT_EQ(varrinParamDefaults().keys().mid(0, 4), QStringList({"hole", "led", "ledA", "ledB"}));
    EXPECT_EQ(quilletParamDefaults().keys().last(), "tapHoldThreshold");
    // Both models with the ball modes share the same defaults; ParamMap equality also compares
    // order.
    EXPECT_EQ(quilletParamDefaults(), nembraParamDefaults());
}

TEST(FirstGenerationTables, LabelListsAreTheDropDownItems)
{
    const QStringList gameModes{"Game", "Work", "Mouse", "Pad"};
    const QStringList ballModes{"Mouse", "Scroll", "Key"};
    const QStringList stick{"Left Stick", "Right Stick", "Left and View"};
    const QStringList tenChannels{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    EXPECT_EQ(corvelChannel(), QStringList({"A", "B"}));
    EXPECT_EQ(varrinChannel(), QStringList({"A", "B"}));
    EXPECT_EQ(hollinChannel(), tenChannels);
    EXPECT_EQ(quilletChannel(), tenChannels);
    // nembra offers only the first five of the ten channels.
    EXPECT_EQ(nembraChannel(), tenChannels.mid(0, 5));
    // Walks pointers because an initializer list cannot hold references.
    for (const QStringList *modes : {&corvelMode(), &varrinMode(), &hollinMode()})
        EXPECT_EQ(*modes, gameModes);
    EXPECT_EQ(quilletMode(), ballModes);
    EXPECT_EQ(nembraMode(), ballModes);
    for (const QStringList *modes : {&corvelStickEmulate(), &varrinStickEmulate(), &hollinStickEmulate()})
        EXPECT_EQ(*modes, stick);
    EXPECT_EQ(varrinLed(), QStringList({"Blue", "Green"}));
    EXPECT_EQ(varrinLedStatus(), QStringList({"OFF", "ON", "Only A ON", "Only B ON"}));
}

TEST(FirstGenerationTables, ReadingAMissingParameterGivesTheFallbackAndAddsNothing)
{
    // A copy, so that any entry a read added would show up as a change in size.
    ParamMap params = hollinParamDefaults();
    const qsizetype size = params.size();
    // Without a fallback, a missing name reads as 0; with one, the fallback comes back.
    EXPECT_EQ(params.value("rotation"), 0);
    EXPECT_EQ(params.value("rotation", 65535), 65535);
    EXPECT_FALSE(params.contains("rotation"));
    EXPECT_EQ(params.size(), size);
    // A missing key reads as an empty string and is still absent afterwards.
    EXPECT_EQ(pellinKeys().value("Up"), QString());
    EXPECT_FALSE(pellinKeys().contains("Up"));
}
