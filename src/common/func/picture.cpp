/*
 * Reads picture files under a size cap, decodes them strictly as PNG, scales them into a box and
 * falls back to a placeholder picture from the resources.
 */
#include "common/func/picture.h"

#include "common/func/boundedFileRead.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

QPixmap loadPicture(const QString &path)
{
    // The bytes are read first, within the cap; the reader then decodes them from memory.
    FileReadResult file = readFileBounded(path, largestPictureFile);
    if (!file.ok())
        return {};
    QBuffer bytes(&file.data);
    QImageReader reader(&bytes, QByteArrayLiteral("png"));
    // With detection off, bytes that are not PNG fail to decode, which gives a null pixmap.
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap fittedPicture(const QString &path, const QSize &box)
{
    const QPixmap picture = loadPicture(path);
    // An empty box returns the picture at its own size instead of scaling it to nothing.
    if (picture.isNull() || box.isEmpty())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap assetPicture(const QString &assetPath, const QSize &box)
{
    const QString resources = QStringLiteral(":/");
    const QPixmap picture = fittedPicture(resources + assetPath, box);
    // If the placeholder itself fails to load, the result is still a null pixmap.
    return picture.isNull() ? fittedPicture(resources + noImagePath, box) : picture;
}
