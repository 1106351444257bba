#pragma once

#include <QString>
#include <QStringList>

// The entry selected once the one at index has left the list: the one that took its place, else the
// new last one; none when the list is left empty.
QString selectionAfterRemoving(QStringList list, int index);
