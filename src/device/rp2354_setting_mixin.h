#pragma once

#include "device/core/rp2354_setting_logic.h"
#include "device/rp2354_key_button.h"
#include "device/settingScreen.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class OverlayLoading;
class Rp2354KeyArea;
class Rp2354LeftPanel;
class SettingsArea;
class StatusLine;

// The settings page that the ten models' screens share: the left panel (device picture, preset
// list, device menu), the settings (the strip of channel, mode, mouse, LED colour, keyboard layout
// and other settings, or the three-digit models' bars), the model's key area, the status line and
// the busy layer. It is a view over the settings logic: built once, drawn again from the logic's
// state on every change. The models' screens derive from it; they differ only in data: the model's
// profile, screen description and key layout.
// This is the page, the widgets; Rp2354SettingMixin (device/core) is its logic, without widgets. The
// parts reach the page only through SettingScreen.
class Rp2354SettingPage : public QWidget, public SettingScreen {
    Q_OBJECT
public:
    Rp2354SettingPage(QString deviceName, QString direction, QString address, QWidget *parent = nullptr);
    ~Rp2354SettingPage() override;

    QWidget *widget() override { return this; }
    Rp2354SettingMixin &logic() const override { return *_logic; }
    const Rp2354SettingsState &state() const override { return _logic->state(); }
    const DeviceProfile &profile() const override { return *_profile; }
    const ScreenDescription &description() const override { return *_description; }

    Rp2354KeyButton *keyButton(const QString &key, KeyLook look = {}) override;
    QWidget *keyColumn(const QStringList &keys, KeyLook look = {}) override;
    Rp2354KeyArea *keyArea() const { return _keyArea; }

    void refresh() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildSettingPage();
    QCoro::Task<> pickKey(QString key);

    const DeviceProfile *_profile;
    const ScreenDescription *_description;
    Rp2354SettingMixin *_logic;
    Rp2354LeftPanel *_left = nullptr;
    SettingsArea *_condition = nullptr;
    Rp2354KeyArea *_keyArea = nullptr;
    StatusLine *_status = nullptr;
    OverlayLoading *_overlay = nullptr;
    QList<Rp2354KeyButton *> _keyButtons;
    bool _started = false;
};
