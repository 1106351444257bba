#pragma once

#include "core/pageLogic.h"
#include "core/stickMath.h"
#include "device/core/screenParams.h"

#include <QCoroTask>

#include <optional>

// The stick adjustment's state and device operations: the neutral and angle measurements with
// their writes, the range calibration with its countdown, and the default values.
class StickAdjustCore : public PageLogic {
    Q_OBJECT
public:
    StickAdjustCore(QString address, QString deviceName, ScreenParams params, QObject *parent = nullptr);

    const QString address;
    const QString deviceName;
    const ScreenParams params;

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
    void setLoading(bool on);
    void fail(const QString &message, int seconds = 5);

    StickFormat _format;
};
