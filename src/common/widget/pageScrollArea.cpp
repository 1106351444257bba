/*
 * Keeps the foot strip as the viewport's bottom margin and drops it once its holder child is
 * removed from the area.
 */
#include "common/widget/pageScrollArea.h"

#include <QChildEvent>

void PageScrollArea::setFootStrip(QWidget *holder, int height)
{
    _stripHolder = height > 0 ? holder : nullptr;
    if (std::max(0, height) != footStrip())
        setViewportMargins(0, 0, 0, std::max(0, height));
}

void PageScrollArea::childEvent(QChildEvent *event)
{
    QScrollArea::childEvent(event);
    if (event->removed() && event->child() == _stripHolder)
        setFootStrip(nullptr, 0);
}
