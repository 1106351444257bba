/*
 * Assembles the keyboard tab's rows of plain key buttons top to bottom, each with a fixed size and
 * colour, adding the Japanese-layout keys when the "keyboard" parameter is 1. The buttons carry
 * qwerty names only; what they show comes later from the layout lookup, so one set of data serves
 * every layout. The result is built anew on each call and holds no shared state.
 */
#include "input/core/keyboardPanelData.h"

#include <QStringList>

namespace {

constexpr qreal keyHeight = 30;
constexpr QSizeF character{43, keyHeight};

PanelKey wide(const QString &name, qreal width, QRgb colour)
{
    return PanelKey::key(name, {width, keyHeight}, colour);
}

KeyLine characters(const QStringList &names) { return keyLine(names, character, KeyColour::lightPurple); }

} // namespace

KeyboardPanelData keyboardPanelData(const ParamMap &params, int singleKey)
{
    // The contains check keeps a missing "keyboard" entry from being read as a value, so only an
    // entry that is present and equal to 1 turns the JIS keys on.
    const bool jis = params.contains(QStringLiteral("keyboard")) && params.value(QStringLiteral("keyboard")) == 1;
    KeyboardPanelData d;

    d.navigation = keyLine({"Home", "End", "PageUp", "PageDown", "PrintScr", "ScrLock", "Pause"}, {80, 25},
                           KeyColour::teal);
    if (jis) {
        d.navigation += {PanelKey::key(QStringLiteral(u"カひ"), {60, 25}, KeyColour::teal),
                         PanelKey::key(QStringLiteral(u"変換"), {60, 25}, KeyColour::teal),
                         PanelKey::key(QStringLiteral(u"無変換"), {70, 25}, KeyColour::teal)};
    }

    d.escape = PanelKey::key("ESC", {50, 45}, KeyColour::green);
    QStringList fLow;
    QStringList fHigh;
    // One pass fills both function lines: n = 1 gives "F1" and "F13", n = 12 gives "F12" and
    // "F24".
    for (int n = 1; n <= 12; ++n) {
        fLow.append("F" + QString::number(n));
        fHigh.append("F" + QString::number(n + 12));
    }
    d.functionLine1 = keyLine(fLow, {50, 20}, KeyColour::cyan) + keyLine({"INS", "DEL"}, {50, 20}, KeyColour::green);
    d.functionLine2 = keyLine(fHigh, {50, 20}, KeyColour::cyan);
    d.functionLine2.append(PanelKey::key("BS", {103, 20}, KeyColour::green));

    // "半全" and "_" sit in the line for every layout; keyButtonLabel hides "半全" outside qwerty-jis
    // and keeps "_" on it, so no branch is needed here.
    KeyLine digits = characters({QStringLiteral(u"半全"), "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "`", "~", "-", "=",
                                 "_", "+"});
    if (jis)
        digits += characters({"|", QStringLiteral(u"￥")});

    KeyLine upper{wide("Tab", 75, KeyColour::blueGrey)};
    upper += characters({"q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "[", "]", "\\"});
    // The 46-wide gap sets Enter apart from the backslash key at the end of the letters.
    upper += {PanelKey::gap(46), wide("Enter", 100, KeyColour::green)};

    KeyLine home{wide("CapsLock", 95, KeyColour::blueGrey)};
    home += characters({"a", "s", "d", "f", "g", "h", "j", "k", "l", ";", ":", "'", "\""});
    home.append(wide("R-Shift", 80, KeyColour::blueGrey));

    KeyLine lower{wide("L-Shift", 105, KeyColour::blueGrey)};
    lower += characters({"z", "x", "c", "v", "b", "n", "m", ",", ".", "/", "<", ">"});
    if (jis)
        lower += characters({"\\Ro"});
    lower.append(wide("R-Ctrl", 70, KeyColour::blueGrey));

    d.typing = {digits, upper, home, lower};

    d.bottom = {wide("L-Ctrl", 75, KeyColour::blueGrey), wide("L-Command", 95, KeyColour::blueGrey),
                wide("L-Alt", 75, KeyColour::blueGrey), wide("Space", 180, KeyColour::green),
                wide("R-Alt", 75, KeyColour::blueGrey), wide("R-Command", 95, KeyColour::blueGrey),
                PanelKey::gap(60), wide("Up", 50, KeyColour::blue)};
    d.arrows = keyLine({"Left", "Down", "Right"}, {50, keyHeight}, KeyColour::blue);
    // The combination rows show only when singleKey is 0; any other value hides them.
    d.modifierRows = singleKey == 0;
    return d;
}
