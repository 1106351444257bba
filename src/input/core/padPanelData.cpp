/*
 * Describes the gamepad tab. Fixed buttons and captions sit at points on the picture, an optional
 * stick line goes under it, and models not flashed with avrdude get a right part of numbered
 * buttons and a second hat switch. Each button carries the "Pad" prefix, so "Up" reports "PadUp".
 * The points are absolute within the 618 by 381 picture size set here.
 */
#include "input/core/padPanelData.h"

#include <QStringList>

namespace {

PanelKey pad(const QString &name, QSizeF size, QRgb colour)
{
    return PanelKey::prefixedKey(QStringLiteral("Pad"), name, size, colour);
}

// The places fit the gamepad picture (asset/img/pad.png): shoulder buttons along the top, the
// hat switch on the left, the menu and stick buttons in the middle, the face buttons on the right.
QList<PlacedKey> pictureKeys()
{
    const QSizeF shoulder{80, 30};
    const QSizeF square{50, 50};
    // Each point is a button's top-left corner; the hat buttons step 53 apart, a 50-wide square
    // plus the spacing of 3: Left at x 46, Up at 99, Right at 152.
    return {
        {pad("7", shoulder, KeyColour::blue), {62, 8}},
        {pad("8", shoulder, KeyColour::blue), {476, 8}},
        {pad("5", shoulder, KeyColour::green), {62, 46}},
        {pad("6", shoulder, KeyColour::green), {476, 46}},
        {pad("Up", square, KeyColour::purple), {99, 128}},
        {pad("Left", square, KeyColour::purple), {46, 181}},
        {pad("Right", square, KeyColour::purple), {152, 181}},
        {pad("Down", square, KeyColour::purple), {99, 234}},
        {pad("11", shoulder, KeyColour::blueGrey), {220, 128}},
        {pad("12", shoulder, KeyColour::blueGrey), {318, 128}},
        {pad("13", {45, 30}, KeyColour::blueGrey), {238, 166}},
        {pad("14", {45, 30}, KeyColour::blueGrey), {286, 166}},
        {pad("15", {45, 30}, KeyColour::blueGrey), {334, 166}},
        {pad("9", {70, 60}, KeyColour::blueGrey), {225, 236}},
        {pad("10", {70, 60}, KeyColour::blueGrey), {323, 236}},
        {pad("2", square, KeyColour::indigo), {484, 120}},
        {pad("1", square, KeyColour::green), {431, 173}},
        {pad("4", square, KeyColour::red), {537, 173}},
        {pad("3", square, KeyColour::orange), {484, 226}},
    };
}

QList<PlacedCaption> pictureCaptions()
{
    // Captions are texts only, not buttons, so they report nothing.
    return {
        {"LT", {30, 14}},      {"RT", {562, 14}},       {"LB", {30, 52}},      {"RB", {562, 52}},
        {"HatSwitch1", {84, 104}}, {"Back", {244, 106}}, {"Start", {340, 106}}, {"L-Stick", {234, 214}},
        {"R-Stick", {332, 214}}, {"X", {464, 134}},      {"Y", {414, 188}},     {"A", {592, 188}},
        {"B", {540, 262}},
    };
}

} // namespace

PadPanelData padPanelData(const PickerModel &model)
{
    PadPanelData d;
    d.pictureSize = {618, 381};
    d.onPicture = pictureKeys();
    d.captions = pictureCaptions();
    // The three stick keys appear only when the profile has a stick format; otherwise stick stays
    // empty.
    if (model.hasStick()) {
        d.stick = {pad("STK-L", {80, 30}, KeyColour::teal), pad("STK-R", {80, 30}, KeyColour::teal),
                   pad("STK-L-and-V", {110, 30}, KeyColour::teal)};
    }
    d.additional = !model.isAvrdude();
    if (d.additional) {
        const QSizeF square{50, 50};
        const QString prefix = QStringLiteral("Pad");
        // These rows hold buttons Pad16 to Pad32 in rows of five, and the last row holds only 31
        // and 32.
        d.additionalButtons = {prefixedLine(prefix, numberNames(16, 20), square, KeyColour::blueGrey),
                               prefixedLine(prefix, numberNames(21, 25), square, KeyColour::blueGrey),
                               prefixedLine(prefix, numberNames(26, 30), square, KeyColour::blueGrey),
                               prefixedLine(prefix, numberNames(31, 32), square, KeyColour::blueGrey)};
        const QSizeF hat{60, 50};
        // "Up2" and "Down2" stand centred over and under the pair "Left2", "Right2".
        const qreal centre = (hat.width() + keySpacing) / 2;
        d.secondHat = {{PanelKey::gap(centre), pad("Up2", hat, KeyColour::purple)},
                       {pad("Left2", hat, KeyColour::purple), pad("Right2", hat, KeyColour::purple)},
                       {PanelKey::gap(centre), pad("Down2", hat, KeyColour::purple)}};
    }
    return d;
}
