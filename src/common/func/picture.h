#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The program's pictures are PNG files in its resources. They are read as PNG straight away:
// a reader left to guess the format first loads every image plugin of the system to ask it.
// A missing or broken file gives a null pixmap.
QPixmap loadPicture(const QString &path);

// The picture fitted into the box (aspect kept, smooth), or a null pixmap.
QPixmap fittedPicture(const QString &path, const QSize &box);

// Where a picture of the program's own is missing, this one stands in.
inline const QString noImagePath = QStringLiteral("asset/img/no_image.png");

// One of the program's own pictures, by its path under the resources ("asset/..."), fitted into the
// box; the placeholder when there is no picture at that path (a model the catalogue does not know).
QPixmap assetPicture(const QString &assetPath, const QSize &box);
