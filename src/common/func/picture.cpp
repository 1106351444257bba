#include "common/func/picture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

QPixmap loadPicture(const QString &path)
{
    if (!QFile::exists(path))
        return {};  // the reader would complain on the console about the file it cannot open
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap fittedPicture(const QString &path, const QSize &box)
{
    const QPixmap picture = loadPicture(path);
    if (picture.isNull() || box.isEmpty())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap assetPicture(const QString &assetPath, const QSize &box)
{
    const QString resources = QStringLiteral(":/");
    const QPixmap picture = fittedPicture(resources + assetPath, box);
    return picture.isNull() ? fittedPicture(resources + noImagePath, box) : picture;
}
