#pragma once

#include "common/const/orderedMap.h"
#include "device/device_profile.h"
#include "device/settings/core/shown_layout.h"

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
    QStringList keyList;      // labels of layout.index, then the function-key names (set with the layout)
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
    // The layout the keys on show are named in, and whether the device said it holds it: only the
    // session's showLayout changes it, and the key list and the "keyboard" value on show with it.
    ShownLayout layout;
};
