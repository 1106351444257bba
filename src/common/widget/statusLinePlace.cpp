#include "common/widget/statusLinePlace.h"

#include "common/theme/appTheme.h"
#include "common/widget/pageScrollArea.h"
#include "common/widget/statusLine.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

constexpr int pinnedPadding = 4;

// The line's carrier. In the strip it lays the page's background under the line; clicks go
// through to what lies beneath.
class LineHolder : public QWidget {
public:
    LineHolder(StatusLine *line, QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setParent(this);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    bool pinned = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (pinned)
            QPainter(this).fillRect(rect(), ThemeColors::pageBackground());
    }
};

}  // namespace

StatusLinePlace::StatusLinePlace(StatusLine *line, QWidget *parent)
    : QWidget(parent), _holder(new LineHolder(line, this)), _line(line)
{
    setObjectName(QStringLiteral("statusLinePlace"));
    setSizePolicy(line->sizePolicy());
    _holder->installEventFilter(this);
}

StatusLinePlace::~StatusLinePlace()
{
    // While pinned a child of the scroll area, whose strip goes with it (the scroll area itself may
    // be going, so it is not asked to).
    delete _holder;
}

QSize StatusLinePlace::sizeHint() const { return _line ? _line->sizeHint() : QSize(); }
QSize StatusLinePlace::minimumSizeHint() const { return _line ? _line->minimumSizeHint() : QSize(); }
bool StatusLinePlace::hasHeightForWidth() const { return _line && _line->hasHeightForWidth(); }
int StatusLinePlace::heightForWidth(int width) const { return _line ? _line->heightForWidth(width) : -1; }

bool StatusLinePlace::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        place();
        break;
    case QEvent::Hide:
        putBack();
        break;
    default:
        break;
    }
    return handled;
}

bool StatusLinePlace::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == _holder) {
        if (type == QEvent::LayoutRequest) {  // the line's text changed its size
            updateGeometry();
            place();
        }
    } else if (type == QEvent::Move || type == QEvent::Resize) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

// Follows the scroll area around the place and every widget between them, whose moves move it.
void StatusLinePlace::watchScrollArea()
{
    if (_scroll)
        return;
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *scroll = qobject_cast<PageScrollArea *>(w)) {
            _scroll = scroll;
            break;
        }
    }
    if (!_scroll)
        return;
    for (QWidget *w = parentWidget(); w && w != _scroll; w = w->parentWidget())
        w->installEventFilter(this);
    _scroll->installEventFilter(this);
    for (QScrollBar *bar : {_scroll->horizontalScrollBar(), _scroll->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &StatusLinePlace::place);
}

// The line back in its place, and with it the view whole again.
void StatusLinePlace::putBack()
{
    _pinned = false;
    if (auto *holder = static_cast<LineHolder *>(_holder.data())) {
        holder->pinned = false;
        if (holder->parentWidget() != this)
            holder->setParent(this);
    }
}

void StatusLinePlace::place()
{
    if (!_holder || !_line || !isVisible() || _placing)
        return;
    _placing = true;
    watchScrollArea();
    auto *holder = static_cast<LineHolder *>(_holder.data());
    QWidget *viewport = _scroll ? _scroll->viewport() : nullptr;
    bool inView = true;
    QRect here(QPoint(), size());
    if (QWidget *page = _scroll ? _scroll->widget() : nullptr) {
        here.moveTopLeft(mapTo(viewport, QPoint(0, 0)));
        // Judged without the strip, so that the strip's own room (and the scroll bars it brings)
        // never decides whether it is needed: a page that fits the whole view keeps its line in
        // place; on one that scrolls anyway, the line's place must be in view.
        const int strip = _pinned ? _scroll->footStrip() : 0;
        const QSize whole = _scroll->maximumViewportSize() + QSize(0, strip);
        const QSize least = page->minimumSizeHint().expandedTo(page->minimumSize());
        const int leastHeight = page->hasHeightForWidth() ? std::max(least.height(), page->heightForWidth(whole.width()))
                                                          : least.height();
        const bool pageFits = least.width() <= whole.width() && leastHeight <= whole.height();
        inView = pageFits || viewport->rect().adjusted(0, 0, 0, strip).contains(here);
    }
    if (inView) {
        putBack();
        holder->setGeometry(rect());
        _line->setGeometry(holder->rect());
    } else {
        // As wide as the place where the view shows that much, the message wrapped to that width.
        const int width = std::min(here.width() + 2 * pinnedPadding, viewport->width());
        const int lineWidth = std::max(0, width - 2 * pinnedPadding);
        const int height = std::max(here.height(), _line->heightForWidth(lineWidth)) + 2 * pinnedPadding;
        _pinned = true;
        if (holder->parentWidget() != _scroll)
            holder->setParent(_scroll);
        _scroll->setFootStrip(holder, height);
        const QRect view = viewport->geometry();  // in the scroll area, above the strip now
        const int x = std::clamp(here.x() - pinnedPadding, 0, std::max(0, view.width() - width));
        holder->setGeometry(QRect(view.x() + x, view.bottom() + 1, width, height));
        _line->setGeometry(holder->rect().adjusted(pinnedPadding, pinnedPadding, -pinnedPadding, -pinnedPadding));
        holder->pinned = true;
        holder->raise();
    }
    holder->show();
    _line->show();
    holder->update();
    _placing = false;
}
