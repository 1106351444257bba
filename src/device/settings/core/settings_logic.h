#pragma once

#include "device/settings/core/device_key_names.h"
#include "device/settings/core/settings_state.h"

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

struct ModelDescription;
struct SettingsSession;

// The settings logic that the ten models' screens share, driven by the model's description (with
// its profile), given when it is made. It holds the screen's state and runs its device operations one at a time,
// in the order they were started, in one queue with every other settings screen on its port (a
// screen opened during an earlier one's preset load reads once that load has ended); a channel load
// asked for while another waits takes its place.
//
// Every operation returns a step that ends when the operation has ended; a page starts it and does
// not wait. The page draws from state() on redraw() and asks through the two dialogs it supplies.
// Once this object is gone, steps already started still run their device traffic to the end and
// keep the state up to date, but report nothing.
// This is the logic, without widgets; the page that draws it is SettingPage
// (device/settings/setting_page.h).
class SettingsLogic : public QObject {
    Q_OBJECT
public:
    // A line of text: the typed text for OK, "" for Cancel, nothing when closed otherwise.
    using TextDialog = std::function<QCoro::Task<std::optional<QString>>(QString label, QString initialText)>;
    // A yes/no question: nothing when closed without an answer (taken as no).
    using QuestionDialog = std::function<QCoro::Task<std::optional<bool>>(QString message)>;

    // The description is one of the catalogue's (modelDescription), kept for the run.
    SettingsLogic(const ModelDescription &description, QString direction, QString address,
                  QObject *parent = nullptr);
    ~SettingsLogic() override;

    const SettingsState &state() const;
    // The parameter map itself, for the pages the screen opens (they may change it in place).
    ParamMap &params();
    // The device on the port is the one whose values are on show: its serial number compared, as
    // before the screen's own writes (another one makes the screen unread).
    bool deviceOnPortIsRead();
    void setDialogs(TextDialog askText, QuestionDialog askQuestion);

    // Starts from what the model's screen starts from, then the preset listing and the first channel
    // load (curCh first, where the model asks it); returns at once. Only the first call does
    // anything.
    void initSetting();
    QCoro::Task<> initialChannelTarget();
    // label: the unit's label among the description's unitLabels ("1" for channel 0). key unused.
    QCoro::Task<> changeChannel(QString key, QString label);

    // Writes a key's four registers; with fromButton under the busy state and closed by "complete;".
    QCoro::Task<> updateKey(QString name, QString keyString, bool fromButton);
    QCoro::Task<> allKeyClear();
    QCoro::Task<> changeMode(QString key, QString label);
    // While an LED slider moves: the rounded value is shown, nothing is sent.
    void previewLedColor(const QString &component, double value);
    // An LED slider came to rest: component "ledR", "ledG" or "ledB".
    QCoro::Task<> ledColorUpdate(QString component, double value);
    QCoro::Task<> changeSense(QString name, QString label);
    QCoro::Task<> changeFwd2Sense(QString name, QString label);
    QCoro::Task<> changeStick(QString key, QString label);
    // The rotation register of a model that has one (on the Hollin: 1 on, 0 off).
    QCoro::Task<> changeRotation(bool on);
    QCoro::Task<> keyboardUpdate(QString key, QString layoutName);
    // The three-digit models' other settings. The speed is rounded half away from zero; a value
    // outside a setting's list or range is not sent.
    QCoro::Task<> changeMouseVelocity(double value);
    QCoro::Task<> changeWheelVelocity(QString key, QString label);
    // The Varrin's LED condition (name: the entry it sets) and the colour of the edited bank's LED.
    QCoro::Task<> ledUpdate(QString name, QString label);
    QCoro::Task<> ledColorUpdate(QString key, QString colour);

    // Selects a row of fileList (anything else clears the selection).
    void selectFile(int index);
    QCoro::Task<> loadFiles();
    QCoro::Task<> savePresetFile();
    QCoro::Task<> saveAsPresetFile();
    QCoro::Task<> deletePresetFile();
    // Loads the selected preset into the device and reads the channel back.
    QCoro::Task<> readPresetFile();
    // The preset image of the shown channel.
    QString saveDataMake() const;
    // The key names of the layout the device on the port holds now, as a key write takes them
    // (the port's serial number checked as before a write), or why the screen knows none.
    DeviceKeyNames deviceKeyNames();

    // Ends once every operation started so far (and what they started) has ended.
    QCoro::Task<> settled();

signals:
    // The state changed: draw it again.
    void redraw();
    // A status message was shown ("" when the line is cleared).
    void statusChanged(const QString &text);

private:
    std::shared_ptr<SettingsSession> _session;
    bool _started = false;
};
