/*
 * Checks the catalogue's key layouts for every registered model and the directions its profile
 * names. The helpers flatten a layout into key names, tab by tab, row by row and part by part, or
 * render one row as text, so that whole rows can be compared against short strings. The tests
 * check four things: each key has exactly one place or is listed without a button, row order and
 * alignment, button sizes and top offsets, and the fallback for a direction text the catalogue
 * never gives.
 */
#include "device/core/key_layout.h"
#include "device/models/model_catalogue.h"

#include "device/device_registry.h"
#include "support/qtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A model's key arrangement for a direction label, as its screen places its buttons from it.
KeyLayout layoutOf(const char *device, const char *direction)
{
    // The description is dereferenced without a check, so every device text in the case tables
    // must be a name the catalogue holds.
    return modelDescription(QString::fromLatin1(device))->keyLayout(QString::fromLatin1(direction));
}

// A part's keys, top to bottom or left to right.
QStringList namesOf(const KeyPart &part)
{
    QStringList names;
    for (const KeyButtonPlace &button : part.buttons)
        names.append(button.name);
    return names;
}

// Every key that has a place, in reading order (tab by tab, row by row, part by part).
QStringList placedKeys(const KeyLayout &layout)
{
    // Duplicates are kept rather than merged, so a key placed twice appears twice and shows up in
    // the count comparisons below.
    QStringList names;
    for (const KeyTab &tab : layout.tabs)
        for (const KeyRow &row : tab.rows)
            for (const KeyPart &part : row.parts)
                names.append(namesOf(part));
    return names;
}

// Every direction label the catalogue gives the model, the no-answer value's included.
QStringList directionsOf(const DeviceProfile &profile)
{
    // Only labels 0 and 1 are asked for, so each model is checked in exactly two directions.
    return {profile.directionLabel(0), profile.directionLabel(1)};
}

TEST(KeyLayout, EveryKeyOfTheCatalogueHasOnePlaceOrIsOneOfTheFewWithoutAButton)
{
    for (const QString &name : DeviceRegistry::names()) {
        const DeviceProfile &profile = *DeviceRegistry::get(name);
        for (const QString &direction : directionsOf(profile)) {
            // Failures inside the loops are labelled with the model and direction, because the
            // loops run many layouts under one test.
            SCOPED_TRACE((name + u' ' + direction).toStdString());
            const KeyLayout layout = modelDescription(name)->keyLayout(direction);
            const QStringList placed = placedKeys(layout);
            // Both lists are sorted before comparing, so order doesn't matter but counts do. A key
            // placed twice, or placed and also listed without a button, makes the merged list
            // differ from the profile's.
            QStringList all = placed + layout.withoutButton;
            QStringList expected = profile.keyNames;
            std::sort(all.begin(), all.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(all, expected);  // none missing, none twice, none the device lacks
            // The sorted comparison only shows two differing lists; this check names the key that
            // has both a place and a without-button entry.
            for (const QString &key : layout.withoutButton)
                EXPECT_FALSE(placed.contains(key)) << key.toStdString();
        }
    }
}

// A row as text: its parts left to right, " | " between them, a part's keys "," apart ("~" for the
// sensitivity place); ">" before a row that stands at the right.
QString rowText(const KeyRow &row)
{
    // A sense panel is shown as "~" in place of its keys, so whatever buttons it holds never
    // appear in the row text.
    QStringList parts;
    for (const KeyPart &part : row.parts)
        parts << (part.kind == KeyPartKind::SensePanel ? QStringLiteral("~") : namesOf(part).join(u','));
    // For example, a right-aligned row holding keys 22 down to 17 renders as ">22,21,20,19,18,17".
    return (row.alignRight ? QStringLiteral(">") : QString()) + parts.join(QStringLiteral(" | "));
}

// The tab and row fields are indexes into the layout, and the text is in rowText's form.
struct RowCase {
    const char *device;
    const char *direction;
    int tab;
    int row;
    const char *text;
};

TEST(KeyLayout, RowsStandAsTheScreensArrangeThemForEachDirection)
{
    // For flipped layouts, whole parts swap sides while the keys inside a part keep their order.
    // Compare the Varrin's row 4 in "std" and in "flip": its parts reverse, yet "P2,A,B,X,Y" reads
    // the same both ways. Number rows can reverse within the part instead, as in the Corvel's
    // "15,14,13,12,11".
    const RowCase cases[] = {
        {"zorv-corvel", "std", 0, 0, "1,2,3,4,5"},
        {"zorv-corvel", "flip", 0, 2, "15,14,13,12,11"},
        {"zorv-corvel", "flip", 0, 3, "P1,Fwd,Left,Bwd,Right | ~ | Up,Down"},  // same order both ways
        {"zorv-pellin", "flip", 0, 0, "1,2,3,4,5"},
        {"zorv-varrin", "flip", 0, 0, "5,4,3,2,1"},
        {"zorv-varrin", "std", 0, 4, "P2,A,B,X,Y | P1,Fwd2,Fwd,Left,Bwd,Right | ~ | Up1,Down1,Up2,Down2 | P3,AA,BB,XX,YY"},
        {"zorv-varrin", "flip", 0, 4, "P3,AA,BB,XX,YY | Up1,Down1,Up2,Down2 | P1,Fwd2,Fwd,Left,Bwd,Right | ~ | P2,A,B,X,Y"},
        {"zorv-varrin", "flip", 0, 5, "Z4,Z3,Z2,Z1"},
        {"zorv-hollin", "std", 0, 1, "7,8,9,10,11"},
        {"zorv-hollin", "flip", 0, 3, ">22,21,20,19,18,17"},
        {"zorv-hollin", "flip", 0, 4,
         "Z1,Z2,Z3,Z4 | P3,AA,BB,XX,YY | Up1,Down1,Up2,Down2,Up3,Down3 | P1,Fwd2,Fwd,Left,Bwd,Right | ~ | P2,A,B,X,Y"},
        {"zorv-hollin", "flip", 0, 5, "Y4,Y3,Y2,Y1"},
        {"zorv-quillet", "lh", 0, 0, "4,3,2,1"},
        {"zorv-quillet", "rh", 0, 4, "P2,P3,A,B,X,Y | P1,Up1,Down1,Up2,Down2,Up3,Down3 | Fwd,Left,Bwd,Right"},
        {"zorv-quillet", "lh", 0, 4, "Fwd,Left,Bwd,Right | P1,Up1,Down1,Up2,Down2,Up3,Down3 | P2,P3,A,B,X,Y"},
        {"zorv-nembra", "rh", 0, 1, "Up1,Down1,Up2,Down2,P2 | P3 | P1,A,B,X,Y | Fwd,Left,Bwd,Right"},
        {"zorv-nembra", "lh", 0, 0, "4,3,2,1"},
        {"zorv-nembra", "lh", 0, 1, "Fwd,Left,Bwd,Right | P1,A,B,X,Y | P3 | Up1,Down1,Up2,Down2,P2"},
        {"zorv-pellin2", "flip", 0, 2, "7,8,9"},
        {"zorv-quillet2", "lh", 0, 0, "1,5,10 | 2,6,11,15 | 3,7,12,16 | 4,8,13 | 9,14"},
        {"zorv-quillet2", "rh", 0, 1, "P2,A,B,X,Y,P1 | P3,Up1,Down1,Up2,Down2,Up3,Down3 | Fwd,Left,Bwd,Right"},
        {"zorv-ostrel", "flip", 0, 0, ">6,5,4,3,2,1"},
        {"zorv-ostrel", "std", 0, 3, "P1,A,B,X,Y | P2,Fwd2,Fwd,Left,Bwd,Right | ~"},
        {"zorv-ostrel", "flip", 0, 3, "P2,Fwd2,Fwd,Left,Bwd,Right | ~ | P1,A,B,X,Y"},
        {"zorv-ostrel", "flip", 0, 4, "Z4,Z3,Z2,Z1"},
        {"zorv-ostrel", "flip", 1, 0,
         "P6,D3Left1,D3Right1,D3Left2,D3Right2,D3Left3,D3Right3 | P5,D2Left1,D2Right1,D2Left2,D2Right2,D2Left3,D2Right3 | "
         "P4,D1Left1,D1Right1,D1Left2,D1Right2,D1Left3,D1Right3 | P3,Up1,Down1,Up2,Down2,Up3,Down3"},
        {"zorv-kaddo", "flip", 0, 3, ">14,13"},
        {"zorv-kaddo", "flip", 0, 4, "P1,Fwd2,Fwd,Left,Bwd,Right | ~ | P2,Up1,Down1,Up2,Down2,Up3,Down3"},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(std::string(c.device) + ' ' + c.direction);
        const KeyLayout layout = layoutOf(c.device, c.direction);
        // These assertions end the case before indexing past the layout, which would otherwise be
        // undefined behaviour.
        ASSERT_LT(c.tab, layout.tabs.size());
        ASSERT_LT(c.row, layout.tabs[c.tab].rows.size());
        EXPECT_EQ(rowText(layout.tabs[c.tab].rows[c.row]), QString::fromLatin1(c.text)) << "row " << c.row;
    }
}

// The size field holds the button's width and height, and the top offset is how far down the key's
// part starts.
struct SizeCase {
    const char *device;
    const char *direction;
    const char *key;
    QSize size;
    int topOffset;
};

// The keys whose button differs with the direction, and the Quillet2's staggered columns.
TEST(KeyLayout, ButtonSizesAndOffsetsFollowTheDirection)
{
    const SizeCase cases[] = {
        {"zorv-corvel", "std", "1", {140, 35}, 0},   {"zorv-corvel", "flip", "1", {140, 40}, 0},
        {"zorv-varrin", "std", "P2", {140, 35}, 0},  {"zorv-varrin", "flip", "P2", {140, 40}, 0},
        {"zorv-varrin", "flip", "1", {140, 30}, 0},  {"zorv-hollin", "flip", "22", {140, 40}, 0},
        {"zorv-hollin", "flip", "A", {140, 40}, 0},  {"zorv-hollin", "flip", "Up1", {140, 35}, 0},
        {"zorv-quillet", "rh", "16", {140, 35}, 0},  {"zorv-quillet", "lh", "16", {140, 40}, 0},
        {"zorv-nembra", "lh", "4", {140, 40}, 0},    {"zorv-nembra", "lh", "Fwd", {150, 35}, 0},
        {"zorv-quillet2", "rh", "1", {135, 35}, 10}, {"zorv-quillet2", "rh", "9", {135, 35}, 60},
        {"zorv-quillet2", "lh", "1", {135, 35}, 20}, {"zorv-quillet2", "lh", "9", {135, 35}, 75},
        // Only "rh" takes the right-handed offsets.
        {"zorv-quillet2", "RH", "3", {135, 35}, 30}, {"zorv-ostrel", "std", "D1Left1", {170, 35}, 0},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(std::string(c.device) + ' ' + c.direction + ' ' + c.key);
        const KeyLayout layout = layoutOf(c.device, c.direction);
        // The loop doesn't stop at a match, so the last part containing the key wins. The first
        // test ensures a key is placed at most once.
        const KeyPart *found = nullptr;
        for (const KeyTab &tab : layout.tabs)
            for (const KeyRow &row : tab.rows)
                for (const KeyPart &part : row.parts)
                    if (namesOf(part).contains(QString::fromLatin1(c.key)))
                        found = &part;
        // A key with no button, or one listed only without a button, stops the case here before
        // the null pointer is dereferenced.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->buttonSize, c.size);
        EXPECT_EQ(found->topOffset, c.topOffset);
    }
}

// A direction text the catalogue never gives is drawn as the model's mirrored (or other-hand) one.
TEST(KeyLayout, AnUnknownDirectionTakesTheOtherArrangement)
{
    // Each model is paired with the direction its unknown inputs are expected to fall back to.
    const std::pair<const char *, const char *> models[] = {
        {"zorv-corvel", "flip"}, {"zorv-hollin", "flip"}, {"zorv-ostrel", "flip"}, {"zorv-kaddo", "flip"},
        {"zorv-varrin", "flip"}, {"zorv-quillet", "lh"},  {"zorv-nembra", "lh"},  {"zorv-quillet2", "lh"},
    };
    for (const auto &[device, other] : models) {
        // "STD" is treated as unknown, so direction labels are matched with their exact case.
        for (const char *odd : {"", "STD", "x"}) {
            EXPECT_EQ(layoutOf(device, odd), layoutOf(device, other))
                << device << " '" << odd << "'";
        }
    }
    // The two models whose keys never move.
    for (const char *device : {"zorv-pellin", "zorv-pellin2"})
        EXPECT_EQ(layoutOf(device, "std"), layoutOf(device, "flip"));
}

}  // namespace
