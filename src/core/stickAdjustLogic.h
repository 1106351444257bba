#pragma once

#include "common/func/statusMessageTime.h"
#include "core/devicePageLogic.h"
#include "core/stickMath.h"

#include <QCoroTask>

#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

// The stick adjustment's state and device operations: the neutral and angle measurements with
// their writes, the range calibration with its countdown, and the default values.
class StickAdjustLogic : public DevicePageLogic {
    Q_OBJECT
public:
    StickAdjustLogic(QString address, QString deviceName, ScreenParams params, QObject *parent = nullptr);

    bool loading = false;
    std::optional<bool> rangeCalibrated;  // nothing: not read yet, or the reply held no values
    int countdown = 0;                    // seconds left of the rotation phase; 0 when none runs

    const StickFormat &format() const { return _format; }
    bool isLong() const { return _format.isLong; }

    QCoro::Task<> neutralAdjust();
    QCoro::Task<> angleAdjust();
    QCoro::Task<> startRangeCalibration();
    QCoro::Task<> readRangeCalibration();
    QCoro::Task<> defaultSet();

private:
    // The register writes made of a measurement, or the error that keeps it from being written.
    using MakeWrites = std::function<std::variant<QStringList, QString>(const StickAxes &axes)>;
    // The overlay over a measurement and its writes, then the error or the text of success.
    QCoro::Task<> measureAndWrite(StickAxes axes, QString tooFew, MakeWrites makeWrites, QString done);
    void setLoading(bool on);
    void fail(const QString &message, int seconds = statusMessageSeconds);

    StickFormat _format;
};
