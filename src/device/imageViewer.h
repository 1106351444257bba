#pragma once

#include <QString>
#include <QWidget>

class TN;
class ZoomablePicture;

// One key-layout picture under a title bar (grey 900, white title), on black: what the image window
// shows, and the in-app dialog that stands in for it. The picture is one of the program's own, by
// its path under the assets ("asset/..."); the user zooms and moves it.
class ImageViewer : public QWidget {
    Q_OBJECT
public:
    struct Form {
        bool closable = false;           // a cross at the left of the title bar
        bool pathWhenMissing = false;    // "Image not found:" and the path under the missing icon
    };
    ImageViewer(const QString &title, const QString &viewPath, Form form, QWidget *parent = nullptr);

    ZoomablePicture *picture() const { return _picture; }

signals:
    void closeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TN *_title;
    ZoomablePicture *_picture;
};

// The dialog over the window of `context`: the picture in an ImageViewer with a close button. It
// opens at once; nobody waits for it.
void openImageDialog(QWidget *context, const QString &title, const QString &viewPath);
