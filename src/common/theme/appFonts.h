#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QColor;
class QIcon;
class QPainter;
class QRectF;

// The fonts of the user interface: texts in the family "NotoSansJP" (served by the system's
// "Noto Sans CJK JP") and icons from the Material Icons font.
namespace AppFonts {
inline constexpr char textFamily[] = "NotoSansJP";

// Registers the family substitution; safe to call again.
void ensureInstalled();

// The text font at a size in device-independent pixels and a weight of 100..900.
QFont textFont(qreal size, int weight);

// The weight among the faces' weights that draws the asked one: the nearest, or the asked weight
// itself when two faces are equally near, when there are none, or when the nearest lies on the
// other side of DemiBold (where a face gets thickened), so the font system still decides.
int faceWeight(int weight, const QList<int> &faces);

// Draws one icon glyph centred in the area. The icon font is read straight from its file, not
// looked up by family: the system also lists the same family as a compressed web font, which is
// far slower to open. Without the file nothing is drawn (and the console says so once).
void drawIcon(QPainter &painter, const QRectF &area, char16_t glyph, int pixelSize, const QColor &colour);
bool iconFontHas(char16_t glyph);
// One glyph as a 20 x 20 icon, for a button's label.
QIcon glyphIcon(char16_t glyph, const QColor &colour);
}  // namespace AppFonts

// Code points of the Material Icons in use.
namespace MaterialIcon {
inline constexpr char16_t add = 0xe145;
inline constexpr char16_t remove = 0xe15b;
inline constexpr char16_t arrowBack = 0xe5c4;
inline constexpr char16_t arrowDropDown = 0xe5c5;
inline constexpr char16_t close = 0xe5cd;
inline constexpr char16_t zoomIn = 0xe8ff;
inline constexpr char16_t brokenImage = 0xe3ad;
inline constexpr char16_t download = 0xe2c4;
}  // namespace MaterialIcon
