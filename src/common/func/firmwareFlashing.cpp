/*
 * Flashes firmware by one of three paths picked by the job's method: dfu-util over USB DFU,
 * avrdude over a boot loader's serial port, or a copy onto a UF2 boot drive. Each path first sends
 * the device into boot mode, then finds what appeared by comparing the DFU paths, serial ports or
 * drives listed before and after. The file is named relative to the working folder, under
 * user/firmware/<device name>. FlashHooks tell the caller when writing begins and how it
 * progresses.
 */
#include "common/func/firmwareFlashing.h"

#include "common/func/boundedFileRead.h"
#include "common/func/console.h"
#include "common/func/dfuProgress.h"
#include "common/func/linkSteps.h"
#include "common/func/safeFileWrite.h"
#include "common/func/sameFile.h"
#include "common/func/serialLink.h"
#include "common/func/timeSource.h"
#include "common/func/toolProcess.h"
#include "platform/core/bootDrives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString dfuUtil = QStringLiteral("dfu-util");
const QString avrdude = QStringLiteral("avrdude");
// Drives are listed every 500 ms for up to 10 s, the limit scaled by scaledMs.
constexpr int drivePollMs = 500;
constexpr int driveWaitMs = 10000;
// The target is written in 64 KiB blocks, so a short write is caught per block.
constexpr qint64 copyBlock = 64 * 1024;

QStringList portNames()
{
    QStringList names;
    for (const SerialPortInfo &info : serialBackend().listPorts())
        names.append(info.name);
    return names;
}

// Runs "dfu-util -l" and keeps the quoted path of each device in its listing.
QCoro::Task<QStringList> listDfuPaths()
{
    const QStringList arguments{QStringLiteral("-l")};
    const QString listing = co_await terminalProcessString(dfuUtil, arguments);
    co_return dfuPaths(listing);
}

// Writes straight into the target: a boot drive takes the blocks as they are written, so a
// temporary name renamed afterwards is no use there. An error text, empty on success.
QString copyInto(const QString &source, const QString &target)
{
    // Checked before anything is read or opened, so the write never goes through a link.
    if (QFileInfo(target).isSymLink())
        return QStringLiteral("the target is a symbolic link: ") + target;
    if (sameFile(source, target))  // the copy would empty it
        return QStringLiteral("the target is the file itself: ") + target;
    // Read whole before the target is touched: a source that is no firmware file (a FIFO, a device, a
    // file past any firmware's size) leaves the drive as it was.
    const FileReadResult in = readFileBounded(source, largestFirmwareFile);
    if (!in.ok())
        return in.error;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return out.errorString();
    // A 150 KiB file goes out as 64, 64 and 22 KiB.
    for (qsizetype at = 0; at < in.data.size(); at += copyBlock) {
        const qint64 size = qMin<qint64>(copyBlock, in.data.size() - at);
        if (out.write(in.data.constData() + at, size) != size)
            return out.errorString();
    }
    if (!out.flush())
        return out.errorString();
    // The drive takes the firmware as it arrives; the copy is done only once all of it is there.
    if (const std::optional<QString> unsynced = syncToDisk(out))
        return *unsynced;
    out.close();
    // close flushes once more, so an error there still fails the copy.
    return out.error() == QFileDevice::NoError ? QString() : out.errorString();
}

void call(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

QCoro::Task<FlashResult> flashByDfu(FlashJob job, FlashHooks hooks)
{
    // When no DFU device is found the job stops here, before the writing hook runs.
    const std::optional<QString> usbPath = co_await selectMPU(job.address);
    if (!usbPath)
        co_return FlashResult{FlashResult::Stop::NoDfuDevice, 1};
    call(hooks.writing);
    co_await linkDelay(2000);
    const QStringList arguments = dfuArguments(relativeFirmwarePath(job.deviceName, job.fileName), *usbPath);
    // A new parser per run, so a total size announced in an earlier run cannot skew this one's
    // percentages.
    const int code = co_await terminalProcessWithProgress(dfuUtil, arguments, hooks.progress, makeDfuProgressParser());
    co_return FlashResult{FlashResult::Stop::None, code};
}

QCoro::Task<FlashResult> flashByAvrdude(FlashJob job, FlashHooks hooks)
{
    // Ports are listed before the reset so the boot loader's port can be told apart as the name
    // that was not there.
    const QStringList before = portNames();
    if (!co_await avrFirmUpdate(job.address))
        co_return FlashResult{FlashResult::Stop::ResetFailed, 1};
    co_await linkDelay(2000);
    // The boot loader's port is the one that appeared; of several, the last listed.
    QString avrPort;
    // When several ports appeared, later names overwrite earlier ones.
    for (const QString &name : portNames()) {
        if (!before.contains(name))
            avrPort = name;
    }
    if (avrPort.isEmpty())
        co_return FlashResult{FlashResult::Stop::NoBootPort, 1};
    if (hooks.avrPortFound)
        hooks.avrPortFound(avrPort);
    call(hooks.writing);
    // An avrdude.conf in the work folder is passed with -C; without one avrdude uses its own
    // configuration.
    const bool localConfig = QFileInfo(QDir(job.workFolder).filePath(QStringLiteral("avrdude.conf"))).isFile();
    const QStringList arguments =
        avrdudeArguments(avrPort, relativeFirmwarePath(job.deviceName, job.fileName), localConfig);
    const int code = co_await terminalProcess(avrdude, arguments);
    co_return FlashResult{FlashResult::Stop::None, code};
}

QCoro::Task<FlashResult> flashByUf2(FlashJob job, FlashHooks hooks)
{
    const QStringList before = bootDrives()->listDrives();
    if (!co_await avrFirmUpdate(job.address))
        co_return FlashResult{FlashResult::Stop::ResetFailed, 1};
    co_await linkDelay(2000);
    const std::optional<QString> drive = co_await waitForNewDrive(before);
    call(hooks.writing);
    if (!drive)
        co_return FlashResult{FlashResult::Stop::NoBootDrive, 1};
    // An absolute path from the work folder, since this file is read by the program itself rather
    // than by a tool.
    const QString path = QDir::toNativeSeparators(job.workFolder) + QDir::separator()
                         + relativeFirmwarePath(job.deviceName, job.fileName);
    const bool copied = co_await uploadUF2(*drive, path);
    // The copy's outcome is given as a tool's exit code would be: 0 on success, 1 on failure.
    co_return FlashResult{FlashResult::Stop::None, copied ? 0 : 1};
}

}  // namespace

QString relativeFirmwarePath(const QString &deviceName, const QString &fileName)
{
    return QDir::toNativeSeparators(QStringLiteral("user/firmware/") + deviceName + QLatin1Char('/') + fileName);
}

QStringList dfuPaths(const QString &listing)
{
    QStringList paths;
    // Each comma-separated piece that names "path" gives the text between its first two double
    // quotes: 'path="1-1.2"' gives 1-1.2; an empty or unclosed quote gives nothing.
    for (const QString &piece : listing.split(QLatin1Char(','))) {
        if (!piece.contains(QStringLiteral("path")))
            continue;
        const qsizetype open = piece.indexOf(QLatin1Char('"'));
        const qsizetype close = open < 0 ? -1 : piece.indexOf(QLatin1Char('"'), open + 1);
        if (close > open + 1)
            paths.append(piece.mid(open + 1, close - open - 1));
    }
    return paths;
}

QCoro::Task<std::optional<QString>> selectMPU(QString address)
{
    // Paths listed before the reset that are gone after it remain; with before [A, B] and after
    // [B], A is returned.
    QStringList left = co_await listDfuPaths();
    co_await SerialWriteCheck(0, address, QStringLiteral("sreset;"));
    co_await linkDelay(200);
    const QStringList after = co_await listDfuPaths();
    // removeOne drops one occurrence, so a path listed twice before and once after stays in the
    // list.
    for (const QString &path : after)
        left.removeOne(path);
    if (left.isEmpty())
        co_return std::nullopt;
    co_return left.first();
}

QCoro::Task<bool> avrFirmUpdate(QString address)
{
    const std::shared_ptr<SerialPort> port = lookupPort(address);
    // The port is opened, given the 1200-baud configuration, held 300 ms and closed; done is true
    // only when all of this ran.
    const SerialPortConfig touch{1200, true, std::nullopt};
    bool done = false;
    try {
        port->close();
        const bool opened = port->open(PortOpenMode::ReadWrite);
        // The 1 s delay runs whether or not the open succeeded.
        co_await linkDelay(1000);
        if (opened) {
            check(port->applyConfig(touch), *port);
            co_await linkDelay(300);
            port->close();
            done = true;
        }
    } catch (const PortError &e) {
        consoleLine(QStringLiteral("err:") + errorText(e));
    }
    // Closed on every exit, including after an error thrown partway through.
    port->close();
    co_return done;
}

QCoro::Task<std::optional<QString>> waitForNewDrive(QStringList before)
{
    // The deadline is set once on the monotonic clock, and each poll sleeps first, so the first
    // listing comes 500 ms after the call.
    const qint64 end = monotonicMs() + scaledMs(driveWaitMs);
    while (monotonicMs() < end) {
        co_await linkDelay(drivePollMs);
        // The first drive not in the earlier list is returned, even when several appeared.
        for (const QString &drive : bootDrives()->listDrives()) {
            if (!before.contains(drive)) {
                consoleLine(QStringLiteral("New drive detected: ") + drive);
                co_return drive;
            }
        }
    }
    consoleLine(QStringLiteral("Timeout: No new drive detected"));
    co_return std::nullopt;
}

QCoro::Task<bool> uploadUF2(QString drive, QString path)
{
    consoleLine(QStringLiteral("Uploading UF2 file..."));
    if (!QFileInfo(path).isFile()) {
        consoleLine(QStringLiteral("Error: UF2 file not found: ") + path);
        co_return false;
    }
    const QString name = QFileInfo(path).fileName();
    // The root folder's text is joined to the name with no separator added, so it must end in one.
    const QString target = bootDrives()->rootFolder(drive) + name;
    consoleLine(QStringLiteral("Copying ") + name + QStringLiteral(" to ") + target);
    const QString error = copyInto(path, target);
    if (!error.isEmpty()) {
        consoleLine(QStringLiteral("Upload error: ") + error);
        co_return false;
    }
    consoleLine(QStringLiteral("Upload complete! Device will reboot automatically."));
    co_return true;
}

QStringList avrdudeArguments(const QString &port, const QString &firmwarePath, bool withLocalConfig)
{
    QStringList arguments;
    if (withLocalConfig)
        arguments << QStringLiteral("-C") << QStringLiteral("avrdude.conf");
    arguments << QStringLiteral("-v") << QStringLiteral("-p") << QStringLiteral("m32u4") << QStringLiteral("-c")
              << QStringLiteral("avr109") << QStringLiteral("-P") << port << QStringLiteral("-b57600")
              << QStringLiteral("-D") << QStringLiteral("-U")
              << QStringLiteral("flash:w:") + firmwarePath + QStringLiteral(":i");
    return arguments;
}

QStringList dfuArguments(const QString &firmwarePath, const QString &usbPath)
{
    return {QStringLiteral("--device"), QStringLiteral("0x2341:0x0069,:0x0369"), QStringLiteral("-D"), firmwarePath,
            QStringLiteral("-p"), usbPath, QStringLiteral("-a0"), QStringLiteral("-Q"), QStringLiteral("-v")};
}

QCoro::Task<FlashResult> flashFirmware(FlashJob job, FlashHooks hooks)
{
    // Method names are compared exactly, case included.
    if (job.method == QStringLiteral("dfu"))
        co_return co_await flashByDfu(std::move(job), std::move(hooks));
    if (job.method == QStringLiteral("avrdude"))
        co_return co_await flashByAvrdude(std::move(job), std::move(hooks));
    if (job.method == QStringLiteral("uf2"))
        co_return co_await flashByUf2(std::move(job), std::move(hooks));
    // An unknown method ends with no Stop reason but code 1.
    co_return FlashResult{FlashResult::Stop::None, 1};
}
