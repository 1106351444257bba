#include "core/preferenceLogic.h"

#include "common/func/console.h"
#include "common/func/serialLink.h"
#include "common/func/backgroundStep.h"
#include "common/func/timeSource.h"
#include "i18n/localeSettings.h"

#include <QPointer>

namespace {

constexpr int readAttempts = 5;

// "eepSave;" on the models that keep settings only when told to; true where nothing is needed.
QCoro::Task<bool> saveIfNeeded(QString address, bool needed)
{
    if (!needed)
        co_return true;
    const bool saved = co_await SerialWriteCheck(0, address, QStringLiteral("eepSave;"));
    co_return saved;
}

// A write and, where needed, its save; true when both were taken.
QCoro::Task<bool> writeAndSave(QString address, QString command, bool save)
{
    const bool written = co_await SerialWriteCheck(0, address, command);
    if (!written)
        co_return false;
    const bool saved = co_await saveIfNeeded(address, save);
    co_return saved;
}

}  // namespace

PreferenceLogic::PreferenceLogic(QString address_, ScreenParams params_, QString deviceName_, QObject *parent)
    : DevicePageLogic(std::move(address_), std::move(params_), std::move(deviceName_), parent),
      profile(DevicePageLogic::profile())
{
}

bool PreferenceLogic::stoppedForAnotherDevice()
{
    if (!refusedForAnotherDevice())
        return false;
    loading = false;
    emit changed();
    return true;
}

bool PreferenceLogic::savesToFlash() const { return profile && profile->updateMethod == QLatin1String("uf2"); }

bool PreferenceLogic::showsTimingRows() const
{
    return !profile || profile->updateMethod == QLatin1String("dfu") || profile->updateMethod == QLatin1String("uf2");
}

bool PreferenceLogic::showsRow(const TimingSetting &setting) const
{
    if (setting.name == QLatin1String("neutralOverShootGuard"))
        return profile && profile->stkFormat == QStringLiteral("long");
    if (!showsTimingRows())
        return false;
    return setting.fallback || params.value(setting.name);
}

int PreferenceLogic::shownValue(const TimingSetting &setting) const
{
    return params.value(setting.name).value_or(setting.fallback.value_or(setting.min));
}

QCoro::Task<bool> PreferenceLogic::_saveIfNeeded() { return saveIfNeeded(address, savesToFlash()); }

QCoro::Task<> PreferenceLogic::setKey()
{
    QPointer<PreferenceLogic> self(this);
    const QString port = address;
    const ScreenParams map = params;
    const bool save = savesToFlash();
    if (profile)
        preferenceSlots = profile->preferenceSlots;
    const ParamMap querySlots = preferenceSlots;
    const auto portObject = lookupPort(port);
    OperationQueue::Turn turn = co_await queue.turn();
    if (!self)
        co_return;
    int valuesRead = 0;
    // A setting the device never answered for shows what the map held before (at first the
    // catalogue's defaults), which the user must not take for the device's value.
    bool unanswered = false;
    for (const auto &entry : querySlots) {
        const QString name = entry.first;
        const int number = entry.second;
        consoleLine(name + QStringLiteral(": ") + QString::number(number));
        int answer = noAnswer;
        for (int attempt = 0; attempt < readAttempts && answer == noAnswer; ++attempt) {
            if (stoppedForAnotherDevice())  // before each query: another device may take the port meanwhile
                co_return;
            answer = co_await paramUpdate(portObject, valueQuery(number));
            if (!self)
                co_return;  // a closed page reads no further
            if (answer != noAnswer) {
                bool repairFailed = false;
                const std::optional<AllowedRange> range = allowedRange(name);
                if (range && (answer < range->lowest || answer > range->highest)) {
                    // The default replaces the value only once the device took it; otherwise the
                    // map keeps what the device holds.
                    const QString repair = slotRegister(number) + QString::number(range->defaultValue) + QLatin1Char(';');
                    const bool repaired = co_await writeAndSave(port, repair, save);
                    if (repaired)
                        answer = range->defaultValue;
                    else
                        repairFailed = true;
                }
                map.store(name, answer);
                ++valuesRead;
                if (!self)
                    co_return;
                if (repairFailed)
                    textUpdate(texts().main2.writeError);
            }
            consoleLine(name + QLatin1Char(':') + QString::number(answer));
            co_await linkDelay(50);
            if (!self)
                co_return;
        }
        if (answer == noAnswer)
            unanswered = true;
    }
    if (valuesRead < querySlots.size()) {
        for (int i = 0; i < 10; ++i) {
            co_await linkDelay(500);
            if (!self)
                co_return;
        }
    }
    loading = false;
    if (unanswered)
        textUpdate(texts().main2.readError);
    emit changed();
}

QCoro::Task<> PreferenceLogic::writeSetting(QString name, int value)
{
    const TimingSetting *setting = timingSetting(name);
    if (!setting || name == QLatin1String("iMode"))
        co_return;
    QPointer<PreferenceLogic> self(this);
    const QString port = address;
    const ScreenParams map = params;
    const QString command = setting->reg + QString::number(value) + QLatin1Char(';');
    const bool save = savesToFlash();
    OperationQueue::Turn turn = co_await queue.turn();
    // The write runs even when the page closed meanwhile, but never to another device.
    if (!map.deviceOnPortIsRead()) {
        if (self)
            stoppedForAnotherDevice();  // the control goes back to the map's value
        co_return;
    }
    const bool written = co_await writeAndSave(port, command, save);
    if (written) {
        map.store(name, value);
        // The release time needs no "complete;": the device takes it as it is.
        if (name != QLatin1String("releaseWait"))
            startWithoutWaiting(SerialWrite(port, QStringLiteral("complete;")));
    }
    if (!self)
        co_return;
    if (!written)
        textUpdate(texts().main2.writeError);
    emit changed();  // a refused value's control goes back to the map's value
}

QCoro::Task<> PreferenceLogic::changeiMode(int value)
{
    QPointer<PreferenceLogic> self(this);
    const QString port = address;
    const ScreenParams map = params;
    const QString command = QStringLiteral("0007") + QString::number(value) + QLatin1Char(';');
    const bool save = savesToFlash();
    loading = true;
    emit changed();
    OperationQueue::Turn turn = co_await queue.turn();
    if (!map.deviceOnPortIsRead()) {
        if (self)
            stoppedForAnotherDevice();
        co_return;
    }
    const bool written = co_await writeAndSave(port, command, save);
    co_await linkDelay(1000);
    if (written) {
        // The device takes the new mode at its reset, whether or not the page is still open.
        map.store(QStringLiteral("iMode"), value);
        startWithoutWaiting(SerialWrite(port, QStringLiteral("sreset;")));
    }
    if (!self)
        co_return;
    if (!written)
        textUpdate(texts().main2.writeError);
    loading = false;
    emit changed();
}
