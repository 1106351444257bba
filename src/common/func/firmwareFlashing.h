#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Writing a firmware file into a board by the model's update method: "dfu" (dfu-util), "avrdude"
// (avrdude) or "uf2" (a copy onto the boot drive). Each method puts the board into its boot loader,
// finds it again in its new form, writes the file and gives a result code.

// "user", "firmware", the device name and the file name, joined with the platform's separator and
// relative to the working folder (the tools run there).
QString relativeFirmwarePath(const QString &deviceName, const QString &fileName);

// The USB paths in dfu-util's listing ("path=" followed by a quoted text), in listing order.
QStringList dfuPaths(const QString &listing);
// The USB path of the board that "sreset;" took off the bus: the first path listed before the
// reset that is missing after it. Nothing when none vanished.
QCoro::Task<std::optional<QString>> selectMPU(QString address);

// The 1200-baud touch that sends the board into its boot loader: the port opened at 1200 baud with
// DTR on, then closed. False when the port did not open or failed.
QCoro::Task<bool> avrFirmUpdate(QString address);

// The first drive present that was not among `before` (the lowest), polled every 500 ms for 10 s.
QCoro::Task<std::optional<QString>> waitForNewDrive(QStringList before);
// Copies the file into the drive's root, replacing a file of that name. False on any failure.
QCoro::Task<bool> uploadUF2(QString drive, QString path);

// avrdude's arguments; "-C avrdude.conf" only when that file lies in the working folder (otherwise
// avrdude reads its own system configuration).
QStringList avrdudeArguments(const QString &port, const QString &firmwarePath, bool withLocalConfig);
QStringList dfuArguments(const QString &firmwarePath, const QString &usbPath);

struct FlashJob {
    QString method;      // "dfu", "avrdude" or "uf2"
    QString address;     // the device's serial port
    QString deviceName;  // a usable device name
    QString fileName;    // a file of the model's firmware folder
    QString workFolder;  // the working folder
};

// What the page learns while a method runs. Every hook may be empty.
struct FlashHooks {
    std::function<void()> writing;                      // the board was found again: the write begins
    std::function<void(double)> progress;               // dfu-util's percentage, 0..100
    std::function<void(const QString &)> avrPortFound;  // the serial port that appeared after the touch
};

struct FlashResult {
    // Why a method stopped before it wrote anything.
    enum class Stop { None, ResetFailed, NoDfuDevice, NoBootPort, NoBootDrive };
    Stop stop = Stop::None;
    int code = 1;  // when it did not stop: the result code, 0 for success and anything else a failure
    bool written() const { return stop == Stop::None && code == 0; }
};

QCoro::Task<FlashResult> flashFirmware(FlashJob job, FlashHooks hooks);
