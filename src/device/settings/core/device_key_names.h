#pragma once

#include <QStringList>

#include <functional>

// The key names a page that a settings screen opened turns into the device's codes (the macro
// editor's steps): those of the keyboard layout the device on the port holds, as the screen's key
// writes take them, or why the screen knows none.
struct DeviceKeyNames {
    enum class Unknown { No, LayoutNotSaid, AnotherDevice };
    Unknown unknown = Unknown::LayoutNotSaid;
    QStringList names;  // when known: the layout's labels, then the function-key names
};
// Asked at the moment the codes are worked out: the layout may change, and the device with it.
using DeviceKeyNamesSource = std::function<DeviceKeyNames()>;
