/*
 * Lays out the macro buttons ten per row and decides whether the caution shows.
 */
#include "input/core/macroPanelData.h"

#include <algorithm>

MacroPanelData macroPanelData(const PickerModel &model, int singleKey)
{
    constexpr int perRow = 10;
    MacroPanelData d;
    const int count = model.macroCount();
    // With 23 macros the rows hold 1–10, 11–20 and 21–23; zero macros give no rows.
    for (int first = 1; first <= count; first += perRow) {
        d.rows.append(prefixedLine(QStringLiteral("Macro."), numberNames(first, std::min(first + perRow - 1, count)),
                                   {55, 40}, KeyColour::pinkHalf));
    }
    d.caution = singleKey == 0 && !model.isAvrdude();
    return d;
}
