#pragma once

#include <QFont>
#include <QString>

// The fonts of the user interface: texts in the family "NotoSansJP" (served by the system's
// "Noto Sans CJK JP") and icons from the Material Icons font.
namespace AppFonts {
inline constexpr char textFamily[] = "NotoSansJP";

// Registers the family substitution and loads the icon font; safe to call again.
void ensureInstalled();

// The text font at a size in device-independent pixels and a weight of 100..900.
QFont textFont(qreal size, int weight);
QFont iconFont(int pixelSize);
QString iconFamily();
}  // namespace AppFonts

// Code points of the Material Icons in use.
namespace MaterialIcon {
inline constexpr char16_t add = 0xe145;
inline constexpr char16_t remove = 0xe15b;
inline constexpr char16_t arrowBack = 0xe5c4;
inline constexpr char16_t arrowDropDown = 0xe5c5;
}  // namespace MaterialIcon
