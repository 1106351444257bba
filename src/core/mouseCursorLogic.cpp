/*
 * Turns each change on the mouse page into one register write on the device at the page's port,
 * for the channel taken from the screen's map when the page opens. writeParameter looks the
 * parameter up in the table from mouseParameters, waits for its turn in the page's operation
 * queue, checks that the map still describes the device on the port, and only after the device
 * took the write stores the value in the shared map and sends "complete;". changeBallKeyContinue
 * maps a direction number to its checkbox and goes through the same write.
 */
#include "core/mouseCursorLogic.h"

#include "common/func/serialLink.h"
#include "common/func/backgroundStep.h"
#include "common/func/webAccess.h"
#include "i18n/localeSettings.h"
#include "platform/core/systemSettings.h"

#include <QPointer>

MouseCursorLogic::MouseCursorLogic(QString address_, ScreenParams params_, QString deviceName_, QObject *parent)
    : DevicePageLogic(std::move(address_), std::move(params_), std::move(deviceName_), parent)
{
    // A map without "channel" leaves channel 0; the range check happens at each write, not here.
    channel = params.value(QStringLiteral("channel")).value_or(0);
}

QCoro::Task<> MouseCursorLogic::writeParameter(QString name, int value)
{
    const MouseParameter *parameter = mouseParameter(name);
    if (!parameter)
        co_return;
    // Refused before taking a queue turn, so nothing is sent; the emit puts the control back on
    // the map's value.
    if (channel < 0 || channel >= mouseChannels) {
        textUpdate(texts().main2.writeError);
        emit changed();
        co_return;
    }
    QPointer<MouseCursorLogic> self(this);
    // Copied before any await, because the page object may be gone when the coroutine resumes;
    // self is checked before touching members again.
    const QString port = address;
    const ScreenParams map = params;
    const QString command = mouseWriteCommand(channel, parameter->offset, value);
    // A write waits for the page's earlier operations, and runs even when the page closed meanwhile.
    OperationQueue::Turn turn = co_await queue.turn();
    if (!map.deviceOnPortIsRead()) {
        if (self && refusedForAnotherDevice())
            emit changed();
        co_return;
    }
    const bool written = co_await SerialWriteCheck(0, port, command);
    if (!written) {
        if (self) {
            textUpdate(texts().main2.writeError);
            emit changed();  // the control goes back to the map's value
        }
        co_return;
    }
    // What the device took enters the screen's map even when this page has closed meanwhile.
    map.store(name, value);
    if (self)
        emit changed();
    // Created in both cases, so "complete;" is always sent after a taken write; only whether this
    // write waits for it differs.
    QCoro::Task<bool> complete = SerialWrite(port, QStringLiteral("complete;"));
    if (parameter->awaitsComplete)
        co_await complete;
    else
        startWithoutWaiting(std::move(complete));
}

QCoro::Task<> MouseCursorLogic::changeBallKeyContinue(int type, int value)
{
    // A type outside 0 to 3 finds no parameter, and nothing is written.
    if (const MouseParameter *parameter = ballKeyContinueParameter(type))
        co_await writeParameter(parameter->name, value);
}

QCoro::Task<> MouseCursorLogic::openOsMouseSetting()
{
    QPointer<MouseCursorLogic> self(this);
    bool opened = false;
    // Where no system settings page is offered, opened stays false and the message below is shown.
    if (systemMouseSettingsAvailable())
        opened = co_await webAccess(systemMouseSettingsAddress());
    if (!opened && self)
        textUpdate(texts().mouse.osSettingUnavailable);
}
