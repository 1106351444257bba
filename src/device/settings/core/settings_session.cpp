#include "device/settings/core/settings_session.h"

#include "common/const/keyCodeTables.h"
#include "common/func/serialLink.h"
#include "i18n/layoutTexts.h"
#include "i18n/localeSettings.h"

#include <algorithm>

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

void SettingsSession::showLayout(ShownLayout layout)
{
    const std::optional<QStringList> names = keyNamesForLayout(description->keySet, layout.index);
    if (!names)
        return;
    state.layout = layout;
    state.keyList = *names;
    if (layout.known)
        state.params.insert(QStringLiteral("keyboard"), layout.index);
}

namespace {

// A device is plugged in at the port, as the system lists its ports.
bool portListed(const QString &name)
{
    const QList<SerialPortInfo> ports = serialBackend().listPorts();
    return std::any_of(ports.begin(), ports.end(), [&name](const SerialPortInfo &p) { return p.name == name; });
}

}  // namespace

bool sessionDeviceOnPort(SettingsSession &s)
{
    if (s.anotherDevice)
        return false;
    const QString now = portUsbSerial(s.state.address);
    if (now == s.usbSerial)
        return true;
    // No number where there was one: a device without one is another device; no device at all
    // takes nothing, and a write to it fails as any write to a missing device does.
    if (now.isEmpty() && !portListed(s.state.address))
        return true;
    // What the pages the screen opened changed is the read device's still; from here on nothing of
    // the screen is.
    s.keepShared();
    s.kept.reset();
    s.anotherDevice = true;
    s.state.channelRead = false;
    s.layoutUnknown();
    s.redraw();
    return false;
}

QString writeFailureText(const SettingsSession &s)
{
    return s.anotherDevice ? layoutTexts().anotherDevice : texts().main2.writeError;
}

bool refusedForAnotherDevice(const SettingsSessionPtr &s)
{
    if (sessionDeviceOnPort(*s))
        return false;
    textUpdate(s, layoutTexts().anotherDevice);
    return true;
}

void readWholeFrom(SettingsSession &s, const QString &usbSerial)
{
    SettingsState &st = s.state;
    const ModelDescription &d = *s.description;
    s.anotherDevice = false;
    s.kept = shownValuesOf(d, st.address, usbSerial);
    if (usbSerial == s.usbSerial)
        return;
    s.usbSerial = usbSerial;
    const int channel = s.channel();
    st.keys = s.kept ? s.kept->keys : st.profile->defaultKeys;
    st.params = s.kept ? s.kept->params : st.profile->defaultParams;
    st.params.insert(QStringLiteral("channel"), channel);
}

QCoro::Task<bool> writeChecked(const SettingsSessionPtr &s, const QString &command)
{
    if (!sessionDeviceOnPort(*s))
        co_return false;
    co_return co_await SerialWriteCheck(0, s->state.address, command);
}

QCoro::Task<> writeClosing(const SettingsSessionPtr &s, const QString &command)
{
    if (sessionDeviceOnPort(*s))
        co_await SerialWrite(s->state.address, command);
}
