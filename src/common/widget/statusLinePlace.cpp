#include "common/widget/statusLinePlace.h"

#include "common/theme/appTheme.h"
#include "common/widget/statusLine.h"

#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int pinnedPadding = 4;

// The line's carrier. Pinned over the page it lays the page's background under a message, so the
// message reads clearly over what it covers; clicks always go through to what lies beneath.
class LineHolder : public QWidget {
public:
    LineHolder(StatusLine *line, QWidget *parent) : QWidget(parent), _line(line)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setParent(this);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    bool pinned = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (pinned && _line && !_line->text().isEmpty())
            QPainter(this).fillRect(rect(), ThemeColors::pageBackground());
    }

private:
    QPointer<StatusLine> _line;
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
    delete _holder;  // while pinned a child of the page, not of its place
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
        if (_pinned && _holder)
            _holder->hide();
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
        if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            _scroll = scroll;
            break;
        }
    }
    if (!_scroll)
        return;
    for (QWidget *w = parentWidget(); w && w != _scroll; w = w->parentWidget())
        w->installEventFilter(this);
    for (QScrollBar *bar : {_scroll->horizontalScrollBar(), _scroll->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &StatusLinePlace::place);
}

void StatusLinePlace::place()
{
    if (!_holder || !_line || !isVisible())
        return;
    watchScrollArea();
    QWidget *viewport = _scroll ? _scroll->viewport() : nullptr;
    const QRect here(viewport ? mapTo(viewport, QPoint(0, 0)) : QPoint(), size());
    QWidget *page = _scroll ? _scroll->widget() : nullptr;
    const bool inView = !viewport || !page || viewport->rect().contains(here);
    auto *holder = static_cast<LineHolder *>(_holder.data());
    if (inView) {
        if (holder->parentWidget() != this)
            holder->setParent(this);
        holder->setGeometry(rect());
        _line->setGeometry(holder->rect());
    } else {
        // On the page itself, at the foot of its visible part: it stays the page's, and scrolls
        // back into place with every move of the page.
        if (holder->parentWidget() != page)
            holder->setParent(page);
        const int width = std::min(here.width(), viewport->width()) + 2 * pinnedPadding;
        const int height = here.height() + 2 * pinnedPadding;
        const int x = std::clamp(here.x() - pinnedPadding, 0, std::max(0, viewport->width() - width));
        const QPoint topLeft = page->mapFrom(viewport, QPoint(x, std::max(0, viewport->height() - height)));
        holder->setGeometry(QRect(topLeft, QSize(width, height)));
        _line->setGeometry(holder->rect().adjusted(pinnedPadding, pinnedPadding, -pinnedPadding, -pinnedPadding));
        holder->raise();
    }
    holder->pinned = !inView;
    _pinned = !inView;
    holder->show();
    _line->show();
    holder->update();
}
