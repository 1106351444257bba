/*
 * Provides the layout pieces shared by the picker's panels. keyLineLayout turns one KeyLine into a
 * horizontal row of buttons and fixed gaps. keyBlock stacks such rows in a widget. panelHeading
 * makes a heading label.
 */
#include "input/keyLines.h"

#include "common/theme/appTheme.h"
#include "common/widget/tn.h"
#include "input/keyButton.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QBoxLayout *keyLineLayout(const KeyLine &line, const KeyCallback &onKey, const ParamMap &params, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(keySpacing));
    for (const PanelKey &key : line) {
        // A gap becomes a spacing of its rounded width, so it takes room without making a button.
        if (key.isGap())
            row->addSpacing(qRound(key.size.width()));
        else
            row->addWidget(makeKeyButton(key, onKey, params, parent));
    }
    // The trailing stretch keeps the keys packed at the left when the row is wider than they are.
    row->addStretch(1);
    return row;
}

QWidget *keyBlock(const QList<KeyLine> &lines, const KeyCallback &onKey, const ParamMap &params, QWidget *parent)
{
    auto *block = new QWidget(parent);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(int(keySpacing));
    for (const KeyLine &line : lines)
        column->addLayout(keyLineLayout(line, onKey, params, block));
    return block;
}

TN *panelHeading(const QString &text, QWidget *parent)
{
    return new TN(text, 16, 500, ThemeColors::mainText(), parent);
}
