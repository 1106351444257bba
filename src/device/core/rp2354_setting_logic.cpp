#include "device/core/rp2354_setting_logic.h"

#include "common/const/choiceLists.h"
#include "common/const/keyCodeTables.h"
#include "common/func/fileUpload.h"
#include "common/func/serialLink.h"
#include "common/func/timeSource.h"
#include "common/func/webAccess.h"
#include "device/core/channel_commands.h"
#include "device/core/channel_dump_decoder.h"
#include "device/core/key_string_codes.h"
#include "device/core/operation_queue.h"
#include "device/core/preset_folder.h"
#include "device/core/rp2354_preset_image.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int queryTries = 5;
constexpr int queryPauseMs = 50;
constexpr int loadTailMs = 100;
constexpr int statusClearMs = 5000;
constexpr int readyFirstPauseMs = 500;
constexpr int readyTries = 6;
constexpr int readyPauseMs = 150;
constexpr int firstLayout = 1;  // qwerty-jis until the device names its layout

const QString remotePresetPath = QStringLiteral("/remote/preset.dat");

}  // namespace

// Everything an operation needs, shared with its steps so they can outlive the screen.
struct Rp2354Session {
    Rp2354SettingsState state;
    OperationQueue queue;
    QPointer<Rp2354SettingMixin> view;  // null once the screen is gone
    Rp2354SettingMixin::TextDialog askText;
    Rp2354SettingMixin::QuestionDialog askQuestion;
    int busy = 0;               // operations that hold the busy overlay
    quint64 newestLoad = 0;     // the load asked for last; older loads apply nothing
    int layout = firstLayout;   // the layout chosen by the last load
    std::map<QString, int> ledBeforeDrag;

    const DeviceProfile &profile() const { return *state.profile; }
    int channel() const { return state.params.value(QStringLiteral("channel")); }
    ChannelRegisterPlan plan() const { return registerPlan(profile()); }

    void redraw()
    {
        if (view)
            emit view->redraw();
    }
};

namespace {

using Session = std::shared_ptr<Rp2354Session>;

// The status line: each message clears itself after 5 s; no clearing is cancelled, so an earlier
// message's clearing may take a later message with it.
void textUpdate(const Session &s, const QString &text)
{
    if (!s->view)
        return;
    s->state.statusText = text;
    emit s->view->statusChanged(text);
    s->redraw();
    QTimer::singleShot(scaledMs(statusClearMs), s->view.data(), [weak = std::weak_ptr<Rp2354Session>(s)] {
        const Session s = weak.lock();
        if (!s || !s->view)
            return;
        s->state.statusText.clear();
        emit s->view->statusChanged(QString());
        s->redraw();
    });
}

// Holds the busy overlay for the life of an operation that shows it.
class BusyScope {
public:
    explicit BusyScope(Session s) : _s(std::move(s))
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
    Session _s;
};

QCoro::Task<bool> writeChecked(const Session &s, const QString &command)
{
    co_return co_await SerialWriteCheck(0, s->state.address, command);
}

// One query of a load, tried up to five times; a query the device never answers keeps the value it
// had.
QCoro::Task<> askParameter(Session s, std::shared_ptr<SerialPort> port, QString name)
{
    for (int attempt = 0; attempt < queryTries; ++attempt) {
        const int answer = co_await paramUpdate(port, name);
        if (answer != noAnswer)
            s->state.params.insert(name, answer);
        co_await linkDelay(queryPauseMs);
        if (answer != noAnswer)
            co_return;
    }
}

// The layout by the device's "keyboard" answer; 255 is qwerty, an unknown value keeps the last one.
void chooseLayout(Rp2354Session &s)
{
    const QString keyboard = QStringLiteral("keyboard");
    int answer = s.state.params.value(keyboard);
    if (answer == 255) {
        answer = 0;
        s.state.params.insert(keyboard, 0);
    }
    if (keyNamesForLayout(KeySet::Extended, answer))
        s.layout = answer;
    s.state.keyList = *keyNamesForLayout(KeySet::Extended, s.layout);
}

QCoro::Task<> loadChannel(Session s, int channel)
{
    const quint64 load = ++s->newestLoad;
    BusyScope busy(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (load != s->newestLoad)
        co_return;  // a newer load took this one's place while it waited

    Rp2354SettingsState &st = s->state;
    st.params.insert(QStringLiteral("channel"), channel);
    st.channelRead = false;
    s->redraw();
    const std::shared_ptr<SerialPort> port = lookupPort(st.address);
    for (const char *name : {"version", "releaseWait", "keyboard"})
        co_await askParameter(s, port, QString::fromLatin1(name));
    chooseLayout(*s);

    ChannelDumpDecoder decoder = ChannelDumpDecoder::forProfile(s->profile(), channel);
    co_await deviceDataFetch(port, channelRequest(channel), [&decoder](const QString &block) { decoder.feed(block); });
    decoder.finish();
    if (load == s->newestLoad) {
        for (const auto &[name, value] : decoder.params())
            st.params.insert(name, value);
        decoder.applyKeys(st.keys, s->profile().keyNames, st.keyList, st.keyCodeExt);
        st.channelRead = decoder.hasKeyLines();
        textUpdate(s, st.channelRead ? texts().main2.keyUpdated : texts().main2.readError);
        s->redraw();
    }
    co_await linkDelay(loadTailMs);
}

QCoro::Task<> firstChannel(Session s)
{
    BusyScope busy(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    const int answer = co_await paramUpdate(lookupPort(s->state.address), QStringLiteral("curCh"));
    // Only a channel of the model: -1 would name registers of no channel.
    const int channel = answer >= 0 && answer < s->profile().channelCount ? answer : 0;
    s->state.params.insert(QStringLiteral("channel"), channel);
    loadChannel(s, channel);  // queued behind this step, which holds the turn until it returns
}

enum class KeyWrite { NotSent, Failed, Done };

// The four registers of one key, each awaited; every failure shows the write error. Nothing is sent
// for a name or a part that is not known.
QCoro::Task<KeyWrite> writeKey(Session s, QString name, QString keyString)
{
    Rp2354SettingsState &st = s->state;
    const int key = int(s->profile().keyNames.indexOf(name));
    const std::optional<KeyCodes> codes = keyStringToCodes(keyString, st.keyList, st.keyCodeExt);
    if (key < 0 || !codes) {
        textUpdate(s, texts().main2.writeError);
        co_return KeyWrite::NotSent;
    }
    bool all = true;
    for (const QString &command : keyRegisterWrites(s->plan(), s->channel(), key, *codes)) {
        if (!co_await writeChecked(s, command)) {
            all = false;
            textUpdate(s, texts().main2.writeError);
        }
    }
    if (all)
        st.keys.insert(name, keyString);
    co_return all ? KeyWrite::Done : KeyWrite::Failed;
}

QCoro::Task<> keyFromButton(Session s, QString name, QString keyString, bool fromButton)
{
    std::optional<BusyScope> busy;
    if (fromButton)
        busy.emplace(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (!s->state.profile)
        co_return;
    const KeyWrite result = co_await writeKey(s, name, keyString);
    if (fromButton && result != KeyWrite::NotSent)
        co_await SerialWrite(s->state.address, QStringLiteral("complete;"));
    s->redraw();
}

QCoro::Task<> clearAllKeys(Session s)
{
    if (!s->askQuestion || !s->state.profile)
        co_return;
    if (co_await s->askQuestion(texts().dialogDelete) != std::optional<bool>(true))
        co_return;
    BusyScope busy(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    // Stops at the first key that was not written: on a dead port every further key would cost
    // seconds of retries.
    for (const QString &name : s->profile().keyNames)
        if (co_await writeKey(s, name, QString()) != KeyWrite::Done)
            break;
}

// A parameter whose value is the label's position in its list, closed by "complete;". Nothing is
// sent for a label outside the list or a parameter the model does not have.
QCoro::Task<> writeChoice(Session s, QString param, QStringList labels, QString label)
{
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (!s->state.profile)
        co_return;
    const int value = int(labels.indexOf(label));
    const std::optional<int> offset = parameterOffset(s->profile(), param);
    if (value < 0 || !offset) {
        textUpdate(s, texts().main2.writeError);
        co_return;
    }
    if (!co_await writeChecked(s, parameterWrite(s->plan(), s->channel(), *offset, value))) {
        textUpdate(s, texts().main2.writeError);
        co_return;
    }
    s->state.params.insert(param, value);
    s->redraw();
    co_await SerialWrite(s->state.address, QStringLiteral("complete;"));
}

bool isLedComponent(const QString &component)
{
    return component == QLatin1String("ledR") || component == QLatin1String("ledG")
           || component == QLatin1String("ledB");
}

// A slider value as the device takes it: rounded half away from zero, within the slider's range.
int ledValue(double value) { return int(std::lround(std::clamp(value, 0.0, 127.0))); }

QCoro::Task<> writeLed(Session s, QString component, double value)
{
    if (!s->state.profile || !isLedComponent(component) || !std::isfinite(value)) {
        textUpdate(s, texts().main2.writeError);
        co_return;
    }
    // Shown at once, before the write waits for its turn; a failed write puts the old value back.
    const int rounded = ledValue(value);
    const auto before = s->ledBeforeDrag.find(component);
    const int old = before != s->ledBeforeDrag.end() ? before->second : s->state.params.value(component);
    if (before != s->ledBeforeDrag.end())
        s->ledBeforeDrag.erase(before);
    s->state.params.insert(component, rounded);
    s->redraw();

    OperationQueue::Turn turn = co_await s->queue.turn();
    const std::optional<int> offset = parameterOffset(s->profile(), component);
    if (offset && co_await writeChecked(s, parameterWrite(s->plan(), s->channel(), *offset, rounded))) {
        co_await writeChecked(s, QStringLiteral("ledColor;"));
    } else {
        if (s->state.params.value(component) == rounded)
            s->state.params.insert(component, old);
        textUpdate(s, texts().main2.writeError);
    }
    s->redraw();
}

QCoro::Task<> writeKeyboard(Session s, QString layoutName)
{
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (!s->state.profile)
        co_return;
    const QString keyboard = QStringLiteral("keyboard");
    const int layout = int(arrayKeyboard().indexOf(layoutName));
    if (layout < 0) {
        textUpdate(s, texts().main2.writeError);
        co_return;
    }
    const int old = s->state.params.value(keyboard);
    s->state.params.insert(keyboard, layout);
    if (!co_await writeChecked(s, keyboardLayoutWrite(layout))) {
        s->state.params.insert(keyboard, old);
        textUpdate(s, texts().main2.writeError);
        s->redraw();
        co_return;
    }
    // The layout is in the device even when it did not take the save request: read it back.
    if (!co_await writeChecked(s, QStringLiteral("eepSave;")))
        textUpdate(s, texts().main2.writeError);
    loadChannel(s, s->channel());
    s->redraw();
}

void listFiles(Rp2354Session &s)
{
    Rp2354SettingsState &st = s.state;
    st.presetFolder = presetFolderPath(getCurrentFolder(), st.deviceName.toLower());
    st.fileList = listPresetFiles(st.presetFolder);
    st.selectedFileIndex = st.selectedFileName.isEmpty() ? -1 : int(st.fileList.indexOf(st.selectedFileName));
    if (st.selectedFileIndex < 0)
        st.selectedFileName.clear();
    s.redraw();
}

QString selectedPath(const Rp2354SettingsState &st)
{
    return QDir(st.presetFolder).filePath(st.selectedFileName);
}

QString imageOf(const Rp2354SettingsState &st)
{
    return saveDataMake(*st.profile, st.deviceName, st.params, st.keys, st.keyList, st.keyCodeExt);
}

// Writes the shown channel's image under a name of the folder, and lists the folder again.
void writePreset(const Session &s, const QString &name)
{
    const Rp2354SettingsState &st = s->state;
    const bool written = !st.presetFolder.isEmpty() && writeFileAtomically(QDir(st.presetFolder).filePath(name), imageOf(st).toUtf8());
    textUpdate(s, written ? texts().main2.presetSaved : texts().main2.writeError);
    listFiles(*s);
}

QCoro::Task<> savePreset(Session s)
{
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (!s->state.profile)
        co_return;
    if (s->state.selectedFileIndex < 0)
        textUpdate(s, texts().main2.errFileSelect);
    else if (!s->state.channelRead)
        textUpdate(s, texts().main2.readError);
    else
        writePreset(s, s->state.selectedFileName);
}

QCoro::Task<> savePresetAs(Session s)
{
    if (!s->state.profile)
        co_return;
    if (!s->state.channelRead) {
        textUpdate(s, texts().main2.readError);
        co_return;
    }
    if (!s->askText)
        co_return;
    const std::optional<QString> name = co_await s->askText(texts().main2.inputFileName, QString());
    if (!name || name->isEmpty())
        co_return;
    if (!isPlainFileName(*name)) {
        textUpdate(s, texts().main2.errFileName);
        co_return;
    }
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (!s->state.channelRead)
        textUpdate(s, texts().main2.readError);
    else
        writePreset(s, *name);
}

// The entry that is selected once the selected one is gone: the one that followed it, else the new
// last one, else none.
QString selectionAfterRemoving(QStringList list, int index)
{
    list.removeAt(index);
    if (list.isEmpty())
        return QString();
    return list.at(std::min<qsizetype>(index, list.size() - 1));
}

QCoro::Task<> deletePreset(Session s)
{
    if (!s->state.profile)
        co_return;
    if (s->state.selectedFileIndex < 0) {
        textUpdate(s, texts().main2.errFileSelect);
        co_return;
    }
    // The file the question was about, whatever is selected by the time the answer comes.
    const QString name = s->state.selectedFileName;
    if (!s->askQuestion || co_await s->askQuestion(texts().dialogDelete) != std::optional<bool>(true))
        co_return;
    OperationQueue::Turn turn = co_await s->queue.turn();
    Rp2354SettingsState &st = s->state;
    const int index = int(st.fileList.indexOf(name));
    if (index < 0 || !removePresetFile(QDir(st.presetFolder).filePath(name))) {
        textUpdate(s, texts().main2.writeError);
        listFiles(*s);
        co_return;
    }
    st.selectedFileName = selectionAfterRemoving(st.fileList, index);
    textUpdate(s, texts().main2.presetDeleted);
    listFiles(*s);
}

// After a preset load the device restarts; it counts as ready once it answers "curCh;" again.
QCoro::Task<bool> waitDeviceReady(Session s)
{
    co_await linkDelay(readyFirstPauseMs);
    const std::shared_ptr<SerialPort> port = lookupPort(s->state.address);
    for (int attempt = 0; attempt < readyTries; ++attempt) {
        if (co_await paramUpdate(port, QStringLiteral("curCh")) != noAnswer)
            co_return true;
        co_await linkDelay(readyPauseMs);
    }
    co_return false;
}

QCoro::Task<> loadPreset(Session s)
{
    if (!s->state.profile)
        co_return;
    if (s->state.selectedFileIndex < 0) {
        textUpdate(s, texts().main2.errFileSelect);
        co_return;
    }
    BusyScope busy(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    const Rp2354SettingsState &st = s->state;
    const QString path = selectedPath(st);
    // A file for another model, or no image at all, is never sent.
    if (st.selectedFileIndex < 0 || !isPresetFileFor(path, st.deviceName)) {
        textUpdate(s, texts().main2.errDevice);
        co_return;
    }
    if (!co_await uploadFile(st.address, path, remotePresetPath)
        || !co_await writeChecked(s, QStringLiteral("setPreset;"))) {
        textUpdate(s, texts().main2.writeError);
        co_return;
    }
    co_await waitDeviceReady(s);
    loadChannel(s, s->channel());
    textUpdate(s, texts().main2.presetLoaded);
}

QCoro::Task<> nothing() { co_return; }

}  // namespace

Rp2354SettingMixin::Rp2354SettingMixin(QString deviceName, QString direction, QString address, QObject *parent)
    : QObject(parent), _session(std::make_shared<Rp2354Session>())
{
    _session->view = this;
    _session->state.deviceName = std::move(deviceName);
    _session->state.direction = std::move(direction);
    _session->state.address = std::move(address);
}

Rp2354SettingMixin::~Rp2354SettingMixin() = default;

const Rp2354SettingsState &Rp2354SettingMixin::state() const { return _session->state; }

ParamMap &Rp2354SettingMixin::params() { return _session->state.params; }

void Rp2354SettingMixin::setDialogs(TextDialog askText, QuestionDialog askQuestion)
{
    _session->askText = std::move(askText);
    _session->askQuestion = std::move(askQuestion);
}

void Rp2354SettingMixin::initSetting()
{
    Rp2354SettingsState &st = _session->state;
    if (st.profile)
        return;
    st.profile = DeviceRegistry::get(st.deviceName.toLower());
    if (!st.profile)
        return;  // the screens are built only for catalogue names; nothing to drive otherwise
    st.keys = st.profile->defaultKeys;
    st.params = st.profile->defaultParams;
    st.keyCodeExt = st.profile->keyCodes;
    st.keyList = arrayKeyQwertyJisExt();
    loadFiles();
    initialChannelTarget();
}

QCoro::Task<> Rp2354SettingMixin::initialChannelTarget()
{
    if (!_session->state.profile)
        return nothing();
    return firstChannel(_session);
}

QCoro::Task<> Rp2354SettingMixin::changeChannel(QString, QString label)
{
    const Session s = _session;
    const int channel = s->state.profile ? int(s->profile().channelLabels.indexOf(label)) : -1;
    if (channel < 0) {
        textUpdate(s, texts().main2.readError);
        return nothing();
    }
    return loadChannel(s, channel);
}

QCoro::Task<> Rp2354SettingMixin::updateKey(QString name, QString keyString, bool fromButton)
{
    return keyFromButton(_session, std::move(name), std::move(keyString), fromButton);
}

QCoro::Task<> Rp2354SettingMixin::allKeyClear() { return clearAllKeys(_session); }

QCoro::Task<> Rp2354SettingMixin::changeMode(QString, QString label)
{
    const QStringList labels = _session->state.profile ? _session->profile().modeLabels : QStringList();
    return writeChoice(_session, QStringLiteral("mode"), labels, std::move(label));
}

void Rp2354SettingMixin::previewLedColor(const QString &component, double value)
{
    if (!_session->state.profile || !isLedComponent(component) || !std::isfinite(value))
        return;
    _session->ledBeforeDrag.try_emplace(component, _session->state.params.value(component));
    _session->state.params.insert(component, ledValue(value));
    emit redraw();
}

QCoro::Task<> Rp2354SettingMixin::ledColorUpdate(QString component, double value)
{
    return writeLed(_session, std::move(component), value);
}

QCoro::Task<> Rp2354SettingMixin::changeSense(QString name, QString label)
{
    static const QStringList directions{"senseFwd", "senseLeft", "senseBwd", "senseRight"};
    // Another name is no sensitivity: writeChoice refuses a parameter without an offset.
    const QString param = directions.contains(name) ? name : QString();
    return writeChoice(_session, param, arraySensitivity(), std::move(label));
}

QCoro::Task<> Rp2354SettingMixin::changeFwd2Sense(QString name, QString label)
{
    const QString param = name == QLatin1String("senseFwd2") ? name : QString();
    return writeChoice(_session, param, arrayFwd2Sensitivity(), std::move(label));
}

QCoro::Task<> Rp2354SettingMixin::changeStick(QString, QString label)
{
    const QStringList labels = _session->state.profile ? _session->profile().stickModeLabels : QStringList();
    return writeChoice(_session, QStringLiteral("stickMode"), labels, std::move(label));
}

QCoro::Task<> Rp2354SettingMixin::keyboardUpdate(QString, QString layoutName)
{
    return writeKeyboard(_session, std::move(layoutName));
}

void Rp2354SettingMixin::selectFile(int index)
{
    Rp2354SettingsState &st = _session->state;
    const bool valid = index >= 0 && index < st.fileList.size();
    st.selectedFileIndex = valid ? index : -1;
    st.selectedFileName = valid ? st.fileList.at(index) : QString();
    emit redraw();
}

QCoro::Task<> Rp2354SettingMixin::loadFiles()
{
    if (_session->state.profile)
        listFiles(*_session);
    co_return;
}

QCoro::Task<> Rp2354SettingMixin::savePresetFile() { return savePreset(_session); }

QCoro::Task<> Rp2354SettingMixin::saveAsPresetFile() { return savePresetAs(_session); }

QCoro::Task<> Rp2354SettingMixin::deletePresetFile() { return deletePreset(_session); }

QCoro::Task<> Rp2354SettingMixin::readPresetFile() { return loadPreset(_session); }

QString Rp2354SettingMixin::saveDataMake() const
{
    return _session->state.profile ? imageOf(_session->state) : QString();
}

QCoro::Task<> Rp2354SettingMixin::settled() { return _session->queue.drained(); }
