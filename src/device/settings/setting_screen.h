#pragma once

#include "device/settings/setting_key_button.h"

#include <QString>
#include <QStringList>

class QWidget;
class SettingsLogic;
struct DeviceProfile;
struct ModelDescription;
struct SettingsState;

// What a part of a settings screen (its left panel, condition panel, key area, mode and sensitivity
// panels) may ask of the screen it belongs to. The screen builds its parts and implements this, so a
// part never depends on the concrete screen it sits in.
class SettingScreen {
public:
    SettingScreen(QString deviceName_, QString direction_, QString address_)
        : deviceName(std::move(deviceName_)), direction(std::move(direction_)), address(std::move(address_))
    {
    }

    const QString deviceName;  // lower case
    const QString direction;   // "std" / "flip", or "rh" / "lh"
    const QString address;     // the serial port name

    // The screen itself: the pages a part opens are pushed from it, and a part's helpers live with it.
    virtual QWidget *widget() = 0;
    virtual SettingsLogic &logic() const = 0;
    virtual const SettingsState &state() const = 0;
    virtual const DeviceProfile &profile() const = 0;
    // What the model's page differs in: its settings, panels and sizes.
    virtual const ModelDescription &description() const = 0;

    // One key button for a key of the profile; a press opens the key picker and writes its choice.
    virtual SettingKeyButton *keyButton(const QString &key, KeyLook look = {}) = 0;
    // Key buttons one above the other (top to bottom), keyColumnGap apart.
    static constexpr int keyColumnGap = 4;
    virtual QWidget *keyColumn(const QStringList &keys, KeyLook look = {}) = 0;

    // Draws every part from the state.
    virtual void refresh() = 0;

protected:
    ~SettingScreen() = default;
};
