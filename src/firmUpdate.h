#pragma once

#include "common/widget/statusLineOwner.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <optional>

class BaseFrame;
class FilledButton;
class OverlayLoading;
class QListWidget;
class QTimer;
class StatusLine;
class TN;
struct DeviceProfile;

// The page on which the user brings a device's firmware up to date. It asks the device for its
// version and the maker's site for the published one, downloads the published file into the model's
// firmware folder and lists that folder; "Update" writes the chosen file by the model's method under
// a progress layer, shows the outcome and then returns to a home screen that scans again.
class FirmUpdate : public QWidget, public StatusLineOwner {
    Q_OBJECT
public:
    FirmUpdate(QString address, QString deviceName, QWidget *parent = nullptr);

    const QString address;
    const QString deviceName;

    bool loading = false;  // the plain busy layer: version check and download under way
    QStringList fileList;
    int selectedFileIndex = -1;
    QString avrPort;  // the serial port found after the 1200-baud touch
    bool updateNeeded = false;
    int deviceVersion = 0;
    int latestVersion = 65535;  // 65535: none read
    bool latestUnread = false;  // the web site gave no published version (the page says so)
    QString pathSeparator;      // the platform's separator
    bool progressVisible = false;
    double progress = -1;  // below 0: no percentage
    QString progressText;
    QElapsedTimer stopwatch;
    QPointer<QTimer> progressTimer;
    std::chrono::milliseconds elapsed{0};

    QString statusText() const;

    QCoro::Task<> currentVerCheck();
    QCoro::Task<> firmwareConfirmation();
    QCoro::Task<> downloadLatestFirmware(int version);
    void loadFiles();
    QCoro::Task<> update();
    void textUpdate(const QString &text, int seconds);
    void showStatus(const QString &message, int seconds) override { textUpdate(message, seconds); }
    void selectFile(int index);  // as a tap on the row

    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _startProgress(const QString &message);
    void _setProgress(double percentage, const std::optional<QString> &message = std::nullopt);
    void _finishProgress(const QString &message);
    void _stopProgress();
    void tick();
    void goHome();
    void placeWarning();
    void backHome();
    QWidget *buildBody();
    QWidget *buildFileColumn();
    QWidget *buildVersionColumn();
    const DeviceProfile *profile() const;
    QString folder() const;

    BaseFrame *_frame;
    TN *_heading = nullptr;
    TN *_instruction = nullptr;
    QListWidget *_list = nullptr;
    StatusLine *_status = nullptr;
    FilledButton *_updateButton = nullptr;
    FilledButton *_backButton = nullptr;
    TN *_versionLine = nullptr;
    TN *_noDriver = nullptr;
    FilledButton *_guideButton = nullptr;
    OverlayLoading *_overlay = nullptr;
    TN *_warning = nullptr;
};
