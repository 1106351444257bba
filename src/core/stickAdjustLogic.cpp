/*
 * Runs the stick adjustment's device operations for a page, each in its own turn of the page's
 * operation queue and checked against another device on the port before touching the device. The
 * neutral and angle adjustments share measureAndWrite: measure reads x and y over stickPasses
 * passes, the caller's lambda turns the means into register writes, and writeInOrder sends them
 * followed by "complete;". The range calibration sends "calibStart;", counts down while the stick
 * is rotated, then judges the "calibStop;" reply. Each operation holds a QPointer to the page and
 * stops touching it once the page is gone.
 */
#include "core/stickAdjustLogic.h"

#include "common/func/serialLink.h"
#include "common/func/backgroundStep.h"
#include "common/func/timeSource.h"
#include "i18n/localeSettings.h"

#include <QPointer>
#include <QStringList>

#include <variant>

namespace {

// Sent after every batch of register writes; its result is neither awaited nor checked.
const QString completeCommand = QStringLiteral("complete;");
// The loop shows 5, 4, 3, 2, 1, one second each, before "calibStop;" is sent.
constexpr int countdownSeconds = 5;

// One reading of one axis and the pause after it; false once the page has closed.
QCoro::Task<bool> readAxis(QPointer<StickAdjustLogic> page, std::shared_ptr<SerialPort> port, QString query,
                           AxisReadings &axis, bool firstPass)
{
    const int reading = co_await paramUpdate(port, query);
    // The page may have closed while the port answered; the reading is then dropped and the
    // measurement ends.
    if (!page)
        co_return false;
    // Only the first pass skips the step test against the last kept reading.
    axis.add(reading, firstPass);
    co_await linkDelay(10);
    co_return !page.isNull();
}

// The passes of a measurement; nothing once the page has closed, so a closed page's measurement
// writes nothing.
QCoro::Task<std::optional<StickAxes>> measure(QPointer<StickAdjustLogic> page, QString address, StickAxes axes)
{
    // The port is looked up once and used for every reading of every pass.
    const auto port = lookupPort(address);
    for (int pass = 0; pass < stickPasses; ++pass) {
        // x is read before y in each pass; the axes are filled in place in this frame's copy and
        // returned whole.
        const bool xRead = co_await readAxis(page, port, QStringLiteral("xSTK;"), axes.x, pass == 0);
        if (!xRead)
            co_return std::nullopt;
        const bool yRead = co_await readAxis(page, port, QStringLiteral("ySTK;"), axes.y, pass == 0);
        if (!yRead)
            co_return std::nullopt;
    }
    co_return axes;
}

// Writes the commands in order, each awaited, then "complete;"; false at the first one the port
// did not take, and nothing after it. Checked writes: the "complete;" of an earlier step may still
// hold the port, and a write that was refused must not be reported as done. Runs to its end even
// when the page closes meanwhile.
QCoro::Task<bool> writeInOrder(QString address, QStringList commands)
{
    for (const QString &command : commands) {
        // Each write is awaited before the next, so the registers reach the device in the order
        // given.
        const bool written = co_await SerialWriteCheck(0, address, command);
        if (!written)
            co_return false;
    }
    // The result is true as soon as every register write was taken, whatever becomes of
    // "complete;".
    startWithoutWaiting(SerialWrite(address, completeCommand));
    co_return true;
}

}  // namespace

StickAdjustLogic::StickAdjustLogic(QString address_, QString deviceName_, ScreenParams params_, QObject *parent)
    : DevicePageLogic(std::move(address_), std::move(params_), std::move(deviceName_), parent)
{
    // Without a profile, or without its stkFormat, stickFormatOf gives the long four-digit format.
    const DeviceProfile *model = profile();
    _format = stickFormatOf(model ? model->stkFormat : std::nullopt);
}

void StickAdjustLogic::setLoading(bool on)
{
    loading = on;
    emit changed();
}

void StickAdjustLogic::fail(const QString &message, int seconds)
{
    textUpdate(message, seconds);
    setLoading(false);
}

QCoro::Task<> StickAdjustLogic::measureAndWrite(StickAxes axes, QString tooFew, MakeWrites makeWrites, QString done)
{
    // Checked after every await: the page can close while the operation waits for its turn or for
    // the port.
    QPointer<StickAdjustLogic> self(this);
    // Copied so that the writes after the measurement do not read the page.
    const QString port = address;
    // The overlay shows while the operation waits for its queue turn, not only while it runs.
    setLoading(true);
    // The turn is kept in a local, so it lives until this coroutine ends.
    OperationQueue::Turn turn = co_await queue.turn();
    if (!self)
        co_return;
    // On refusal only the overlay is cleared here, and nothing is measured.
    if (refusedForAnotherDevice()) {
        setLoading(false);
        co_return;
    }
    const std::optional<StickAxes> measured = co_await measure(self, port, std::move(axes));
    // The page closed mid-measurement: nothing is written and the page is not touched.
    if (!measured)
        co_return;
    // Fewer than stickMinimumReadings (7) kept readings on either axis ends with the caller's
    // tooFew text.
    if (!measured->enough()) {
        fail(tooFew);
        co_return;
    }
    const std::variant<QStringList, QString> writes = makeWrites(*measured);
    if (const QString *error = std::get_if<QString>(&writes)) {
        fail(*error);
        co_return;
    }
    const bool written = co_await writeInOrder(port, std::get<QStringList>(writes));
    // The writes run on after the page closes; only the report needs the page.
    if (!self)
        co_return;
    if (!written) {
        fail(texts().main2.writeError);
        co_return;
    }
    setLoading(false);
    textUpdate(done);
}

QCoro::Task<> StickAdjustLogic::neutralAdjust()
{
    // Copied so the lambda does not refer to the page.
    const StickFormat format = _format;
    // Both axes keep readings within 15 of the last one. A mean of 512 gives (512 - 512 + 240) / 2
    // = 120, written as "00010120;" in the long format; a mean outside about 272 to 753 gives
    // errNotNeutral.
    return measureAndWrite(StickAxes{neutralAxis(), neutralAxis()}, texts().stk.errCali,
                           [format](const StickAxes &axes) -> std::variant<QStringList, QString> {
                               const std::optional<int> x = neutralValue(axes.x.mean());
                               const std::optional<int> y = neutralValue(axes.y.mean());
                               if (!x || !y)
                                   return texts().stk.errNotNeutral;
                               return QStringList{format.write(format.xRegister, *x), format.write(format.yRegister, *y)};
                           },
                           texts().stk.neutralApplied);
}

QCoro::Task<> StickAdjustLogic::angleAdjust()
{
    const StickFormat format = _format;
    const ScreenParams map = params;
    // The x axis keeps readings within 50 of the last one; the y axis also drops any reading of
    // 700 or less.
    return measureAndWrite(StickAxes{angleAxisX(), angleAxisY()}, texts().stk.errAngle,
                           [format, map](const StickAxes &axes) -> std::variant<QStringList, QString> {
                               // A missing "hole" value compares unequal to 1, so the angle is
                               // then not reversed.
                               const bool reversed = map.value(QStringLiteral("hole")) == 1;
                               const int angle = stickAngle(axes.x.mean(), axes.y.mean(), reversed);
                               return QStringList{format.write(format.angleRegister, angle)};
                           },
                           texts().stk.angleAdjusted);
}

QCoro::Task<> StickAdjustLogic::startRangeCalibration()
{
    // Only the long format has a range calibration; otherwise nothing happens and no overlay
    // shows.
    if (!isLong())
        co_return;
    QPointer<StickAdjustLogic> self(this);
    const auto port = lookupPort(address);
    setLoading(true);
    OperationQueue::Turn turn = co_await queue.turn();
    if (!self)
        co_return;
    if (refusedForAnotherDevice()) {
        setLoading(false);
        co_return;
    }
    const QString started = co_await paramUpdateStr(port, QStringLiteral("calibStart;"));
    if (!self)
        co_return;
    // Any reply that does not echo "calibStart" counts as refused and ends with errRange.
    if (!started.contains(QLatin1String("calibStart"))) {
        fail(texts().stk.errRange);
        co_return;
    }
    // The overlay comes down for the rotation so the countdown can be seen.
    setLoading(false);
    for (int left = countdownSeconds; left >= 1; --left) {
        countdown = left;
        emit changed();
        co_await linkDelay(1000);
        if (!self)
            co_return;  // closed mid-rotation: nothing more is sent
    }
    // The 0 reaches the view with the changed() that setLoading emits.
    countdown = 0;
    setLoading(true);
    const QString reply = co_await paramUpdateStr(port, QStringLiteral("calibStop;"));
    if (!self)
        co_return;
    // Refused when the reply lacks four integers; Insufficient when one value is 255 or a
    // direction moved too little.
    switch (rangeResult(reply)) {
    case RangeResult::Saved:
        // Only a saved range sets rangeCalibrated here; Insufficient leaves it to the read that
        // follows.
        rangeCalibrated = true;
        setLoading(false);
        textUpdate(texts().stk.rangeApplied);
        break;
    case RangeResult::Insufficient:
        textUpdate(texts().stk.errRangeInsufficient, 6);
        // Started without waiting, the read takes its own queue turn and shows what the device now
        // holds.
        startWithoutWaiting(readRangeCalibration());
        setLoading(false);
        break;
    case RangeResult::Refused:
        fail(texts().stk.errRange);
        break;
    }
}

QCoro::Task<> StickAdjustLogic::readRangeCalibration()
{
    QPointer<StickAdjustLogic> self(this);
    const QString port = address;
    OperationQueue::Turn turn = co_await queue.turn();
    if (!self || refusedForAnotherDevice())
        co_return;  // another device's range is not this screen's to show
    const QString reply = co_await paramUpdateStr(lookupPort(port), QStringLiteral("calibRead;"));
    if (!self)
        co_return;
    const auto values = parseCalibValues(reply);
    // An unreadable reply leaves the state unknown rather than false.
    rangeCalibrated = values ? std::optional<bool>(isCalibratedValues(*values)) : std::nullopt;
    if (reply.isEmpty())
        textUpdate(texts().main2.readError);  // no answer: the page knows nothing of the range
    emit changed();
}

QCoro::Task<> StickAdjustLogic::defaultSet()
{
    QPointer<StickAdjustLogic> self(this);
    const QString port = address;
    const StickFormat format = _format;
    // 255 in each register is the device's default; in the long format the writes are "00010255;",
    // "00020255;" and "00030255;".
    const QStringList writes{format.write(format.xRegister, 255), format.write(format.yRegister, 255),
                             format.write(format.angleRegister, 255)};
    // Everything the operation uses is copied before the first await, so it can run on after the
    // page closes.
    const ScreenParams map = params;
    OperationQueue::Turn turn = co_await queue.turn();
    // The check goes through the copy as the page may be gone; the refusal is reported only while
    // the page exists.
    if (!map.deviceOnPortIsRead()) {
        if (self)
            refusedForAnotherDevice();
        co_return;
    }
    const bool written = co_await writeInOrder(port, writes);
    if (!written) {
        if (self)
            textUpdate(texts().main2.writeError);
        co_return;
    }
    if (format.isLong) {
        // The device's range values go with the defaults, whether or not the page stays.
        const QString reply = co_await paramUpdateStr(lookupPort(port), QStringLiteral("calibClear;"));
        // rangeCalibrated turns false only on an echoed "calibClear"; any other reply leaves it as
        // it was.
        if (self && reply.contains(QLatin1String("calibClear"))) {
            rangeCalibrated = false;
            emit changed();
        }
    }
    if (self)
        textUpdate(texts().stk.defaultApplied);
}
