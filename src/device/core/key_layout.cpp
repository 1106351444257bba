/*
 * Flattens a layout into its key names in screen order: tab by tab, row by row, part by part, each
 * part's buttons in their listed order.
 */
#include "device/core/key_layout.h"

QStringList KeyPart::keyNames() const
{
    QStringList names;
    for (const KeyButtonPlace &button : buttons)
        names.append(button.name);
    return names;
}

QStringList KeyLayout::keyNames() const
{
    QStringList names;
    for (const KeyTab &tab : tabs) {
        for (const KeyRow &row : tab.rows) {
            for (const KeyPart &part : row.parts)
                names.append(part.keyNames());
        }
    }
    return names;
}
