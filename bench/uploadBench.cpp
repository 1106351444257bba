// Uploading the largest real file, a 451-line preset image, at full time: measured time over the
// time the protocol's pauses mandate.
#include "benchTiming.h"

#include "support/emulatedSerial.h"
#include "support/fileStoreEmulator.h"

#include "common/func/console.h"
#include "common/func/fileUpload.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setConsoleSink([](const QString &) {});
    EmulatedSerialScope serial(1.0);
    DeviceEmulator &device = serial.backend().addDevice(QStringLiteral("COM3"), QStringLiteral("Raspberry Pi"),
                                                        QStringLiteral("Pico2"));
    FileStoreEmulator store(device);

    QStringList lines{QStringLiteral("zorv-pellin2")};
    for (int i = 1; i < 451; ++i)
        lines.append(i % 5 == 0 ? QStringLiteral("255") : QString::number(i % 200));
    const QByteArray image = lines.join(QLatin1Char('\n')).toLatin1();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preset.dat"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(image);
    file.close();

    const int pieces = int((image.size() + 127) / 128);
    // 200 after opening a Pico2, 200 before the announce, 300 after it, 30 per piece, 50 per eighth
    // piece, 300 before and after "FS:END;".
    const double mandated = 200 + 200 + 300 + 30.0 * pieces + 50.0 * (pieces / 8) + 300 + 300;
    std::printf("image: %lld bytes, %d pieces\n", static_cast<long long>(image.size()), pieces);
    bool ok = true;
    benchRatio("uploadFile", mandated, 3, [&] {
        ok = QCoro::waitFor(uploadFile(QStringLiteral("COM3"), path, QStringLiteral("/remote/preset.dat"))) && ok;
    });
    if (!ok || store.files.value(QStringLiteral("/remote/preset.dat")) != image) {
        std::printf("upload failed\n");
        return 1;
    }
    return 0;
}
