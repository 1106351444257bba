/*
 * Picks one of two ARGB values for each named colour by the display mode at the moment of the
 * call, so asking again after a mode change gives the other colour; nothing is cached.
 */
#include "common/theme/appTheme.h"

#include "common/theme/displayMode.h"

// isDarkMode counts any nonzero mode as dark, so mode 2 also gives the first value.
QColor ThemeColors::byMode(QRgb dark, QRgb light)
{
    return QColor::fromRgba(isDarkMode() ? dark : light);
}

QColor AppTheme::primaryButtonColor() { return ThemeColors::byMode(0xFF1976D2, 0xFF2196F3); }
QColor AppTheme::secondaryButtonColor() { return ThemeColors::byMode(0xFF757575, 0xFF9E9E9E); }
QColor AppTheme::successButtonColor() { return ThemeColors::byMode(0xFF388E3C, 0xFF4CAF50); }
QColor AppTheme::subTitleButtonColor() { return ThemeColors::byMode(0xFF1976D2, 0xFF40C4FF); }
QColor AppTheme::dividerColor() { return ThemeColors::byMode(0xFF616161, 0xFFE0E0E0); }

namespace ThemeColors {
QColor titleBar() { return byMode(0xFF1F1F1F, 0xFF2196F3); }
// Stays white in both modes, while the bar behind it goes from dark grey to blue.
QColor titleBarText() { return QColor::fromRgba(0xFFFFFFFF); }
QColor pageBackground() { return byMode(0xFF333333, 0xFFFFFFFF); }
QColor dialogBackground() { return byMode(0xFF2D2D2D, 0xFFFFFFFF); }
QColor mainText() { return byMode(0xFFFFFFFF, 0x8A000000); }
QColor secondaryText() { return byMode(0xB3FFFFFF, 0x8A000000); }
QColor inputUnderline() { return byMode(0xB3FFFFFF, 0xFF9E9E9E); }
QColor focusedUnderline() { return QColor::fromRgba(0xFF2196F3); }
QColor scrollBarGroove() { return byMode(0xFF3A3A3A, 0xFFF5F5F5); }
QColor scrollBarThumb() { return byMode(0xFF757575, 0xFFBDBDBD); }
}  // namespace ThemeColors
