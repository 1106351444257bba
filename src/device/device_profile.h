#pragma once

#include "common/const/orderedMap.h"
#include "device/device_profile_builders.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The two direction rules. 1 gives "flip" (or "lh"); every other answer, the no-answer value
// 65535 included, gives "std" (or "rh"). The device card uses the first rule for a name that the
// catalogue does not hold.
QString flipDirectionLabel(int answer);
QString handDirectionLabel(int answer);

// The description of one device model. Profiles are built once by the catalogue and handed out only
// as const references: nothing changes a profile or the lists and maps it holds. A reader that needs
// to change a list or map takes a copy (the RP2354 screens copy defaultKeys and defaultParams).
//
// The settings screens take the labels, key names and start values through their model's
// description (device/models), which is made from this profile. paramIndex, keySlotBases and
// saveParamOrder describe the RP2354 models' channel registers and preset image; the first-generation
// models keep tables of their own, so their profiles leave these three empty.
struct DeviceProfile {
    QStringList channelLabels;   // the channels' names, channel c at position c (the screens' units)
    QStringList modeLabels;      // mode drop-down, position = mode value; empty hides the mode row
    QStringList stickModeLabels; // position = "stickMode"
    QStringList keyNames;        // physical keys in device order: position = key number
    KeyMap defaultKeys;          // every name of keyNames -> ""
    ParamMap defaultParams;      // the parameter map an RP2354 screen starts with
    ParamMap preferenceSlots;    // timing settings -> register number, in query order
    QStringList macroCommands;   // macro step types; position + 1 is the command code
    QList<int> macroSlots;       // base register of each macro; macro n uses entry n - 1
    QList<int> keyCodes;         // device key code of each name of the active layout's key list
    QString firmwareExt;         // ".hex", ".bin" or ".uf2"
    QString productName;         // firmware file: productName + "-v" + version + firmwareExt
    int minFirmwareVersion = 0;  // lower versions are not supported
    bool hasDeviceControl = false;
    bool hasAutoChannel = false;
    int channelCount = 0;
    QString (*directionLabel)(int answer) = flipDirectionLabel; // answer to "direction;" -> direction label
    ViewBuilder buildView;
    std::optional<QString> stkFormat; // "short" or "long"; none without a stick
    QString updateMethod;             // "avrdude", "dfu" or "uf2"; also tells the family
    UniquePanelBuilder buildUniquePanel;
    std::optional<QString> ballSensor; // "pmw3360" or "pmw3610"; none without a trackball
    std::optional<QMap<int, QString>> paramIndex;   // parameter block offset -> parameter name
    std::optional<std::array<int, 4>> keySlotBases; // key code, inner, outer modifier, high flag
    std::optional<QStringList> saveParamOrder;      // preset image order of the parameters
    int paramBlockSize = 50;
    int keyBlockSize = 100;
    bool hasTrackball = false;
};
