/*
 * Hosts one ImageViewer as the whole content of a top-level window, with the window title computed
 * by imageWindowTitle once for the viewer's bar and again for the native title.
 */
#include "device/imageViewerWindow.h"

#include "device/core/key_layout_picture.h"
#include "device/imageViewer.h"

#include <QVBoxLayout>

ImageViewerWindow::ImageViewerWindow(const QString &viewPath, const QString &deviceName, const QString &direction,
                                     QWidget *parent)
    : QWidget(parent), viewPath(viewPath), deviceName(deviceName), direction(direction),
      _viewer(new ImageViewer(imageWindowTitle(deviceName, direction), viewPath,
                              {.closable = false, .pathWhenMissing = true}, this))
{
    setObjectName(QStringLiteral("imageWindow"));
    setWindowTitle(imageWindowTitle(deviceName, direction));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_viewer);
    // The window always opens at the same screen position and size, whatever the picture's size.
    move(100, 100);
    resize(800, 600);
}
