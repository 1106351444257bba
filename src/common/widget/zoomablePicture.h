#pragma once

#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

// A picture on black, fitted inside the widget, that the user enlarges with the mouse wheel or a
// pinch and moves by dragging; it never moves further than its own edges allow. Without a picture
// it shows a broken-image icon (with a text under it when one is given).
class ZoomablePicture : public QWidget {
    Q_OBJECT
public:
    explicit ZoomablePicture(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);  // a null pixmap shows the missing form
    void setMissingText(const QString &text);
    bool hasPicture() const { return !_picture.isNull(); }
    QString missingText() const { return _missingText; }

    static constexpr qreal minimumZoom = 0.8;
    static constexpr qreal maximumZoom = 4.0;
    qreal zoom() const { return _zoom; }       // 1: fitted inside the widget
    QRectF pictureRect() const;                // where the picture stands now; empty without one

    // A change of size by this factor, kept within the limits, that leaves the picture's point under
    // `at` where it is (as far as the edges allow). Wheel and pinch come here.
    void zoomAbout(QPointF at, qreal factor);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    QSizeF fittedSize() const;
    void keepInside();
    void paintMissing(class QPainter &painter);

    QPixmap _picture;
    QString _missingText;
    qreal _zoom = 1;
    QPointF _offset;  // of the picture's centre from the widget's centre
    std::optional<QPointF> _dragFrom;
};
