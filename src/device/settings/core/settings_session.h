#pragma once

// What the settings logic's operations share (all ten models): the screen's state with the operation queue,
// kept alive by every step that works on it, so a step may end after its screen is gone.

#include "common/func/newestMessage.h"
#include "common/func/operationQueue.h"
#include "device/settings/core/settings_logic.h"
#include "device/settings/core/model_description.h"
#include "device/settings/core/shown_values.h"
#include "device/device_profile_registers.h"

#include <QPointer>

#include <map>
#include <memory>

// Everything an operation needs, shared with its steps so they can outlive the screen.
struct SettingsSession {
    SettingsState state;
    const ModelDescription *description = nullptr;  // the model's, given when the logic is made
    // Shared by every screen on the port: an operation of one waits for those of the others.
    OperationQueue queue;
    // What the first generation keeps of this device (model, port and USB serial number) for its
    // next screen; null for the RP2354 models, and while another device is on the port.
    std::shared_ptr<ShownValues> kept;
    // The USB serial number of the device whose values are on show ("" where its port has none):
    // the one the screen opened on, then the one of each device read whole.
    QString usbSerial;
    // The port gave another serial number (or none where there was one) since that device was read:
    // nothing is written until a read comes whole.
    bool anotherDevice = false;
    QPointer<SettingsLogic> view;  // null once the screen is gone
    SettingsLogic::TextDialog askText;
    SettingsLogic::QuestionDialog askQuestion;
    int busy = 0;               // operations that hold the busy overlay
    quint64 newestLoad = 0;     // the load asked for last; older loads apply nothing
    // The last load of the shown channel failed: the read error comes back whenever the status line
    // would clear, until a load succeeds.
    bool readFailed = false;
    NewestMessage newestMessage;  // the message shown last; only its own clearing takes it away
    std::map<QString, int> ledBeforeDrag;

    const DeviceProfile &profile() const { return *state.profile; }
    int channel() const { return state.params.value(QStringLiteral("channel")); }

    // The first generation keeps what the screen shows per device: its next screen starts from it.
    void keepShared()
    {
        if (kept) {
            kept->keys = state.keys;
            kept->params = state.params;
            kept->layout = state.layout;
        }
    }
    // The one way the layout on show changes: the key list names the keys' codes in it and, where the
    // device said it holds it, the "keyboard" value on show is it (where it did not, that value stays
    // what the device last answered). A layout the model lacks changes nothing.
    void showLayout(ShownLayout layout);
    // The device may hold another layout than the one the keys are named in.
    void layoutUnknown() { showLayout({state.layout.index, false}); }
    void redraw()
    {
        keepShared();
        if (view)
            emit view->redraw();
    }
};


using SettingsSessionPtr = std::shared_ptr<SettingsSession>;

// Shows a message in the status line for its full time, then clears it (back to the read error while
// the shown channel's read failed). A message shown meanwhile takes its place and its time: an
// earlier message's clearing never takes a later one away. Nothing once the screen is gone.
void textUpdate(const SettingsSessionPtr &s, const QString &text);

// Holds the busy overlay for the life of an operation that shows it.
class BusyScope {
public:
    explicit BusyScope(SettingsSessionPtr s) : _s(std::move(s))
    {
        ++_s->busy;
        _s->state.loading = true;
        _s->redraw();
    }
    ~BusyScope()
    {
        if (--_s->busy == 0)
            _s->state.loading = false;
        _s->redraw();
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    SettingsSessionPtr _s;
};

// The session belongs to the device it read. Whether the device on the port now is that one, told
// by the port's USB serial number: another number there, or none where there was one, makes the
// screen unread and its layout unknown, and its values are no longer kept as the read device's,
// until a read comes whole (readWholeFrom). Ports without serial numbers tell no devices apart.
bool sessionDeviceOnPort(SettingsSession &s);
// The message of a write that did not go through: why nothing was sent, where another device took
// the port during the operation; otherwise the write error.
QString writeFailureText(const SettingsSession &s);
// An operation that would write while another device is on the port is refused, saying why. True
// when refused.
bool refusedForAnotherDevice(const SettingsSessionPtr &s);
// A read came whole from the device with that serial number: the session is that device's from now
// on. Another device's read starts from what is kept for it (as its own screen would), not from the
// values on show, which were the other device's.
void readWholeFrom(SettingsSession &s, const QString &usbSerial);

// A register or closing command through the link's checked write; false, with nothing sent, while
// another device is on the port.
QCoro::Task<bool> writeChecked(const SettingsSessionPtr &s, const QString &command);
// A closing command ("complete;") through the link's plain write, which nobody judges; nothing is
// sent while another device is on the port.
QCoro::Task<> writeClosing(const SettingsSessionPtr &s, const QString &command);

