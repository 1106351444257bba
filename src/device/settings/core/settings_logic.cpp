#include "device/settings/core/settings_logic.h"

#include "common/func/backgroundStep.h"
#include "common/func/nothingToDo.h"
#include "common/func/serialPort.h"
#include "device/settings/core/model_description.h"
#include "device/settings/core/unit_operations.h"
#include "device/settings/core/port_screen_queue.h"
#include "device/settings/core/preset_operations.h"
#include "device/settings/core/settings_session.h"
#include "i18n/localeSettings.h"

#include <cmath>

using Session = SettingsSessionPtr;

SettingsLogic::SettingsLogic(const ModelDescription &description, QString direction, QString address,
                             QObject *parent)
    : QObject(parent), _session(std::make_shared<SettingsSession>())
{
    _session->view = this;
    _session->description = &description;
    _session->state.profile = &description.profile;
    _session->state.deviceName = description.deviceName;
    _session->state.direction = std::move(direction);
    _session->state.address = std::move(address);
    _session->queue = screenQueueOf(_session->state.address);
}

// What the pages the screen opened changed in its map since the last redraw stays for the next screen.
SettingsLogic::~SettingsLogic() { _session->keepShared(); }

const SettingsState &SettingsLogic::state() const { return _session->state; }

ParamMap &SettingsLogic::params() { return _session->state.params; }

bool SettingsLogic::deviceOnPortIsRead() { return sessionDeviceOnPort(*_session); }

void SettingsLogic::setDialogs(TextDialog askText, QuestionDialog askQuestion)
{
    _session->askText = std::move(askText);
    _session->askQuestion = std::move(askQuestion);
}

void SettingsLogic::initSetting()
{
    if (_started)
        return;
    _started = true;
    SettingsState &st = _session->state;
    const ModelDescription &d = *_session->description;
    // The first generation starts from what its last screen of this device showed. The device is the
    // one on the port now, told by the serial number the port gives now: it may have been replugged,
    // or have swapped ports with another, since the home screen's scan.
    _session->usbSerial = portUsbSerial(st.address);
    _session->kept = shownValuesOf(d, st.address, _session->usbSerial);
    st.keys = _session->kept ? _session->kept->keys : st.profile->defaultKeys;
    st.params = _session->kept ? _session->kept->params : st.profile->defaultParams;
    st.keyCodeExt = st.profile->keyCodes;
    // Kept keys are named in the layout they were read in, which counts as the device's (where the
    // device said so) until a load says otherwise; a device never read knows no layout before its
    // first whole read.
    _session->showLayout(_session->kept ? _session->kept->layout : ShownLayout{});
    startWithoutWaiting(loadFiles());
    startWithoutWaiting(initialChannelTarget());
}

QCoro::Task<> SettingsLogic::initialChannelTarget() { return firstChannel(_session); }

QCoro::Task<> SettingsLogic::changeChannel(QString, QString label)
{
    const Session s = _session;
    const int channel = int(s->description->unitLabels.indexOf(label));
    if (channel < 0) {
        textUpdate(s, texts().main2.readError);
        return nothing();
    }
    return loadChannel(s, channel);
}

QCoro::Task<> SettingsLogic::updateKey(QString name, QString keyString, bool fromButton)
{
    return keyFromButton(_session, std::move(name), std::move(keyString), fromButton);
}

QCoro::Task<> SettingsLogic::allKeyClear() { return clearAllKeys(_session); }

QCoro::Task<> SettingsLogic::changeMode(QString, QString label)
{
    return writeChoice(_session, QStringLiteral("mode"), std::move(label));
}

void SettingsLogic::previewLedColor(const QString &component, double value)
{
    if (!isLedComponent(component) || !std::isfinite(value))
        return;
    _session->ledBeforeDrag.try_emplace(component, _session->state.params.value(component));
    _session->state.params.insert(component, ledValue(value));
    emit redraw();
}

QCoro::Task<> SettingsLogic::ledColorUpdate(QString component, double value)
{
    return writeLed(_session, std::move(component), value);
}

QCoro::Task<> SettingsLogic::changeSense(QString name, QString label)
{
    // Another name is no sensitivity: writeChoice refuses a parameter without an offset.
    const QString param = senseDirections().contains(name) ? name : QString();
    return writeChoice(_session, param, std::move(label));
}

QCoro::Task<> SettingsLogic::changeFwd2Sense(QString name, QString label)
{
    const QString param = name == QLatin1String("senseFwd2") ? name : QString();
    return writeChoice(_session, param, std::move(label));
}

QCoro::Task<> SettingsLogic::changeStick(QString, QString label)
{
    return writeChoice(_session, QStringLiteral("stickMode"), std::move(label));
}

QCoro::Task<> SettingsLogic::changeRotation(bool on)
{
    return writeParameter(_session, QStringLiteral("rotation"), on ? 1 : 0);
}

QCoro::Task<> SettingsLogic::keyboardUpdate(QString, QString layoutName)
{
    return writeKeyboard(_session, std::move(layoutName));
}

QCoro::Task<> SettingsLogic::changeMouseVelocity(double value)
{
    // Far outside the slider's range the rounding has no meaning: such a value is no choice.
    const bool usable = std::isfinite(value) && std::abs(value) < 1e6;
    return writeParameter(_session, QStringLiteral("mouseVel"), usable ? int(std::lround(value)) : -1);
}

QCoro::Task<> SettingsLogic::changeWheelVelocity(QString, QString label)
{
    return writeChoice(_session, QStringLiteral("wheelVel"), std::move(label));
}

QCoro::Task<> SettingsLogic::ledUpdate(QString name, QString label)
{
    const QString param = name == QLatin1String("led") ? name : QString();
    return writeChoice(_session, param, std::move(label));
}

QCoro::Task<> SettingsLogic::ledColorUpdate(QString, QString colour)
{
    const Session s = _session;
    OperationQueue::Turn turn = co_await s->queue.turn();
    // Each bank has its LED colour: the one of the bank edited when the write's turn came.
    // Worked out before the co_await: GCC frees a conditional's temporary in a co_await's arguments
    // once too often.
    const ModelSetting *row = s->description->unitLedColour(s->channel());
    QString param;
    int choice = -1;
    if (row) {
        param = row->param;
        choice = int(row->labels.indexOf(colour));
    }
    co_await writeParameterInTurn(s, std::move(param), choice);
}

void SettingsLogic::selectFile(int index)
{
    SettingsState &st = _session->state;
    const bool valid = index >= 0 && index < st.fileList.size();
    st.selectedFileIndex = valid ? index : -1;
    st.selectedFileName = valid ? st.fileList.at(index) : QString();
    emit redraw();
}

QCoro::Task<> SettingsLogic::loadFiles()
{
    listFiles(*_session);
    co_return;
}

QCoro::Task<> SettingsLogic::savePresetFile() { return savePreset(_session); }

QCoro::Task<> SettingsLogic::saveAsPresetFile() { return savePresetAs(_session); }

QCoro::Task<> SettingsLogic::deletePresetFile() { return deletePreset(_session); }

QCoro::Task<> SettingsLogic::readPresetFile() { return loadPreset(_session); }

QString SettingsLogic::saveDataMake() const
{
    return presetImageOf(_session->state);
}

DeviceKeyNames SettingsLogic::deviceKeyNames()
{
    if (!sessionDeviceOnPort(*_session))
        return {DeviceKeyNames::Unknown::AnotherDevice, {}};
    if (!_session->state.layout.known)
        return {DeviceKeyNames::Unknown::LayoutNotSaid, {}};
    return {DeviceKeyNames::Unknown::No, _session->state.keyList};
}

QCoro::Task<> SettingsLogic::settled() { return _session->queue.drained(); }
