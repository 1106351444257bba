#pragma once

#include "common/const/orderedMap.h"

#include <QObject>
#include <QPointer>

// A settings screen's parameter map as the pages it opens hold it: the screen's own map, not a
// copy, reached only while the screen that owns it lives. A write that a page began can end after
// the page, and even the screen, went away; it then finds no map and changes nothing.
class ScreenParams {
public:
    ScreenParams() = default;
    ScreenParams(QObject *screen, ParamMap &map) : _screen(screen), _map(&map) {}

    ParamMap *get() const { return _screen ? _map : nullptr; }
    // The value of a parameter, or nothing when the map lacks it or is gone. Reading never inserts.
    std::optional<int> value(const QString &name) const
    {
        const ParamMap *map = get();
        if (!map || !map->contains(name))
            return std::nullopt;
        return map->value(name);
    }
    void store(const QString &name, int value) const
    {
        if (ParamMap *map = get())
            map->insert(name, value);
    }

private:
    QPointer<QObject> _screen;
    ParamMap *_map = nullptr;
};
