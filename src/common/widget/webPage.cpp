/*
 * Starts the open without waiting for it. The widget is held by a QPointer across the await, so a
 * failure reported after the widget has gone does nothing.
 */
#include "common/widget/webPage.h"

#include "common/func/backgroundStep.h"
#include "common/func/statusMessageTime.h"
#include "common/func/webAccess.h"
#include "common/widget/statusLineOwner.h"
#include "i18n/localeSettings.h"

#include <QPointer>
#include <QWidget>

namespace {

QCoro::Task<> openAndSayWhenNot(QPointer<QWidget> from, QString address)
{
    const bool opened = co_await webAccess(address);
    // Success, or a widget deleted during the await, ends here with nothing shown.
    if (opened || !from)
        co_return;
    // The owner is looked up only now, from the widget as it stands after the await.
    if (StatusLineOwner *owner = statusLineOwnerOf(from))
        owner->showStatus(texts().webPageUnopened, statusMessageSeconds);
}

}  // namespace

void openWebPage(QWidget *from, const QString &address) { startWithoutWaiting(openAndSayWhenNot(from, address)); }
