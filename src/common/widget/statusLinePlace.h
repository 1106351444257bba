#pragma once

#include <QPointer>
#include <QWidget>

class PageScrollArea;
class StatusLine;

// The place of a page's status line in the page's layout. The line stands there while that place is
// wholly in view in the scroll area of the page frame. On a page taller or wider than the window
// (or grown so by a long message) it stands instead in a strip at the foot of the scroll area, which
// the scrolled view leaves free for it: a message is never shown where nobody sees it, and never
// over a control, which the user can still scroll to. It goes back to its place, and the view takes
// its whole height again, once the user scrolls there.
class StatusLinePlace : public QWidget {
    Q_OBJECT
public:
    explicit StatusLinePlace(StatusLine *line, QWidget *parent = nullptr);
    ~StatusLinePlace() override;

    bool pinned() const { return _pinned; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchScrollArea();
    void place();
    void putBack();

    QPointer<QWidget> _holder;  // carries the line; a child of the scroll area while pinned
    QPointer<StatusLine> _line;
    QPointer<PageScrollArea> _scroll;
    bool _pinned = false;
    bool _placing = false;  // the strip's own change of the view comes back here
};
