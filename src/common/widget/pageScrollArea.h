#pragma once

#include <QScrollArea>

// The scrolling body of a page frame. A strip at its foot, under the scrolled view and over the
// horizontal scroll bar, can be kept for a widget that must stay in view on a page taller than the
// window (the status line): the view ends above the strip, so nothing of the page lies under it,
// and the page scrolls as far as before. The strip goes once its widget leaves the area.
class PageScrollArea : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;

    // `holder`, a child of this area, is laid into the strip by its owner; `height` 0 for none.
    void setFootStrip(QWidget *holder, int height);
    int footStrip() const { return viewportMargins().bottom(); }

protected:
    void childEvent(QChildEvent *event) override;

private:
    const QObject *_stripHolder = nullptr;  // compared only: it may be gone when it leaves
};
