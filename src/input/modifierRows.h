#pragma once

#include "device/device_profile_builders.h"
#include "input/core/keyString.h"

#include <QString>
#include <QWidget>

class KeyButton;

// The two combination rows under the keyboard and num-pad panels: row 0 ("Combination Key 1") puts
// an inner modifier next to the key, row 1 ("Combination Key 2") an outer one before it. A press
// edits the panel's key string (as of the panel's last drawing) and hands the result to onKey;
// over an empty key string it does nothing.
class ModifierRows : public QWidget {
    Q_OBJECT
public:
    ModifierRows(KeyCallback onKey, QString currentKey, QWidget *parent = nullptr);

    void setCurrentKey(const QString &key) { _currentKey = key; }
    // One modifier button of a row.
    QWidget *KBC(ModifierRow row, const QString &modifierName);

private:
    void press(ModifierRow row, const QString &modifierName);

    KeyCallback _onKey;
    QString _currentKey;
};

// A tab whose modifier rows edit the page's key string: the keyboard and the num-pad tab. The page
// hands it the new key string after every report.
class ModifierPanel : public QWidget {
    Q_OBJECT
public:
    QString currentKey;
    void setCurrentKey(const QString &key);

protected:
    ModifierPanel(QString currentKey, QWidget *parent);
    // The two rows, made once, for the panel to place.
    ModifierRows *makeModifierRows(const KeyCallback &onKey);

private:
    ModifierRows *_modifiers = nullptr;
};
