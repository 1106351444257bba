/*
 * Keeps a stack of pages in a QStackedLayout that shows only the top one, each page paired with a
 * PendingResult its opener may wait for. popWith removes every page above the given one with no
 * result, then that page with its result. A page deleted from elsewhere is forgotten through its
 * destroyed signal and gives nothing. Each way of removing an entry delivers a result for it, and
 * showTop then shows the new top and emits topChanged.
 */
#include "common/widget/navigationStack.h"

#include "common/func/backgroundStep.h"

#include <QStackedLayout>

NavigationStack::NavigationStack(QWidget *parent) : QWidget(parent), _layout(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("navigationStack"));
}

NavigationStack::~NavigationStack()
{
    // Every waiting step learns that its page will give nothing; the pages are deleted with the
    // stack, so their own deletion must no longer reach it.
    std::vector<Entry> entries = std::move(_entries);
    // A moved-from vector is only valid in an unspecified state; clearing it leaves the stack
    // empty while the results are delivered.
    _entries.clear();
    for (Entry &entry : entries) {
        // Cutting the destroyed connection keeps the pages' later deletion from calling forget on
        // a stack that is being destroyed.
        disconnect(entry.page, nullptr, this, nullptr);
        entry.result.deliver(std::nullopt);
    }
}

void NavigationStack::setRoot(QWidget *root)
{
    while (!_entries.empty())  // a new root replaces the whole stack
        removeTop(std::nullopt);
    // The root is entry 0, which popWith never removes.
    pushEntry(root);
}

QWidget *NavigationStack::root() const { return _entries.empty() ? nullptr : _entries.front().page; }
QWidget *NavigationStack::top() const { return _entries.empty() ? nullptr : _entries.back().page; }

PendingResult<std::any> NavigationStack::pushEntry(QWidget *page)
{
    Entry entry{page, {}};
    _entries.push_back(entry);
    _layout->addWidget(page);
    // forget only compares the address, so the half-destroyed page is never used.
    connect(page, &QObject::destroyed, this, [this, page] { forget(page); });
    showTop();
    return entry.result;
}

int NavigationStack::indexOf(const QWidget *page) const
{
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].page == page)
            return static_cast<int>(i);
    }
    return -1;
}

void NavigationStack::popWith(QWidget *page, std::optional<std::any> result)
{
    const int index = indexOf(page);
    if (index <= 0)
        return;  // not on the stack, or the root
    // With a depth of 4 and the page at index 1, indices 3 and 2 are removed with nothing, then
    // index 1 with the result, leaving the root on top.
    while (depth() > index + 1)
        removeTop(std::nullopt);
    removeTop(std::move(result));
    showTop();
}

void NavigationStack::popToRoot()
{
    if (depth() > 1)
        popWith(_entries[1].page, std::nullopt);
}

void NavigationStack::removeTop(std::optional<std::any> result)
{
    Entry entry = _entries.back();
    _entries.pop_back();
    // Disconnected first, so the deleteLater below never calls forget for an entry that is already
    // gone.
    disconnect(entry.page, nullptr, this, nullptr);
    _layout->removeWidget(entry.page);
    entry.page->hide();
    // Deleted later, so a pop called from one of the page's own handlers returns before the page
    // is gone.
    entry.page->deleteLater();
    // Delivered last, once the entry is off the stack and out of the layout.
    entry.result.deliver(std::move(result));
}

void NavigationStack::forget(QWidget *page)
{
    const int index = indexOf(page);
    if (index < 0)
        return;
    Entry entry = _entries[index];
    _entries.erase(_entries.begin() + index);
    entry.result.deliver(std::nullopt);
    // If the forgotten page was on top, the page below it is shown.
    showTop();
}

void NavigationStack::showTop()
{
    if (QWidget *page = top()) {
        _layout->setCurrentWidget(page);
        emit topChanged(page);
    }
}

NavigationStack *NavigationStack::of(const QWidget *widget)
{
    // The search starts at the parent, so a stack passed in finds an enclosing stack, not itself.
    for (QWidget *w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto *stack = qobject_cast<NavigationStack *>(w))
            return stack;
    }
    return nullptr;
}

QWidget *NavigationStack::pageOf(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        // The climb stops at the stack's direct child. A child that has left the stack but is not
        // yet deleted gives null.
        if (w->parentWidget() == this)
            return indexOf(w) >= 0 ? const_cast<QWidget *>(w) : nullptr;
    }
    return nullptr;
}

void openPage(QWidget *from, QWidget *page)
{
    NavigationStack *stack = NavigationStack::of(from);
    if (!stack) {
        // With no stack to show it, the page is deleted.
        delete page;
        return;
    }
    // The page's result is not waited for.
    startWithoutWaiting(stack->push<bool>(page));
}
