#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;
class StatusLine;

// The place of a page's status line in the page's layout. The line stands there while that place is
// wholly in view in the scroll area of the page frame; on a page taller or wider than the window it
// stands at the foot of the visible part instead, over the page, so that a message is never shown
// where nobody sees it. It goes back to its place once the user scrolls there.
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

    QPointer<QWidget> _holder;  // carries the line; a child of the scrolled page while pinned
    QPointer<StatusLine> _line;
    QPointer<QScrollArea> _scroll;
    bool _pinned = false;
};
