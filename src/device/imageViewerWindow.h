#pragma once

#include <QString>
#include <QWidget>

class ImageViewer;

// The only page of the image-window process: one key-layout picture in a native window of its own,
// at 100, 100 and 800 x 600, titled with the device name and the direction in capitals. A picture
// that is missing from the assets gives the broken-image icon over "Image not found:" and the path.
// It uses neither the text tables nor the display mode.
class ImageViewerWindow : public QWidget {
    Q_OBJECT
public:
    ImageViewerWindow(const QString &viewPath, const QString &deviceName, const QString &direction,
                      QWidget *parent = nullptr);

    const QString viewPath;
    const QString deviceName;
    const QString direction;

    ImageViewer *viewer() const { return _viewer; }

private:
    ImageViewer *_viewer;
};
