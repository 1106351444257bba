#pragma once

#include "device/core/key_layout.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The key-layout pictures asset/<model>/img/Key<Dir>.png are drawn from the models' key layouts by
// the program keyLayoutPictures; this is its drawing. Each picture carries the fingerprint of the
// layout it was drawn from, so a test finds a picture that no longer matches its layout.

// Where each part of a layout stands on the picture of the device's body.
struct KeyLayoutDrawing {
    struct Button {
        QString name;
        QRgb colour;
        QRectF rect;
    };
    struct Text {
        QString text;
        QRectF rect;
    };
    QSizeF size;                 // the body
    QList<Button> buttons;
    QList<Text> headings;        // tab titles and the headings of parts
    QList<QRectF> modePanels;    // the outline around each mode panel's keys
};

KeyLayoutDrawing placeKeyLayout(const KeyLayout &layout);

// The picture: the body with every key in its place, labelled with its name, and the device name
// and direction at its top. It carries the layout's fingerprint as its text "KeyLayout".
QImage drawKeyLayoutPicture(const KeyLayout &layout, const QString &deviceName, const QString &direction);

// A short text that changes whenever anything of the layout changes.
QString keyLayoutFingerprint(const KeyLayout &layout);
inline constexpr char keyLayoutTextKey[] = "KeyLayout";
