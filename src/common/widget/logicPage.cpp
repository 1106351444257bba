/*
 * Base of the pages driven by a PageLogic. The page takes the logic as its child, redraws through
 * refresh when the logic reports a change and each time the page is shown, and passes the logic's
 * status messages to its status line. A subclass calls setUp once to put its body in a titled
 * frame and lay the busy overlay over that body. Headings and notes made through the helpers are
 * recoloured from the theme on every show.
 */
#include "common/widget/logicPage.h"

#include "common/func/pageLogic.h"
#include "common/theme/appTheme.h"
#include "common/widget/baseFrame.h"
#include "common/widget/navigationStack.h"
#include "common/widget/overlayLoading.h"
#include "common/widget/statusLine.h"
#include "common/widget/tn.h"

#include <QVBoxLayout>

LogicPage::LogicPage(PageLogic *logic, QWidget *parent) : QWidget(parent), _logic(logic), _status(new StatusLine)
{
    // The logic is deleted with the page.
    logic->setParent(this);
    // Queued: the redraw comes once the step that changed the logic has returned.
    connect(logic, &PageLogic::changed, this, &LogicPage::refresh, Qt::QueuedConnection);
    // Not queued, unlike changed: the status line takes each message as the logic sends it.
    connect(logic, &PageLogic::statusMessage, _status, &StatusLine::textUpdate);
}

void LogicPage::setUp(const QString &title, QWidget *body)
{
    _frame = new BaseFrame(title, body, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    // Until setUp has run _overlay is null, and showBusy does nothing.
    _overlay = new OverlayLoading(body, OverlayLoading::Cover::BelowTitleBar);
}

QString LogicPage::statusText() const { return _status->text(); }

void LogicPage::showBusy(bool on)
{
    // Only a change of visibility reaches the overlay, and every other overlay field is set to
    // nothing.
    if (_overlay && _overlay->fields().visible != on)
        _overlay->setFields(OverlayLoading::Fields{on, std::nullopt, std::nullopt, std::nullopt});
}

void LogicPage::close()
{
    // A page outside any navigation stack has nothing to close from.
    if (NavigationStack *stack = NavigationStack::of(this))
        stack->pop(this);
}

void LogicPage::showEvent(QShowEvent *event)
{
    for (TN *text : std::as_const(_headings))
        text->setColor(ThemeColors::mainText());
    for (TN *text : std::as_const(_notes))
        text->setColor(ThemeColors::secondaryText());
    // The texts are recoloured before refresh, so refresh works on the current colours.
    refresh();
    QWidget::showEvent(event);
}

TN *LogicPage::heading(const QString &objectName, qreal size)
{
    auto *text = new TN(QString(), size, 600, ThemeColors::mainText());
    text->setObjectName(objectName);
    _headings.append(text);
    return text;
}

TN *LogicPage::note(const QString &objectName)
{
    auto *text = new TN(QString(), 14, 400, ThemeColors::secondaryText());
    text->setObjectName(objectName);
    _notes.append(text);
    return text;
}
