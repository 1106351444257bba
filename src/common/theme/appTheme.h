#pragma once

#include <QColor>

// The button and divider colours that several screens share; each getter reads the display mode
// when it is called.
class AppTheme {
public:
    static QColor primaryButtonColor();
    static QColor secondaryButtonColor();
    static QColor successButtonColor();
    static QColor subTitleButtonColor();
    static QColor dividerColor();
};

// Colour pairs that recur across the shared elements and pages, read at the moment of drawing.
namespace ThemeColors {
QColor byMode(QRgb dark, QRgb light);  // the colour for the current display mode
QColor titleBar();                     // 0xFF1F1F1F / blue
QColor titleBarText();                 // white in both modes
QColor pageBackground();               // 0xFF333333 / white
QColor dialogBackground();             // 0xFF2D2D2D / white; drop-down menus too
QColor mainText();                     // white / black at 54 %
QColor secondaryText();                // white at 70 % / black at 54 %; arrows and icons too
QColor inputUnderline();               // white at 70 % / grey
QColor focusedUnderline();             // blue in both modes
QColor scrollBarGroove();              // 0xFF3A3A3A / grey 100
QColor scrollBarThumb();               // grey 600 / grey 400
}  // namespace ThemeColors
