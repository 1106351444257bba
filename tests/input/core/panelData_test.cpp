/*
 * Checks the plain data behind the key picker's panels: how macroPanelData splits a model's macros
 * into rows and whether it asks for a caution. It also checks that each registered profile's
 * special-panel builder name maps to listed keys, with aliases sharing them, and the labels,
 * widths and colours of those special keys. PickerModel::of turns a device name into the model
 * that macroPanelData reads.
 */
#include "device/device_registry.h"
#include "input/core/macroPanelData.h"
#include "input/core/uniquePanelData.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Layout parameters under which each key's reported name is taken: keyboard 0 with keyboardLength
// 1.
const ParamMap qwertyExtended{{"keyboard", 0}, {"keyboardLength", 1}};

// Collects, in button order, the name each key of the line reports under that layout.
QStringList reportedRow(const KeyLine &line)
{
    QStringList names;
    for (const PanelKey &key : line)
        names.append(key.reported(qwertyExtended));
    return names;
}

TEST(MacroPanelData, TenButtonsToARowUpToTheModelsMacroCount)
{
    struct Case {
        const char *device;
        QList<int> rowLengths;
    };
    // Rows hold ten buttons each, with the remainder on the last row. Twelve macros give rows of
    // 10 and 2, and sixty give six full rows. A model with no macros, or an unknown name, gives no
    // rows.
    const Case cases[] = {
        {"zorv-pellin", {10, 2}},
        {"zorv-nembra", {10, 10}},
        {"zorv-hollin", {10, 10, 10, 10, 10, 10}},
        {"zorv-corvel", {}},
        {"zorv-unknown", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const MacroPanelData data = macroPanelData(PickerModel::of(c.device), 0);
        QList<int> lengths;
        QStringList all;
        for (const KeyLine &row : data.rows) {
            lengths.append(int(row.size()));
            all += reportedRow(row);
        }
        EXPECT_EQ(lengths, c.rowLengths);
        // Across all rows the reported names run Macro.1, Macro.2 and on without a gap, whatever
        // the row split.
        for (qsizetype i = 0; i < all.size(); ++i)
            EXPECT_EQ(all[i], "Macro." + QString::number(i + 1));
    }
    // A macro button shows the number alone, while its reported name carries the "Macro." prefix.
    // value(1) gives an empty line when there is no second row, and the size assertion then
    // catches that.
    const KeyLine second = macroPanelData(PickerModel::of("zorv-varrin"), 0).rows.value(1);
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[1].shownText({}), "12");
    EXPECT_EQ(second[1].reported({}), "Macro.12");
}

TEST(MacroPanelData, CautionOnlyForFullKeyStringsOnModelsNotFlashedWithAvrdude)
{
    struct Case {
        const char *device;
        int singleKey;
        bool caution;
    };
    // The caution is expected for full key strings (singleKey 0) on hollin, kaddo and an unknown
    // name. It is never expected for singleKey 1, and not for varrin or corvel even at 0.
    const Case cases[] = {
        {"zorv-hollin", 0, true},  {"zorv-kaddo", 0, true},   {"zorv-unknown", 0, true},
        {"zorv-hollin", 1, false}, {"zorv-unknown", 1, false}, {"zorv-varrin", 0, false},
        {"zorv-corvel", 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(macroPanelData(PickerModel::of(c.device), c.singleKey).caution, c.caution)
            << c.device << " singleKey " << c.singleKey;
}

TEST(UniquePanelData, EveryProfilesBuilderHasAPanelAndTheAliasesShareOne)
{
    // Walks every registered device, so a profile whose builder name has no listed panel data
    // fails here.
    for (const QString &device : DeviceRegistry::names()) {
        const QString builder = DeviceRegistry::get(device)->buildUniquePanel.panelName;
        EXPECT_TRUE(uniquePanelBuilderNames().contains(builder)) << device.toStdString();
        EXPECT_TRUE(uniquePanelData(builder).has_value()) << device.toStdString();
    }
    EXPECT_EQ(uniquePanelData("deviceUniqueVarrin"), uniquePanelData("deviceUniqueCorvel"));
    EXPECT_EQ(uniquePanelData("deviceUniqueQuillet2"), uniquePanelData("deviceUniqueQuillet"));
    EXPECT_NE(uniquePanelData("deviceUniqueQuillet"), uniquePanelData("deviceUniqueNembra"));
    // The loop above requires every profile's builder to have data, so kaddo's profile must name
    // another builder.
    EXPECT_FALSE(uniquePanelData("deviceUniqueKaddo").has_value());
    EXPECT_FALSE(uniquePanelData("").has_value());
}

TEST(UniquePanelData, NembraKeepsItsChannelsOnOneLineAndHasNoThirdWheel)
{
    // value() on a missing panel would throw; left.value(0) is the panel's first left line, which
    // must hold all the channel keys.
    const UniquePanelData nembra = uniquePanelData("deviceUniqueNembra").value();
    EXPECT_EQ(reportedRow(nembra.left.value(0)),
              QStringList({"Ch-", "Ch+", "Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch1-Alt", "Ch2-Alt", "Ch3-Alt",
                           "Ch4-Alt", "Ch5-Alt"}));
    QStringList right;
    for (const KeyLine &line : nembra.right)
        right += reportedRow(line);
    EXPECT_EQ(right, QStringList({"Mode-iOS", "Wheel2", "Sleep"}));
}

TEST(UniquePanelData, WidthsAndColoursFollowTheKeyName)
{
    struct Case {
        const char *name;
        qreal width;
        QRgb colour;
    };
    // Each special key is 30 high. Similar names differ in width, as "Ch1-Alt" at 68 against
    // "Ch10-Alt" at 80, so both forms are listed.
    const Case cases[] = {
        {"Ch-", 60, KeyColour::deepOrange},       {"Ch10", 60, KeyColour::blueGrey},
        {"Ch1-Alt", 68, KeyColour::teal},         {"Ch10-Alt", 80, KeyColour::teal},
        {"Channel-Alt", 100, KeyColour::blueGrey}, {"Mode-Pad", 100, KeyColour::cyan},
        {"KeyMode-Alt", 120, KeyColour::cyan},    {"ScrollMode", 100, KeyColour::cyan},
        {"Mode-iOS", 100, KeyColour::lightGreen}, {"Wheel3", 80, KeyColour::brown},
        {"Sleep", 70, KeyColour::deepPurple},     {"Hub10", 80, KeyColour::cyan},
    };
    QList<PanelKey> all;
    // Gathers keys from every builder so each name is found whichever panel carries it. A builder
    // without data is reported as a failure rather than skipped.
    for (const QString &builder : uniquePanelBuilderNames()) {
        if (const std::optional<UniquePanelData> panel = uniquePanelData(builder))
            all += panel->keys();
        else
            ADD_FAILURE() << "no keys listed for " << builder.toStdString();
    }
    for (const Case &c : cases) {
        // Only the first key with the name is checked, so for a name in several panels its size
        // and colour are taken from the earliest builder.
        const auto found = std::find_if(all.begin(), all.end(), [&](const PanelKey &k) { return k.name == c.name; });
        ASSERT_NE(found, all.end()) << c.name;
        EXPECT_EQ(found->size, QSizeF(c.width, 30)) << c.name;
        EXPECT_EQ(found->colour, c.colour) << c.name;
    }
}

} // namespace
