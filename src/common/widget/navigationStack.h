#pragma once

#include "common/widget/pendingResult.h"

#include <QPointer>
#include <QWidget>

#include <any>
#include <optional>
#include <vector>

class QStackedLayout;

// The one stack of pages of a window. Pushing a page shows it on top and gives a step that
// completes with the page's result when the page leaves the stack: the value it was popped with,
// or nothing (back, Cancel, the page or the stack going away). The stack owns its pages and
// deletes a page once it has left.
class NavigationStack : public QWidget {
    Q_OBJECT
public:
    explicit NavigationStack(QWidget *parent = nullptr);
    ~NavigationStack() override;

    // The bottom page; it is never popped. The stack takes it over.
    void setRoot(QWidget *root);
    QWidget *root() const;
    QWidget *top() const;
    int depth() const { return static_cast<int>(_entries.size()); }

    // Shows `page` on top. The result is nothing when the page leaves with no value or a value of
    // another type.
    template <typename T>
    QCoro::Task<std::optional<T>> push(QWidget *page);

    // The page (and any above it) leaves the stack; `page` with the result, the others with nothing.
    template <typename T>
    void pop(QWidget *page, T result) { popWith(page, std::any(std::move(result))); }
    void pop(QWidget *page) { popWith(page, std::nullopt); }  // back or Cancel
    // Every page above the root leaves with nothing.
    void popToRoot();

    // The stack that holds `widget`, and the page of it that contains `widget`.
    static NavigationStack *of(const QWidget *widget);
    QWidget *pageOf(const QWidget *widget) const;

signals:
    void topChanged(QWidget *top);

private:
    struct Entry {
        QWidget *page;
        PendingResult<std::any> result;
    };

    PendingResult<std::any> pushEntry(QWidget *page);
    void popWith(QWidget *page, std::optional<std::any> result);
    void removeTop(std::optional<std::any> result);
    void forget(QWidget *page);  // a page deleted by someone else leaves with nothing
    void showTop();
    int indexOf(const QWidget *page) const;

    QStackedLayout *_layout;
    std::vector<Entry> _entries;
};

// Pushes a page onto the navigation stack that holds `from`, without waiting for its result; with
// no stack there, the page is deleted.
void openPage(QWidget *from, QWidget *page);

template <typename T>
QCoro::Task<std::optional<T>> NavigationStack::push(QWidget *page)
{
    if (!page)
        co_return std::nullopt;
    const PendingResult<std::any> pending = pushEntry(page);
    // The stack may be gone once the page has left: nothing of it is touched after this point.
    const std::optional<std::any> result = co_await pending.wait();
    if (!result)
        co_return std::nullopt;
    if (const T *value = std::any_cast<T>(&*result))
        co_return *value;
    co_return std::nullopt;
}
