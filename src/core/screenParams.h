#pragma once

#include "common/const/orderedMap.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

// A settings screen's parameter map as the pages it opens hold it: the screen's own map, not a
// copy, reached only while the screen that owns it lives. A write that a page began can end after
// the page, and even the screen, went away; it then finds no map and changes nothing.
// The map holds what one device sent: the screen's check tells whether the device on the port is
// still that one (its USB serial number compared, as before the screen's own writes). Where it is
// not, the map takes nothing more and the pages send nothing.
class ScreenParams {
public:
    using DeviceCheck = std::function<bool()>;

    ScreenParams() = default;
    ScreenParams(QObject *screen, ParamMap &map, DeviceCheck deviceOnPortIsRead = {})
        : _screen(screen), _map(&map), _deviceOnPortIsRead(std::move(deviceOnPortIsRead))
    {
    }

    ParamMap *get() const { return _screen ? _map : nullptr; }
    // False while another device (or one without the read device's number) is on the screen's port.
    // Once the screen is gone there is nothing of it to keep apart.
    bool deviceOnPortIsRead() const { return !_screen || !_deviceOnPortIsRead || _deviceOnPortIsRead(); }
    // The value of a parameter, or nothing when the map lacks it or is gone. Reading never inserts.
    std::optional<int> value(const QString &name) const
    {
        const ParamMap *map = get();
        if (!map || !map->contains(name))
            return std::nullopt;
        return map->value(name);
    }
    // Nothing is stored once another device is on the port: it would be kept as the read device's.
    void store(const QString &name, int value) const
    {
        ParamMap *map = get();
        if (map && deviceOnPortIsRead())
            map->insert(name, value);
    }

private:
    QPointer<QObject> _screen;
    ParamMap *_map = nullptr;
    DeviceCheck _deviceOnPortIsRead;
};
