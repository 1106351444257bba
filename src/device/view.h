#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// The key-layout picture of a settings screen's left panel: the model's picture for the device's
// direction, fitted into a 300 x 250 area (or the box a screen fixes for it), with a "Click" badge
// while the pointer is over it. A click opens
// the picture in a window of its own (one more window per click), or, when that window cannot be
// started or its process ends at once with a failure, in a dialog over the screen.
class DeviceView : public QWidget {
    Q_OBJECT
public:
    DeviceView(const QString &deviceName, const QString &direction, QWidget *parent = nullptr);

    // The fields: the picture follows them as they were when the view was made; the window's title
    // takes them as they are at the click.
    QString deviceName;
    QString direction;

    // The state.
    QString viewPath;
    qreal imageHeight = 0;
    bool hovering = false;

    static constexpr int areaWidth = 300;

    QSize sizeHint() const override;

    void _openImageWindow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void initPath();
    void paintBadge(class QPainter &painter);

    QPixmap _picture;  // null when the assets lack it
    QPixmap _fitted;   // the picture fitted into the area's present size
    bool _pressed = false;
};
