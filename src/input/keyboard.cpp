/*
 * Lays out the keyboard tab from the panel data, top to bottom. First comes the navigation line.
 * Next are Escape and two right-aligned function lines, then the typing lines and the bottom line.
 * A row follows in which the modifier notes fill exactly the width left of the arrow keys. Last
 * come the combination rows, if the data asks for them. lastKeyLeft repeats the row layout's
 * arithmetic, so the notes' width lines the arrows up under the bottom line's last key.
 */
#include "input/keyboard.h"

#include "common/theme/appTheme.h"
#include "common/widget/tn.h"
#include "i18n/localeSettings.h"
#include "input/core/keyboardPanelData.h"
#include "input/keyButton.h"
#include "input/keyLines.h"
#include "input/modifierRows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int panelWidth = 1015;
constexpr int rowGap = 6;

// Where the last key of a line starts, as the line's layout places it: the room between keys comes
// before every key that follows another key, and a gap adds only its own width.
qreal lastKeyLeft(const KeyLine &line)
{
    // Example, with keySpacing k: a 40-wide key, a 10-wide gap, then another 40-wide key. The
    // first key starts at 0 and x becomes 40. The gap makes x 50. The second key adds k and starts
    // at 50+k, which is returned.
    qreal x = 0;
    qreal left = 0;
    bool afterKey = false;
    for (const PanelKey &key : line) {
        if (key.isGap()) {
            x += key.size.width();
            continue;
        }
        if (afterKey)
            x += keySpacing;
        left = x;
        x += key.size.width();
        afterKey = true;
    }
    // An empty line, or one made only of gaps, returns 0.
    return left;
}

} // namespace

InputKeyboard::InputKeyboard(KeyCallback onKey_, QString currentKey_, const ParamMap &params, int singleKey_,
                             QWidget *parent)
    : ModifierPanel(std::move(currentKey_), parent), onKey(std::move(onKey_)), singleKey(singleKey_)
{
    setObjectName(QStringLiteral("inputKeyboard"));
    setMinimumWidth(panelWidth);
    const KeyboardPanelData data = keyboardPanelData(params, singleKey);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(rowGap);
    column->addLayout(keyLineLayout(data.navigation, onKey, params, this));

    auto *functionRow = new QHBoxLayout;
    // Escape stands twice the key spacing away from the function lines.
    functionRow->setSpacing(int(keySpacing) * 2);
    functionRow->addWidget(makeKeyButton(data.escape, onKey, params, this), 0, Qt::AlignTop);
    auto *functionLines = new QVBoxLayout;
    functionLines->setSpacing(int(keySpacing) + 2);
    for (const KeyLine &line : {data.functionLine1, data.functionLine2}) {
        QBoxLayout *l = keyLineLayout(line, onKey, params, this);
        l->insertStretch(0, 1); // the two lines end flush at the right
        functionLines->addLayout(l);
    }
    functionRow->addLayout(functionLines);
    functionRow->addStretch(1);
    column->addLayout(functionRow);

    for (const KeyLine &line : data.typing)
        column->addLayout(keyLineLayout(line, onKey, params, this));
    column->addLayout(keyLineLayout(data.bottom, onKey, params, this));

    // The notes fill the room left of the arrows; "Down" stands under "Up".
    const qreal upLeft = lastKeyLeft(data.bottom);
    // The second arrow key must start at upLeft, so the first starts one arrow width plus
    // keySpacing to its left. Example: upLeft 700, arrow width 50 and keySpacing 5 give 645.
    // data.arrows must hold at least one key, because first() is read.
    const qreal arrowsLeft = upLeft - data.arrows.first().size.width() - keySpacing;
    auto *lastRow = new QHBoxLayout;
    lastRow->setSpacing(0);
    auto *notes = new QWidget(this);
    // The fixed width keeps wrapping notes from pushing the arrows sideways. It only lines up
    // because lastRow has no spacing and the arrow line has no margins.
    notes->setFixedWidth(qRound(arrowsLeft));
    auto *noteLines = new QVBoxLayout(notes);
    noteLines->setContentsMargins(0, 0, 0, 0);
    noteLines->setSpacing(0);
    for (const QString &note : {texts().input.altMac, texts().input.commandWin}) {
        auto *text = new TN(note, 11, 400, ThemeColors::mainText(), notes);
        text->setWordWrap(true);
        noteLines->addWidget(text);
    }
    lastRow->addWidget(notes);
    lastRow->addLayout(keyLineLayout(data.arrows, onKey, params, this));
    column->addLayout(lastRow);

    // modifierRows comes from data built with singleKey.
    if (data.modifierRows) {
        column->addSpacing(8);
        column->addWidget(makeModifierRows(onKey));
    }
}

