/*
 * Chooses the selection left after removing one entry from a copy of the list.
 */
#include "common/func/listSelection.h"

#include <algorithm>

QString selectionAfterRemoving(QStringList list, int index)
{
    list.removeAt(index);
    if (list.isEmpty())
        return QString();
    return list.at(std::min<qsizetype>(index, list.size() - 1));
}
