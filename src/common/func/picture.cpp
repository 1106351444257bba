#include "common/func/picture.h"

#include <QImage>
#include <QImageReader>

QPixmap loadPicture(const QString &path)
{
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
