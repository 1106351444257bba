// Draws the key-layout picture of every model and direction from the models' key layouts into
// asset/<model>/img/ of the source folder given: keyLayoutPictures SOURCE_FOLDER
#include "common/func/safeFileWrite.h"
#include "common/theme/appFonts.h"
#include "device/core/key_layout.h"
#include "device/models/model_catalogue.h"
#include "device/core/key_layout_picture.h"
#include "device/device_registry.h"
#include "support/keyLayoutPicture.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cstdio>

// Each registered model is drawn in both of its direction labels: the picture is encoded to PNG in
// memory, then written under the source folder; a failed write is printed and counted, and the
// loop goes on with the next picture.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Exactly one argument, the source folder, is taken; anything else exits with code 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: keyLayoutPictures SOURCE_FOLDER\n");
        return 2;
    }
    AppFonts::ensureInstalled();
    const QDir root(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (const QString &name : DeviceRegistry::names()) {
        const DeviceProfile *profile = DeviceRegistry::get(name);
        for (const QString &direction : {profile->directionLabel(0), profile->directionLabel(1)}) {
            const QString path = root.filePath(keyLayoutPicturePath(name, direction));
            QBuffer png;
            // The whole PNG is built in this buffer first, so the file is written in one call
            // through writeFileSafely.
            png.open(QIODevice::WriteOnly);
            QImageWriter writer(&png, "png");
            writer.setCompression(100);  // the writer's scale: 0 stores, 100 packs hardest
            writer.write(drawKeyLayoutPicture(modelDescription(name)->keyLayout(direction), name, direction));
            // Creates the picture's folder when it is missing.
            QDir().mkpath(QFileInfo(path).path());
            const FileWriteResult written = writeFileSafely(path, png.data());
            if (!written.ok()) {
                std::fprintf(stderr, "%s\n", qPrintable(written.error));
                ++failures;
                continue;
            }
            std::printf("%s\n", qPrintable(path));
        }
    }
    // Exit code 1 if any picture could not be written.
    return failures == 0 ? 0 : 1;
}
