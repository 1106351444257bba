/*
 * A layout that stacks its non-empty items top to bottom at their hinted heights, each as wide as
 * the content area. Its size hint and minimum are worked out once into _measured and reused until
 * invalidate clears them; addItem and takeAt both invalidate.
 */
#include "common/widget/lineColumn.h"

#include <algorithm>

// The layout owns its items and deletes them with itself.
LineColumn::~LineColumn() { qDeleteAll(_items); }

void LineColumn::addItem(QLayoutItem *item)
{
    _items.append(item);
    invalidate();
}

QLayoutItem *LineColumn::takeAt(int index)
{
    // An index out of range gives null, as QLayout expects from takeAt once its items run out.
    if (index < 0 || index >= _items.size())
        return nullptr;
    QLayoutItem *item = _items.takeAt(index);
    invalidate();
    return item;
}

void LineColumn::invalidate()
{
    _measured.reset();
    QLayout::invalidate();
}

void LineColumn::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect inside = contentsRect();
    int top = inside.top();
    for (QLayoutItem *item : std::as_const(_items)) {
        if (item->isEmpty())
            continue;
        const int height = item->sizeHint().height();
        // An item starting below the bottom is given zero height but still moves top on, so the
        // items after it keep their places.
        const QRect place(inside.left(), top, inside.width(), top <= inside.bottom() ? height : 0);
        if (item->geometry() != place)  // most items stay as they are
            item->setGeometry(place);
        // Hidden items skip this, so they add neither height nor spacing.
        top += height + spacing();
    }
}

const LineColumn::Sizes &LineColumn::measured() const
{
    if (!_measured) {
        int width = 0;
        int minimumWidth = 0;
        int height = 0;
        int shown = 0;
        for (const QLayoutItem *item : _items) {
            if (item->isEmpty())
                continue;
            const QSize hint = item->sizeHint();
            width = std::max(width, hint.width());
            minimumWidth = std::max(minimumWidth, item->minimumSize().width());
            height += hint.height();
            ++shown;
        }
        // Spacing goes only between shown items: three items 20 high with spacing 4 give 68.
        height += spacing() * std::max(shown - 1, 0);
        const QMargins margins = contentsMargins();
        const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
        // The minimum width is the widest item minimum, but the minimum height is the full stack.
        _measured = Sizes{QSize(width, height) + around, QSize(minimumWidth, height) + around};
    }
    return *_measured;
}
