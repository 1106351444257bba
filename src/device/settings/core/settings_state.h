#pragma once

#include "common/const/orderedMap.h"
#include "device/device_profile.h"

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

// What a settings screen (any of the ten models) shows and works on. The page draws itself from these fields; only
// the settings logic (SettingsLogic) changes them.
struct SettingsState {
    // Given by the screen.
    QString deviceName;  // lower case, such as "zorv-pellin2"
    QString direction;   // "std" / "flip", or "rh" / "lh"
    QString address;     // the serial port name

    const DeviceProfile *profile = nullptr;  // the model's profile, from its description
    KeyMap keys;                              // physical key name -> key string on its button
    ParamMap params;          // "channel" (0-based), "keyboard", "version", "releaseWait" and the
                              // parameter table; handed by reference to the pages the screen opens
    QList<int> keyCodeExt;    // the profile's key codes, parallel to keyList
    QStringList keyList;      // labels of the active layout, then the function-key names
    int selectedFileIndex = -1;  // row of fileList, -1 = none
    QStringList fileList;        // preset file names, sorted
    QString presetFolder;        // where the preset files are
    bool loading = false;        // the busy overlay covers the page
    QString statusText;          // the red status line
    QString pathSeparator = QDir::separator();

    // The selection belongs to a name: re-listing the folder finds it again (or nothing).
    QString selectedFileName;
    // The shown channel's keys came from the device; a preset made before that would hold defaults
    // or another channel's keys.
    bool channelRead = false;
    // The keys on show are named in the layout the device holds, so a key string turns into the
    // codes the device gives that name. Won by a load in which the device named its layout (its dump
    // whole or not) and by a layout write the device took; lost when a load's layout question goes
    // unanswered or is answered with a value that names no layout, when a layout write reports
    // failure, and when another device is found on the port.
    bool layoutKnown = false;
};
