#include "common/widget/pageScrollArea.h"

void PageScrollArea::setFootStrip(int height)
{
    if (height != footStrip())
        setViewportMargins(0, 0, 0, std::max(0, height));
}
