#pragma once

#include <QString>

// The operating system's own mouse and touchpad settings page. Only Windows has one that a
// program can open by an address; elsewhere there is nothing to open.
bool systemMouseSettingsAvailable();
inline QString systemMouseSettingsAddress() { return QStringLiteral("ms-settings:mousetouchpad"); }
