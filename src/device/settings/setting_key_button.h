#pragma once

#include "common/widget/filledButton.h"
#include "input/core/panelKey.h"

#include <QString>

class QFontMetrics;

// A key button of a settings screen (all ten models): the key's name, " : " and its key string, in white at the left.
// A key string too long for the button loses its modifiers first, so the key itself stays in view;
// the whole string shows on hover.
class SettingKeyButton : public FilledButton {
    Q_OBJECT
public:
    SettingKeyButton(QString key, const QColor &color, QSize size, QWidget *parent = nullptr);

    const QString key;  // the physical key, a name of the profile's keyNames
    void showKeyString(const QString &keyString);
    // The label in the ordinary button text, centred, in place of the small white one at the left.
    void usePlainLabel();

protected:
    QString fitText(const QString &text, int width) const override;

private:
    QString _keyString;
};

// "name : key string" in at most `width`: whole when it fits, else with its leading modifiers
// replaced by "… + " one by one, then "…" and the key's own name whole ("name :…key" when the
// space before the mark is what is too much), and as a last resort "name :…" and the end of the
// key's name. A shortened label always shows the mark.
QString shortenedKeyLabel(const QString &name, const QString &keyString, const QFontMetrics &metrics, int width);

// How the buttons of one group look.
struct KeyLook {
    QRgb color = KeyColour::indigo;
    int width = 135;
    int height = 35;
};
