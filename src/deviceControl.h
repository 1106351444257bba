#pragma once

#include "common/func/backgroundStep.h"
#include "common/func/picture.h"
#include "common/func/serialPort.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class TN;
struct DeviceProfile;

// The card of one listed serial port: when first shown it identifies the device (name, firmware
// version, direction), checks the maker's web site for a newer firmware and downloads it, and decides
// whether the firmware is recent enough for the settings page. It then offers the device's pages.
class DeviceCheck : public QWidget {
    Q_OBJECT
public:
    using LoadingSwitch = std::function<void(bool)>;
    DeviceCheck(QString address, std::shared_ptr<SerialPort> port, LoadingSwitch changeLoading,
                QWidget *parent = nullptr);

    const QString address;
    const std::shared_ptr<SerialPort> port;
    const LoadingSwitch changeLoading;

    QString name;       // the answer to "ready;", lower-cased
    QString direction;  // "std"/"flip" or "rh"/"lh"
    QString version;    // the answer to "version;" as decimal text
    int minVersion = 0;
    bool supported = false;  // the settings page may open
    bool hwNotice = false;   // the hardware-notice form
    QString errMessage;
    QString imagePath = noImagePath;
    int latestFw = 0;
    bool newerFw = false;

    QCoro::Task<> deviceConfirm();
    QCoro::Task<> downloadLatestFirmware(int latestVersion);
    void updateErrMessage(const QString &text);
    void manualAccess(const QString &deviceName);
    void openSetting();

    // The card of an Ostrel or a Kaddo: identified, and drawn as nothing.
    bool drawsNothing() const;
    // The identification has ended (whether or not the card is still waited for).
    bool identified() const { return _identified; }

    void refresh();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QCoro::Task<> identify();
    QCoro::Task<> checkPublishedFirmware();
    const DeviceProfile *profile() const;
    QPushButton *rowButton(const QString &label, const QString &objectName);

    bool _started = false;
    bool _identified = false;
    // The error line's text in the current language, for an error of the card's own; it is read at
    // every redraw, so the line follows a change of language at once.
    std::function<QString()> _errMessageText;
    QLabel *_picture;
    QString _shownPicture;  // the path of the picture on show
    TN *_title;
    QWidget *_details;
    TN *_latestFirmware;
    TN *_error;
    TN *_address;
    QPushButton *_setting;
    QPushButton *_control;
    QPushButton *_autoChannel;
    QPushButton *_manual;
    QPushButton *_hwNoticeButton;
    QPushButton *_firmwareUpdate;
};
