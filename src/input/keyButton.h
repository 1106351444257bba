#pragma once

#include "common/const/orderedMap.h"
#include "common/widget/filledButton.h"
#include "device/device_profile_builders.h"

#include <QString>

struct PanelKey;

// A button of the key picker that hands a key string to its callback when pressed.
class KeyButton : public FilledButton {
    Q_OBJECT
public:
    QString reported() const { return _reported; }

protected:
    KeyButton(const QString &shown, QString reported, const QColor &color, double width, double height,
              KeyCallback onKey, QWidget *parent);

private:
    QString _reported;
};

// Key button: shows and reports its label in the active keyboard layout ("keyboard" and
// "keyboardLength" of params, read once, when the button is made). A button whose label is empty is
// hidden and takes no room.
class KB : public KeyButton {
    Q_OBJECT
public:
    KB(const QString &name, const QColor &color, double width, double height, KeyCallback onKey,
       const ParamMap &params, QWidget *parent = nullptr);

    const QString name; // the qwerty name
    QString label() const { return reported(); }
};

// Prefixed key button: shows its name and reports the prefix followed by it ("Num" and "7" report
// "Num7").
class KBP : public KeyButton {
    Q_OBJECT
public:
    KBP(const QString &name, const QColor &color, double width, double height, KeyCallback onKey,
        const QString &prefix, QWidget *parent = nullptr);

    const QString name;
    const QString prefix;
    QString label() const { return name; }
};

// The button a panel's data describes; nullptr for a gap.
KeyButton *makeKeyButton(const PanelKey &key, const KeyCallback &onKey, const ParamMap &params,
                         QWidget *parent = nullptr);
