#pragma once

#include "common/func/pageLogic.h"
#include "core/screenParams.h"
#include "device/device_registry.h"

// The logic of a page that a settings screen opens for its device: the port, the screen's own
// parameter map and the device name it was given.
class DevicePageLogic : public PageLogic {
    Q_OBJECT
public:
    DevicePageLogic(QString address_, ScreenParams params_, QString deviceName_, QObject *parent = nullptr)
        : PageLogic(parent), address(std::move(address_)), params(std::move(params_)),
          deviceName(std::move(deviceName_))
    {
    }

    const QString address;
    const ScreenParams params;
    const QString deviceName;  // looked up as given, neither trimmed nor lower-cased

    const DeviceProfile *profile() const { return DeviceRegistry::get(deviceName); }

    // Another device is on the port than the one whose values the screen shows: says so, and the
    // operation sends nothing. Asked once the operation's turn has come, as the device may have
    // changed while it waited.
    bool refusedForAnotherDevice();
};
