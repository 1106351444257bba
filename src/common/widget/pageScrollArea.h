#pragma once

#include <QScrollArea>

// The scrolling body of a page frame. A strip at its foot, under the scrolled view and over the
// horizontal scroll bar, can be kept for what must stay in view on a page taller than the window
// (the status line): the view ends above the strip, so nothing of the page lies under it, and the
// page scrolls as far as before.
class PageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

    void setFootStrip(int height);  // 0 for none
    int footStrip() const { return viewportMargins().bottom(); }
};
