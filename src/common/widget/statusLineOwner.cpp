/*
 * Finds the owner by trying dynamic_cast on each widget up the parent chain, starting at part.
 */
#include "common/widget/statusLineOwner.h"

#include <QWidget>

StatusLineOwner *statusLineOwnerOf(QWidget *part)
{
    for (QWidget *w = part; w; w = w->parentWidget()) {
        if (auto *owner = dynamic_cast<StatusLineOwner *>(w))
            return owner;
    }
    return nullptr;
}
