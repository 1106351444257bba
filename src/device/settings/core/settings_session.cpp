#include "device/settings/core/settings_session.h"

#include "common/func/serialLink.h"
#include "i18n/localeSettings.h"

void textUpdate(const SettingsSessionPtr &s, const QString &text)
{
    if (!s->view)
        return;
    s->state.statusText = text;
    emit s->view->statusChanged(text);
    s->redraw();
    s->newestMessage.shown(s->view.data(), [weak = std::weak_ptr<SettingsSession>(s)] {
        const SettingsSessionPtr s = weak.lock();
        if (!s || !s->view)
            return;
        s->state.statusText = s->readFailed ? texts().main2.readError : QString();
        emit s->view->statusChanged(s->state.statusText);
        s->redraw();
    });
}

QCoro::Task<bool> writeChecked(const SettingsSessionPtr &s, const QString &command)
{
    co_return co_await SerialWriteCheck(0, s->state.address, command);
}
