#pragma once

#include "common/widget/navigationRoot.h"
#include "common/widget/statusLineOwner.h"

#include <QCoroTask>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class BaseFrame;
class DeviceCheck;
class DropdownItem;
class IconButton;
class OverlayLoading;
class QCheckBox;
class RoundedButton;
class QVBoxLayout;
class StatusLine;
class TN;

// The maker's logo on the side panel; it counts its taps, and from the 20th on each tap opens the
// record modification page.
class ZorvLogo : public QLabel {
    Q_OBJECT
public:
    explicit ZorvLogo(QWidget *parent = nullptr);
    int tapCount() const { return _tapCount; }

signals:
    void recordPageRequested();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static constexpr int tapsToOpen = 20;
    int _tapCount = 0;
};

// The home screen, the root page of the main window: it finds the maker's devices among the serial
// ports and shows a card for each, and holds the tool's global settings. Its status line, under the
// cards, says what the screen or a card could not do.
class ExampleApp : public QWidget, public NavigationRoot, public StatusLineOwner {
    Q_OBJECT
public:
    explicit ExampleApp(QWidget *parent = nullptr);

    static constexpr int toolVersion = 24;

    bool loading = false;
    QStringList ports;        // every serial port name of the last scan
    QStringList devicePorts;  // the ports listed as devices, one card each
    int languageIndex = 0;    // 0 English, 1 Japanese
    int latestToolVersion = 1;
    bool newerToolAvailable = false;
    bool deviceFound = false;

    QCoro::Task<> initPorts();
    QCoro::Task<> refreshPorts() override;  // also the floating refresh button
    void changeLoading(bool on);
    void changeLanguage(const QString &key, const QString &value);
    void changeDisplayMode(const QString &key, const QString &value);
    void changeTaskTray(int on);
    void changeDeepSeek(int on);
    QCoro::Task<> verCheck();

    // Re-syncs every widget from the fields above and the process-wide settings.
    void refresh();

    void showStatus(const QString &message, int seconds) override;
    QString statusText() const;

    // The port scan and the version check have begun (right after the first frame).
    bool searchStarted() const { return _searchStarted; }
    // The scan has ended and every card has finished identifying its device.
    bool searchFinished() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startUp();
    void startSearching();
    void deepSeekCheck();
    void taskTrayCheck();
    void trayModeUnavailable();
    void langCheck();
    void displayModeCheck();

    QWidget *buildSidePanel();
    QWidget *buildDeviceArea();
    QWidget *buildNoDeviceTexts();
    RoundedButton *tBtn(const QString &label, char16_t icon, const QString &address, const QString &objectName);
    void syncCards();
    void recolour();
    void openLicences();

    bool _started = false;
    bool _searchStarted = false;
    BaseFrame *_frame = nullptr;
    IconButton *_refreshButton = nullptr;
    OverlayLoading *_overlay = nullptr;
    QWidget *_sidePanel = nullptr;
    TN *_settingTool = nullptr;
    TN *_version = nullptr;
    TN *_latestVersion = nullptr;
    QList<QPair<RoundedButton *, std::function<QString()>>> _links;
    QList<TN *> _sideLabels;  // texts of the side panel in the panel's text colour
    DropdownItem *_language = nullptr;
    DropdownItem *_displayMode = nullptr;
    QCheckBox *_taskTray = nullptr;
    QCheckBox *_deepSeek = nullptr;
    TN *_licences = nullptr;
    QWidget *_noDevice = nullptr;
    QList<TN *> _noDeviceTexts;
    RoundedButton *_driverButton = nullptr;
    TN *_driverLabel = nullptr;
    QWidget *_cardList = nullptr;
    QVBoxLayout *_cardLayout = nullptr;
    StatusLine *_status = nullptr;
    QList<QPointer<DeviceCheck>> _cards;
};
