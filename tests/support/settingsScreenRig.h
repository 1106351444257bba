#pragma once

#include "support/emulatedSerial.h"

#include "support/modelFirmware.h"

#include "device/settings/setting_page.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class DeviceSetting;
class DropdownItem;
class NavigationStack;
class SliderTrack;

// A settings screen as the user meets it: in the device-setting host page on the navigation stack
// of a shown window, talking to an emulated device of its model (any of the ten) and its firmware.
// Helpers act as a user would (click, choose, drag) and read what the screen shows.
class SettingsScreenRig {
public:
    // The window has the given size, or the one the model's family is tried at. The device's port
    // reports the given USB serial number ("" for none), or the one the backend gives it; the
    // screen reads it from the port.
    SettingsScreenRig(EmulatedSerialBackend &ports, const QString &deviceName, const QString &direction,
                      const QString &port = QStringLiteral("COM7"), std::optional<QSize> windowSize = std::nullopt,
                      const std::optional<QString> &usbSerial = std::nullopt);
    ~SettingsScreenRig();
    SettingsScreenRig(const SettingsScreenRig &) = delete;
    SettingsScreenRig &operator=(const SettingsScreenRig &) = delete;

    const QString portName;
    DeviceEmulator &device;
    ModelFirmware firmware;
    std::unique_ptr<QWidget> window;
    NavigationStack *stack = nullptr;
    QPointer<DeviceSetting> host;

    // Pushes the host page (the screen starts its first load when shown); with wait, until the
    // screen has settled, and the first load must have read the device. openUnchecked waits as
    // well, for a first load the test makes fail.
    void open(bool wait = true);
    void openUnchecked();
    // The screen in the host page; null once it is gone.
    SettingPage *page() const;
    template <typename View>
    View *view() const { return qobject_cast<View *>(page()); }
    // Waits until every operation started so far has ended and the event loop has caught up.
    void settle();

    // A widget of the screen (or of whatever page is on top) by object name; the one on show when
    // several share it. Null when there is none.
    QWidget *shown(const QString &objectName) const;
    SettingKeyButton *keyButton(const QString &key) const;
    QString keyText(const QString &key) const;  // what the shown button of the key reads, or "<none>"
    // Clicks the shown widget and lets what it started settle.
    void click(const QString &objectName);
    // A tap at the middle of where the widget stands, taken by whatever stands on top there (as on
    // a real window, where a layer over the widget takes it). Returns what took it.
    QWidget *tapOver(const QWidget *target);
    // Leaves the host page by a tap where its back button stands, which a busy layer must leave
    // free, then waits for what the screen had started: it runs on to its end without the screen.
    void leaveByBack();
    // Leaves the host page by its back button without waiting for what the screen still runs, and
    // opens the device's screen again in a new host page, as a user pressing Setting again; with
    // wait, until the new screen has settled.
    void openAgain(bool wait = true);
    void doubleClickFile(int row, bool wait = true);
    void clickFile(int row);
    // Chooses an item of the shown drop-down with that object name, as from its menu.
    void choose(const QString &dropdownName, const QString &item);
    std::optional<QString> dropdownValue(const QString &dropdownName) const;  // the item it shows
    QString label(const QString &objectName) const;  // the text of a shown label, or "<none>"
    // A drag of the shown slider: pressed at a value, moved to others, let go where it stands.
    SliderTrack *slider(const QString &sliderName) const;
    void pressSlider(const QString &sliderName, double value);
    void moveSlider(const QString &sliderName, double value);
    void releaseSlider(const QString &sliderName);
    // Chooses a key on the key picker that a press of the key's button opens: OK with the key string,
    // or Cancel when there is none.
    void pickKey(const QString &key, const std::optional<QString> &keyString);
    // Answers the dialog that comes up: the text (or Cancel without one), yes or no.
    void answerText(const std::optional<QString> &text);
    void answerQuestion(bool yes);
    QString status() const;  // what the status line shows now
    QStringList statuses;    // every message it was given, in order (clearings left out)
    QList<qint64> statusTimes;  // when each was given (monotonicMs)
    QString lastStatus() const { return statuses.isEmpty() ? QStringLiteral("<none>") : statuses.last(); }
    // The last message a step gave. While the shown channel's read failed, the read error comes back
    // once a later message's full time has run, which on a loaded machine may be before the step's
    // caller looks: that return is left out (told apart by its coming a message's time later).
    QString stepStatus() const;
    qsizetype stepStatusIndex() const;  // its place in statuses, -1 for none
    bool busy() const;  // the busy layer is on show

    // Every command the device received, and only those that change it (no queries or transfer).
    QList<QByteArray> sent() const { return device.receivedCommands(); }
    QList<QByteArray> writes() const;
    void forget()
    {
        device.clearReceived();
        statuses.clear();
        statusTimes.clear();
    }

private:
    // Lets whatever the screen still runs end and closes the window, while the firmware still
    // answers. Only the first call acts.
    void finish();
    void makeHost();  // the host page of the device's screen, not yet shown

    QString _direction;
    bool _finished = false;
};
