/*
 * Lays out a page as a title bar over a scroll area, with a floating button placed by hand over
 * the bottom-right corner, outside any layout. The title bar, page and scroll bars read their
 * colours from the theme at each paint. On every show the frame asks the navigation stack whether
 * its page is the root, to show or hide the back button, and the floating button is placed again
 * on every show and resize.
 */
#include "common/widget/baseFrame.h"

#include "common/theme/appFonts.h"
#include "common/theme/appTheme.h"
#include "common/widget/iconButton.h"
#include "common/widget/navigationStack.h"
#include "common/widget/pageScrollArea.h"
#include "common/widget/tn.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

namespace {
// Gap in pixels between the floating button and the frame's right and bottom edges.
constexpr int floatingMargin = 16;

// The title bar's colour follows the display mode at the moment it is drawn.
class TitleBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ThemeColors::titleBar()); }
};

// The scroll bars take their colours from the display mode each time they are drawn, like the page
// under them: a dark page does not get the toolkit's light bars. They are drawn flat on the style's
// own geometry (groove, thumb and the two arrow buttons), so they work as the style's bars do.
class PageScrollBar : public QScrollBar {
public:
    explicit PageScrollBar(Qt::Orientation orientation) : QScrollBar(orientation) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        // Asks for every sub-control so the style reports the arrow buttons' rectangles as well as
        // the groove and thumb.
        option.subControls = QStyle::SC_All;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), ThemeColors::scrollBarGroove());

        const auto part = [&](QStyle::SubControl control) {
            return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
        };
        // Inset 3 pixels on each side so the thumb floats inside the groove; a 16-pixel-wide bar
        // gives a 10-pixel thumb, radius 5, so its ends are fully round.
        const QRectF thumb = QRectF(part(QStyle::SC_ScrollBarSlider)).adjusted(3, 3, -3, -3);
        // No thumb when disabled, when the range is empty and there is nothing to scroll, or when
        // the inset leaves no area.
        if (isEnabled() && minimum() < maximum() && thumb.isValid()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ThemeColors::scrollBarThumb());
            const qreal radius = qMin(thumb.width(), thumb.height()) / 2;
            painter.drawRoundedRect(thumb, radius, radius);
        }
        const bool vertical = orientation() == Qt::Vertical;
        drawArrow(painter, part(QStyle::SC_ScrollBarSubLine), vertical ? Qt::UpArrow : Qt::LeftArrow);
        drawArrow(painter, part(QStyle::SC_ScrollBarAddLine), vertical ? Qt::DownArrow : Qt::RightArrow);
    }

private:
    static void drawArrow(QPainter &painter, const QRect &button, Qt::ArrowType direction)
    {
        // When the style gives the button no area, no arrow is drawn.
        if (button.isEmpty())
            return;
        const QPointF c = QRectF(button).center();
        // A 16 x 16 button gives h = 3.2: a triangle 6.4 wide and 3.2 deep, centred on the button.
        const qreal h = qMin(button.width(), button.height()) / 5.0;  // half the arrow's width
        // A triangle pointing along the bar's axis: its tip and the two ends of its base.
        QPointF tip, base1, base2;
        switch (direction) {
        case Qt::UpArrow:
            tip = {c.x(), c.y() - h / 2}, base1 = {c.x() - h, c.y() + h / 2}, base2 = {c.x() + h, c.y() + h / 2};
            break;
        case Qt::DownArrow:
            tip = {c.x(), c.y() + h / 2}, base1 = {c.x() - h, c.y() - h / 2}, base2 = {c.x() + h, c.y() - h / 2};
            break;
        case Qt::LeftArrow:
            tip = {c.x() - h / 2, c.y()}, base1 = {c.x() + h / 2, c.y() - h}, base2 = {c.x() + h / 2, c.y() + h};
            break;
        default:
            tip = {c.x() + h / 2, c.y()}, base1 = {c.x() - h / 2, c.y() - h}, base2 = {c.x() - h / 2, c.y() + h};
            break;
        }
        const QPointF arrow[] = {base1, base2, tip};
        painter.setPen(Qt::NoPen);
        painter.setBrush(ThemeColors::secondaryText());
        painter.drawPolygon(arrow, 3);
    }
};
}  // namespace

// The back button starts hidden and showEvent decides whether it appears; the action row sits at
// the bar's right end, after the title, which takes the stretch.
BaseFrame::BaseFrame(const QString &title, QWidget *body, QWidget *parent)
    : QWidget(parent), _titleBar(new TitleBar(this)),
      _back(new IconButton(MaterialIcon::arrowBack, 24, _titleBar)),
      _title(new TN(title, 20, 500, ThemeColors::titleBarText(), _titleBar)), _actionRow(new QHBoxLayout),
      _scroll(new PageScrollArea(this))
{
    _titleBar->setObjectName(QStringLiteral("titleBar"));
    _titleBar->setFixedHeight(titleBarHeight);
    _back->setObjectName(QStringLiteral("backButton"));
    _back->setColors(ThemeColors::titleBarText(), ThemeColors::titleBarText());
    _back->hide();
    connect(_back, &IconButton::clicked, this, &BaseFrame::goBack);
    _title->setObjectName(QStringLiteral("pageTitle"));

    auto *bar = new QHBoxLayout(_titleBar);
    bar->setContentsMargins(16, 0, 8, 0);
    bar->setSpacing(12);
    bar->addWidget(_back);
    bar->addWidget(_title, 1);
    bar->addLayout(_actionRow);

    _scroll->setObjectName(QStringLiteral("pageScroll"));
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBar(new PageScrollBar(Qt::Horizontal));
    _scroll->setVerticalScrollBar(new PageScrollBar(Qt::Vertical));
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    _scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With the viewport and the scroll area left unfilled, the frame's own paintEvent background
    // shows in both modes.
    _scroll->viewport()->setAutoFillBackground(false);
    _scroll->setAutoFillBackground(false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_titleBar);
    column->addWidget(_scroll, 1);
    setBody(body);
}

void BaseFrame::setTitle(const QString &title) { _title->setText(title); }
QString BaseFrame::title() const { return _title->text(); }

void BaseFrame::setBody(QWidget *body)
{
    // Setting the current body again does nothing, so takeWidget cannot delete the very body being
    // set.
    if (body == _body)
        return;
    // The old body is deleted even if the caller still holds it; a nullptr body leaves the scroll
    // area empty.
    delete _scroll->takeWidget();
    _body = body;
    if (body) {
        _scroll->setWidget(body);
        body->setAutoFillBackground(false);  // the page's own background shows through
    }
}

void BaseFrame::setFloatingActionButton(QWidget *button)
{
    if (button == _floating)
        return;
    // The previous button is deleted; as a QPointer, one already destroyed elsewhere is null here.
    delete _floating;
    _floating = button;
    if (button) {
        // Parented to the frame, not put in a layout, so it floats over the scroll area;
        // reparenting hides a widget, hence the show().
        button->setParent(this);
        button->show();
        placeFloatingButton();
    }
}

void BaseFrame::setActions(const QList<QWidget *> &actions)
{
    // Old actions that are also in the new list survive; the others are deleted. Entries destroyed
    // elsewhere are null and skipped.
    for (const QPointer<QWidget> &old : std::as_const(_actions)) {
        if (old && !actions.contains(old.data()))
            delete old;
    }
    _actions.clear();
    for (QWidget *action : actions) {
        _actionRow->addWidget(action);
        _actions.append(action);
    }
}

void BaseFrame::placeFloatingButton()
{
    if (!_floating)
        return;
    // The size hint clamped to the button's minimum and maximum; a 56 x 56 button on an 800 x 600
    // frame lands at (728, 528).
    const QSize size =
        _floating->sizeHint().expandedTo(_floating->minimumSize()).boundedTo(_floating->maximumSize());
    _floating->setGeometry(width() - size.width() - floatingMargin,
                           height() - size.height() - floatingMargin, size.width(), size.height());
    // Raised above its siblings, the title bar and scroll area, so neither covers it.
    _floating->raise();
}

void BaseFrame::paintEvent(QPaintEvent *) { QPainter(this).fillRect(rect(), ThemeColors::pageBackground()); }

void BaseFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeFloatingButton();
}

void BaseFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Checked again on every show, because whether the page is the stack's root is read only here.
    updateBackButton();
    placeFloatingButton();
}

void BaseFrame::updateBackButton()
{
    const NavigationStack *stack = NavigationStack::of(this);
    const QWidget *page = stack ? stack->pageOf(this) : nullptr;
    // Outside a stack, or on the root page, there is nowhere to go back to.
    const bool canGoBack = page && page != stack->root();
    _back->setVisible(canGoBack);
    // The bar's left margin shrinks from 16 to 4 when the back button takes the corner.
    _titleBar->layout()->setContentsMargins(canGoBack ? 4 : 16, 0, 8, 0);
}

void BaseFrame::goBack()
{
    // Pops this frame's page; outside a stack a click does nothing.
    if (NavigationStack *stack = NavigationStack::of(this))
        stack->pop(stack->pageOf(this));
}
