#include "device/settings/core/unit_operations.h"

#include "common/const/keyCodeTables.h"
#include "common/func/backgroundStep.h"
#include "common/func/console.h"
#include "common/func/serialLink.h"
#include "common/func/timeSource.h"
#include "device/core/channel_commands.h"
#include "device/core/key_string_codes.h"
#include "device/settings/core/unit_dump.h"
#include "i18n/layoutTexts.h"
#include "i18n/localeSettings.h"

#include <algorithm>
#include <cmath>

namespace {

// What a load's queries brought: the values as they stand with the answers, and what the device said
// of its layout. They decide how the dump is read and named, so the values show only with a dump
// read whole.
struct QueryAnswers {
    ParamMap params;
    std::optional<int> shownVersion;  // what the screen showed before the version was asked
    // A query whose answer decides how the dump is read or what is shown went unanswered.
    bool missing = false;
    // Both set by the answer to "keyboard;" alone, wherever the model asks it among its queries.
    // The load asked which layout the device holds (a read-back after a key write asks nothing, and
    // a load can end before it comes to that question).
    bool layoutAsked = false;
    // The layout the device named in this load: its answer to "keyboard;" when that names a layout
    // of the model. Nothing when the question went unanswered, was not reached, or was answered
    // with a value that names no layout.
    std::optional<int> layoutNamed;
};

// No query asked: the values the screen has.
QueryAnswers answersSoFar(const SettingsSession &s)
{
    QueryAnswers answers;
    answers.params = s.state.params;
    return answers;
}

// The layout always; the version where keys, dump fields or panels depend on it. Without their
// answers the dump would be read and named by a guess.
bool decidesTheRead(const ModelDescription &d, const QString &query)
{
    return query == QLatin1String("keyboard")
           || (query == QLatin1String("version") && (d.dumpGate || d.page.modes.gameFromVersion > 0));
}

// Every model's firmware may miss a query now and then: each is asked up to five times.
constexpr int queryTries = 5;

// One query of a load, tried until the device answers it; a query the device never answers keeps
// the value it had. Tells whether the device answered.
QCoro::Task<bool> askParameter(SettingsSessionPtr s, std::shared_ptr<SerialPort> port, QString name, ParamMap *into)
{
    const ModelDescription &d = *s->description;
    for (int attempt = 0; attempt < queryTries; ++attempt) {
        const int answer = co_await paramUpdate(port, name);
        if (d.queryConsoleLines)
            consoleLine(name + QLatin1Char(':') + QString::number(answer));
        if (answer != noAnswer)
            into->insert(name, answer);
        co_await linkDelay(d.queryPauseMs);
        if (answer != noAnswer)
            co_return true;
    }
    co_return false;
}

// The layout a "keyboard" answer names: 255 is qwerty; a value that names no layout of the model
// names none.
std::optional<int> layoutOfAnswer(ParamMap &params, KeySet set)
{
    const QString keyboard = QStringLiteral("keyboard");
    if (params.value(keyboard) == 255)
        params.insert(keyboard, 0);
    const int answer = params.value(keyboard);
    return keyNamesForLayout(set, answer) ? std::optional<int>(answer) : std::nullopt;
}

// The queries of a load, in order, each asked on the answers so far; they stop at the first one
// left unanswered that decides the read. The version shows as 0 while it is asked, so no key of
// newer firmware shows on the strength of another device's answer.
QCoro::Task<QueryAnswers> askQueries(SettingsSessionPtr s, std::shared_ptr<SerialPort> port)
{
    const QString version = QStringLiteral("version");
    const ModelDescription &d = *s->description;
    QueryAnswers answers = answersSoFar(*s);
    for (const LoadQuery &query : d.queries) {
        if (query.when && !query.when(answers.params))
            continue;
        if (query.name == version) {
            answers.shownVersion = s->state.params.value(version);
            s->state.params.insert(version, 0);
            s->redraw();
        }
        const bool answered = co_await askParameter(s, port, query.name, &answers.params);
        if (query.name == QLatin1String("keyboard")) {
            answers.layoutAsked = true;
            if (answered)
                answers.layoutNamed = layoutOfAnswer(answers.params, d.keySet);
        }
        if (!answered && decidesTheRead(d, query.name)) {
            answers.missing = true;
            co_return answers;
        }
    }
    co_return answers;
}

// A load's answers and dump, applied to the state together when the dump was read complete;
// otherwise nothing of either shows (the keys keep the names of the layout they were read in), the
// selection goes back to the channel on screen and what it shows is no longer offered as the
// device's: the device did not say what it holds now. The dump was read for its channel alone, so a
// load that a newer one follows still shows the truth under its channel's number.
// A layout the device named in the load is its layout, whatever became of the dump, exactly as a
// layout write it took (takeLayout). A load that asked the layout and heard none named (no answer,
// or a value that names no layout of the model) leaves none to turn key strings into codes under
// until a read comes whole; the drop-down shows none. A load that ended before it asked leaves the
// layout as it was: the device said nothing new.
void takeLayout(SettingsSession &s, int layout);
void applyLoad(SettingsSession &s, const UnitDump &dump, const QueryAnswers &answers, bool whole,
               int shownChannel, const QString &usbSerial)
{
    SettingsState &st = s.state;
    s.readFailed = !whole || !dump.complete();
    if (s.readFailed) {
        st.params.insert(QStringLiteral("channel"), shownChannel);
        if (answers.shownVersion)
            st.params.insert(QStringLiteral("version"), *answers.shownVersion);
        st.channelRead = false;
        // Another device's answer says nothing of the layout of the one on show.
        if (answers.layoutNamed && !s.anotherDevice)
            takeLayout(s, *answers.layoutNamed);
        else if (answers.layoutAsked)
            s.layoutUnknown();
        return;
    }
    readWholeFrom(s, usbSerial);
    for (const LoadQuery &query : s.description->queries)
        if (answers.params.contains(query.name))
            st.params.insert(query.name, answers.params.value(query.name));
    // The dump is named in the layout the device named; with none named, in the one on show.
    if (answers.layoutNamed)
        s.showLayout({*answers.layoutNamed, true});
    else if (answers.layoutAsked)
        s.layoutUnknown();
    for (const auto &[name, value] : dump.params())
        st.params.insert(name, value);
    dump.applyKeys(st.keys, st.keyList, st.keyCodeExt);
    st.channelRead = true;
}

// A layout the device took is its layout from now on, read or not: the drop-down shows it, key
// strings turn into codes under it, and every key on show keeps its codes and takes the name the
// device now gives them (a key string that is no name of the old layout stays as it was; the unit
// is unread until its reload anyway).
void takeLayout(SettingsSession &s, int layout)
{
    SettingsState &st = s.state;
    const std::optional<QStringList> names = keyNamesForLayout(s.description->keySet, layout);
    if (!names)
        return;
    KeyMap renamed;
    for (const auto &[name, keyString] : st.keys) {
        const std::optional<KeyCodes> codes = keyStringToCodes(keyString, st.keyList, st.keyCodeExt);
        renamed.insert(name, codes ? keyStringFromCodes(*codes, *names, st.keyCodeExt) : keyString);
    }
    st.keys = renamed;
    s.showLayout({layout, true});
}

}  // namespace

QCoro::Task<bool> loadChannelInTurn(SettingsSessionPtr s, quint64 load, int channel, std::unique_ptr<BusyScope> *busy,
                                    LoadKind kind)
{
    SettingsState &st = s->state;
    // The device this load reads: the values it brings are that device's, kept under its number.
    // Another device found here leaves what is kept of the one read as that one left it.
    sessionDeviceOnPort(*s);
    const QString usbSerial = portUsbSerial(st.address);
    const int shownChannel = s->channel();
    st.params.insert(QStringLiteral("channel"), channel);
    st.channelRead = false;
    s->redraw();
    const std::shared_ptr<SerialPort> port = lookupPort(st.address);
    const ModelDescription &d = *s->description;
    QueryAnswers answers = answersSoFar(*s);
    if (kind != LoadKind::KeysReadBack)
        answers = co_await askQueries(s, port);

    UnitDump dump(d, channel, answers.params);
    bool read = false;
    const auto end = [&](bool whole) {
        // A device swapped for another during the load gave no read of either.
        whole = whole && portUsbSerial(st.address) == usbSerial;
        read = whole && dump.complete();
        applyLoad(*s, dump, answers, whole, shownChannel, usbSerial);
        if (busy)
            busy->reset();
        if (kind == LoadKind::Announced && load == s->newestLoad)
            textUpdate(s, read ? texts().main2.keyUpdated : texts().main2.readError);
        s->redraw();
    };
    // Without the answers the dump cannot be read: it is not asked for.
    if (answers.missing) {
        end(false);
        co_return false;
    }
    bool cut = false;  // a device that went away mid-dump: half a unit is never shown
    // Shown the moment the dump is complete (or failed at the window's end); the rest of the window,
    // the port's rest after it and the tail below still hold the turn, so a command started
    // meanwhile waits, but the page is usable again.
    co_await deviceDataFetch(
        port, d.plan->dumpRequest(channel), [&dump](const QString &block) { dump.feed(block); },
        [&] {
            dump.finish();
            end(!cut);
        },
        &cut, [&dump] { return dump.complete(); });
    co_await linkDelay(d.waitAfterDumpMs);
    co_return read;
}

QCoro::Task<> loadChannel(SettingsSessionPtr s, int channel)
{
    const quint64 load = ++s->newestLoad;
    auto busy = std::make_unique<BusyScope>(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    if (load != s->newestLoad)
        co_return;  // a newer load took this one's place while it waited
    co_await loadChannelInTurn(s, load, channel, &busy, LoadKind::Announced);
}

QCoro::Task<> firstChannel(SettingsSessionPtr s)
{
    if (s->description->firstLoad == FirstLoad::FirstUnit) {
        startWithoutWaiting(loadChannel(s, 0));
        co_return;
    }
    BusyScope busy(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    const int answer = co_await paramUpdate(lookupPort(s->state.address), QStringLiteral("curCh"));
    // Only a channel of the model: -1 would name registers of no channel.
    const int channel = answer >= 0 && answer < s->description->unitLabels.size() ? answer : 0;
    startWithoutWaiting(loadChannel(s, channel));  // queued behind this step, which holds the turn until it returns
}

// The registers of one key (four, or three on a bank), each awaited; every failure shows the write error. Nothing is sent
// for a name or a part that is not known.
QCoro::Task<KeyWrite> writeKey(SettingsSessionPtr s, QString name, QString keyString)
{
    SettingsState &st = s->state;
    if (refusedForAnotherDevice(s))
        co_return KeyWrite::NotSent;
    // Codes worked out under a layout the device may not hold would reach it as other keys; the
    // unassigned key is code 0 in every layout.
    if (!st.layout.known && !keyString.isEmpty()) {
        textUpdate(s, layoutTexts().keyNotSent);
        co_return KeyWrite::NotSent;
    }
    const int key = int(s->profile().keyNames.indexOf(name));
    const std::optional<KeyCodes> codes = keyStringToCodes(keyString, st.keyList, st.keyCodeExt);
    const QStringList writes = key >= 0 && codes ? s->description->plan->keyWrites(s->channel(), key, *codes) : QStringList();
    if (writes.isEmpty()) {
        textUpdate(s, writeFailureText(*s));
        co_return KeyWrite::NotSent;
    }
    bool all = true;
    for (const QString &command : writes) {
        if (!co_await writeChecked(s, command)) {
            all = false;
            textUpdate(s, writeFailureText(*s));
        }
    }
    // Shown as a dump of the written registers would show it.
    if (all)
        st.keys.insert(name, keyStringFromCodes(*codes, st.keyList, st.keyCodeExt));
    co_return all ? KeyWrite::Done : KeyWrite::Failed;
}


// After a key write that failed part-way the device holds a mix of the old and the new key: the
// channel is read back so every button shows what the device holds. The write error stays the
// message; when the read-back fails too, the shown keys are no longer the device's and Save is
// refused until a load succeeds (as after every failed load). Where another device took the port
// during the write, the mix is in the device that left: nothing is read, and the screen stays
// unread until the user reads the device now there.
QCoro::Task<> readKeysBack(SettingsSessionPtr s, std::unique_ptr<BusyScope> *busy)
{
    if (s->anotherDevice)
        co_return;
    co_await loadChannelInTurn(s, s->newestLoad, s->channel(), busy, LoadKind::KeysReadBack);
}

QCoro::Task<bool> writeBulkKey(SettingsSessionPtr s, QString name, QString keyString, std::unique_ptr<BusyScope> *busy)
{
    const KeyWrite result = co_await writeKey(s, name, keyString);
    if (result != KeyWrite::NotSent && s->description->complete.insideBulk)
        co_await writeClosing(s, QStringLiteral("complete;"));
    if (result == KeyWrite::Failed)
        co_await readKeysBack(s, busy);
    co_return result == KeyWrite::Done;
}

QCoro::Task<> keyFromButton(SettingsSessionPtr s, QString name, QString keyString, bool fromButton)
{
    std::unique_ptr<BusyScope> busy;
    if (fromButton)
        busy = std::make_unique<BusyScope>(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    const KeyWrite result = co_await writeKey(s, name, keyString);
    const CompleteRules &rules = s->description->complete;
    if (result != KeyWrite::NotSent && (fromButton || rules.insideBulk))
        co_await writeClosing(s, QStringLiteral("complete;"));
    if (result == KeyWrite::Failed)
        co_await readKeysBack(s, &busy);
    s->redraw();
}

QCoro::Task<> clearAllKeys(SettingsSessionPtr s)
{
    if (!s->askQuestion)
        co_return;
    // A named answer: g++ 12 can resume a dead frame from an `if (co_await f(...))` that no local
    // variable of the step comes before.
    const std::optional<bool> answer = co_await s->askQuestion(texts().dialogDelete);
    if (answer != std::optional<bool>(true))
        co_return;
    auto busy = std::make_unique<BusyScope>(s);
    OperationQueue::Turn turn = co_await s->queue.turn();
    // Stops at the first key that was not written: on a dead port every further key would cost
    // seconds of retries.
    for (const QString &name : s->profile().keyNames) {
        if (!co_await writeBulkKey(s, name, QString(), &busy))
            co_return;
    }
    if (s->description->complete.afterAllKeyClear)
        co_await writeClosing(s, QStringLiteral("complete;"));
}

// A parameter whose value is the label's position in its list, closed as its row says ("complete;",
// or "ledColor;" for an LED component). Nothing is sent for a label outside the list or a parameter
// the model does not have.
QCoro::Task<bool> writeParameterInTurn(SettingsSessionPtr s, QString param, int choice)
{
    if (refusedForAnotherDevice(s))
        co_return false;
    const int unit = s->channel();
    const std::optional<QString> command = parameterCommand(*s->description, unit, param, choice);
    if (!command || !co_await writeChecked(s, *command)) {
        textUpdate(s, writeFailureText(*s));
        co_return false;
    }
    const ModelSetting &write = *s->description->write(param);
    s->state.params.insert(param, storedValue(write, unit, choice));
    s->redraw();
    if (write.after == AfterWrite::LedColor)
        co_await writeChecked(s, QStringLiteral("ledColor;"));
    else
        co_await writeClosing(s, QStringLiteral("complete;"));
    co_return true;
}

QCoro::Task<> writeParameter(SettingsSessionPtr s, QString param, int choice)
{
    OperationQueue::Turn turn = co_await s->queue.turn();
    co_await writeParameterInTurn(s, param, choice);
}

QCoro::Task<> writeChoice(SettingsSessionPtr s, QString param, QString label)
{
    const int choice = int(s->description->labelsOf(param).indexOf(label));
    return writeParameter(std::move(s), std::move(param), choice);
}

bool isLedComponent(const QString &component)
{
    return component == QLatin1String("ledR") || component == QLatin1String("ledG")
           || component == QLatin1String("ledB");
}

// A slider value as the device takes it: rounded half away from zero, within the widest slider's
// range (a value above a narrower model's range is refused by its write).
int ledValue(double value) { return int(std::lround(std::clamp(value, 0.0, double(wideLedHighest)))); }

QCoro::Task<> writeLed(SettingsSessionPtr s, QString component, double value)
{
    if (!isLedComponent(component) || !std::isfinite(value)) {
        textUpdate(s, writeFailureText(*s));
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
    const std::optional<QString> command = parameterCommand(*s->description, s->channel(), component, rounded);
    const bool refused = refusedForAnotherDevice(s);
    if (!refused && command && co_await writeChecked(s, *command)) {
        co_await writeChecked(s, QStringLiteral("ledColor;"));
    } else {
        if (s->state.params.value(component) == rounded)
            s->state.params.insert(component, old);
        if (!refused)
            textUpdate(s, writeFailureText(*s));
    }
    s->redraw();
}

QCoro::Task<> writeKeyboard(SettingsSessionPtr s, QString layoutName)
{
    OperationQueue::Turn turn = co_await s->queue.turn();
    const QString keyboard = QStringLiteral("keyboard");
    const ModelDescription &d = *s->description;
    const int layout = int(d.labelsOf(keyboard).indexOf(layoutName));
    const std::optional<QString> command = parameterCommand(d, s->channel(), keyboard, layout);
    if (refusedForAnotherDevice(s)) {
        s->redraw();
        co_return;
    }
    if (!command) {
        textUpdate(s, writeFailureText(*s));
        s->redraw();
        co_return;
    }
    if (!co_await writeChecked(s, *command)) {
        // The write may have reached the device with its answer lost: the layout it holds is not
        // known until a read comes whole.
        s->layoutUnknown();
        textUpdate(s, writeFailureText(*s));
        s->redraw();
        co_return;
    }
    // The device names its keys in the new layout from now on; the values on show are unread until
    // the reload has read the unit whole.
    takeLayout(*s, layout);
    unitChangedByDevice(*s);
    // The layout is in the device even when it did not take the save request: read it back.
    if (d.saveAfterKeyboard && !co_await writeChecked(s, QStringLiteral("eepSave;")))
        textUpdate(s, writeFailureText(*s));
    startWithoutWaiting(loadChannel(s, s->channel()));
    s->redraw();
}

void unitChangedByDevice(SettingsSession &s)
{
    s.state.channelRead = false;
    s.redraw();
}
