#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

// A page's list of texts (files, commands, steps) with at most one row chosen: drawn from the page's
// fields, so the rows are rebuilt only when they changed and the chosen row is the field's.

// Shows `rows` with the row `selected` chosen (none for any index outside the list), in the list look
// of the current display mode.
void showTextRows(QListWidget *list, const QStringList &rows, int selected);
