#pragma once

#include "device/settings/core/settings_logic.h"
#include "device/settings/setting_key_button.h"
#include "device/settings/setting_screen.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class OverlayLoading;
class KeyArea;
class LeftPanel;
class SettingsArea;
class StatusLine;

// The settings page that the ten models' screens share: the left panel (device picture, preset
// list, device menu), the settings (the strip of channel, mode, mouse, LED colour, keyboard layout
// and other settings, or the three-digit models' bars), the model's key area, the status line and
// the busy layer. It is a view over the settings logic: built once, drawn again from the logic's
// state on every change. The models' screens derive from it; they differ only in data: the model's
// description (device/models), with its profile and key layout.
// This is the page, the widgets; SettingsLogic (device/settings/core) is its logic, without widgets. The
// parts reach the page only through SettingScreen.
class SettingPage : public QWidget, public SettingScreen {
    Q_OBJECT
public:
    // The description is one of the catalogue's (modelDescription), kept for the run.
    SettingPage(const ModelDescription &description, QString direction, QString address, QWidget *parent = nullptr);
    ~SettingPage() override;

    QWidget *widget() override { return this; }
    SettingsLogic &logic() const override { return *_logic; }
    const SettingsState &state() const override { return _logic->state(); }
    const DeviceProfile &profile() const override;
    const ModelDescription &description() const override { return _description; }

    SettingKeyButton *keyButton(const QString &key, KeyLook look = {}) override;
    QWidget *keyColumn(const QStringList &keys, KeyLook look = {}) override;
    KeyArea *keyArea() const { return _keyArea; }

    void refresh() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildSettingPage();
    QCoro::Task<> pickKey(QString key);

    const ModelDescription &_description;
    SettingsLogic *_logic;
    LeftPanel *_left = nullptr;
    SettingsArea *_condition = nullptr;
    KeyArea *_keyArea = nullptr;
    StatusLine *_status = nullptr;
    OverlayLoading *_overlay = nullptr;
    QList<SettingKeyButton *> _keyButtons;
    bool _started = false;
};
