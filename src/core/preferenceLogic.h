#pragma once

#include "common/const/orderedMap.h"
#include "core/devicePageLogic.h"
#include "core/timingSettings.h"

#include <QCoroTask>

// The timing settings page's state and device operations: the opening read (with the repair of
// values out of range), and one write per change, each saved on the models that need it.
class PreferenceLogic : public DevicePageLogic {
    Q_OBJECT
public:
    PreferenceLogic(QString address, ScreenParams params, QString deviceName, QObject *parent = nullptr);

    bool loading = true;       // from the opening until the opening read ends
    ParamMap preferenceSlots;  // setting name -> slot number, in query order
    const DeviceProfile *profile = nullptr;  // taken when the page opens

    bool showsTimingRows() const;
    bool showsRow(const TimingSetting &setting) const;
    // The map's value, or the setting's fallback.
    int shownValue(const TimingSetting &setting) const;

    QCoro::Task<> setKey();
    QCoro::Task<bool> _saveIfNeeded();
    // A slider setting or the guard; the Mac/iOS mode goes through changeiMode.
    QCoro::Task<> writeSetting(QString name, int value);
    QCoro::Task<> changeiMode(int value);

private:
    bool savesToFlash() const;
    // Another device is on the port: the page says why, stops loading and shows the map's values.
    bool stoppedForAnotherDevice();
};
