#pragma once

#include "common/widget/filledButton.h"
#include "input/core/panelKey.h"

#include <QString>

// A key button of an RP2354 screen: the key's name, " : " and its key string, in white at the left.
class Rp2354KeyButton : public FilledButton {
    Q_OBJECT
public:
    Rp2354KeyButton(QString key, const QColor &color, QSize size, QWidget *parent = nullptr);

    const QString key;  // the physical key, a name of the profile's keyNames
    void showKeyString(const QString &keyString);
};

// How the buttons of one group look.
struct KeyLook {
    QRgb color = KeyColour::indigo;
    int width = 135;
    int height = 35;
};
