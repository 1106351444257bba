/*
 * Builds the num-pad tab's three columns: keypad clusters whose "+" and "Enter" span two lines,
 * then mouse keys and media keys trimmed for avrdude models, plus the model's special-key panel
 * name. Keypad buttons carry the "Num" prefix, while mouse and media buttons are plain keys whose
 * labels pass through the layout lookup.
 */
#include "input/core/numPadPanelData.h"

#include <QStringList>

namespace {

constexpr qreal numPadKeyHeight = 30;
constexpr qreal tallHeight = 2 * numPadKeyHeight + keySpacing; // two lines and the room between them

PanelKey num(const QString &name, qreal width, QRgb colour, qreal height = numPadKeyHeight)
{
    return PanelKey::prefixedKey(QStringLiteral("Num"), name, {width, height}, colour);
}

PanelKey digit(const QString &name, qreal width = 40) { return num(name, width, KeyColour::lightPurple); }

// widths.value(i) gives 0 for a name beyond the end of the widths list.
KeyLine plain(const QStringList &names, const QList<qreal> &widths, QRgb colour)
{
    KeyLine line;
    for (qsizetype i = 0; i < names.size(); ++i)
        line.append(PanelKey::key(names[i], {widths.value(i), numPadKeyHeight}, colour));
    return line;
}

} // namespace

NumPadPanelData numPadPanelData(const PickerModel &model, int singleKey)
{
    NumPadPanelData d;
    const QRgb other = KeyColour::lightGreen;
    d.numericKeys = {
        {{{num("Lock", 70, other), num("/", 35, other), num("*", 35, other), num("-", 35, other)}}, std::nullopt},
        {{{digit("7"), digit("8"), digit("9")}, {digit("4"), digit("5"), digit("6")}},
         num("+", 55, other, tallHeight)},
        {{{digit("1"), digit("2"), digit("3")}, {digit("0", 83), digit(".")}}, num("Enter", 55, other, tallHeight)},
    };

    const QRgb mouse = KeyColour::orange;
    d.mouse = {plain({"L-Click", "M-Click", "R-Click", "WheelFwd", "WheelBwd"}, {65, 65, 65, 90, 90}, mouse),
               plain({"SideFwd", "SideBwd", "TiltLeft", "TiltRight"}, {75, 75, 75, 75}, mouse)};
    const QRgb media = KeyColour::indigo;
    d.media = {plain({"VolUp", "VolDown", "VolMute"}, {80, 80, 80}, media)};
    if (!model.isAvrdude()) {
        // The gap of 110 plus one spacing moves Mouse_Down under Mouse_Up, the second 110-wide key
        // of the line above.
        d.mouse += {plain({"Mouse_Left", "Mouse_Up", "Mouse_Right"}, {110, 110, 110}, mouse),
                    KeyLine{PanelKey::gap(110 + keySpacing)} + plain({"Mouse_Down"}, {110}, mouse)};
        d.media += {plain({"MediaPlayPause", "MediaStop"}, {130, 90}, media),
                    plain({"MediaNext", "MediaPrevious"}, {90, 120}, media),
                    plain({"MadiaFastForward", "MediaRewind"}, {140, 110}, media)};
    }
    d.uniquePanel = model.uniquePanelName();
    d.modifierRows = singleKey == 0;
    return d;
}
