#include "common/theme/appFonts.h"

#include "common/func/console.h"

#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRawFont>
#include <QRectF>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Debian's packages fonts-noto-cjk and fonts-material-design-icons-iconfont.
constexpr char cjkFamily[] = "Noto Sans CJK JP";
constexpr char iconFontFile[] =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

// One raw font per pixel size. The file is read once; the other sizes share its face. An invalid
// font stands for a missing file. Kept to the end of the process: font engines must not be
// released after the font system.
const QRawFont &iconFontAt(int pixelSize)
{
    static auto &fonts = *new QHash<int, QRawFont>;
    const auto found = fonts.constFind(pixelSize);
    if (found != fonts.cend())
        return *found;
    QRawFont font;
    if (fonts.isEmpty()) {
        // Mapped, not read: only the parts of the file for the glyphs drawn are ever loaded.
        static auto &file = *new QFile(QString::fromLatin1(iconFontFile));
        const uchar *data = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
        if (data)
            font.loadFromData(QByteArray::fromRawData(reinterpret_cast<const char *>(data), file.size()), pixelSize,
                              QFont::PreferDefaultHinting);
        if (!font.isValid())
            consoleLine(QStringLiteral("Icon font not loaded: ") + QString::fromLatin1(iconFontFile));
    } else if (const QRawFont &first = *fonts.cbegin(); first.isValid()) {
        font = first;
        font.setPixelSize(pixelSize);
    }
    return *fonts.insert(pixelSize, font);
}

// The upright weights the text family has, read once from the font database.
const QList<int> &textFaceWeights()
{
    static const QList<int> weights = [] {
        QList<int> found;
        const QString family = QString::fromLatin1(cjkFamily);
        for (const QString &style : QFontDatabase::styles(family)) {
            if (!QFontDatabase::italic(family, style))
                found.append(QFontDatabase::weight(family, style));
        }
        return found;
    }();
    return weights;
}

}  // namespace

int AppFonts::faceWeight(int weight, const QList<int> &faces)
{
    int best = weight;
    int bestDistance = INT_MAX;
    bool tie = false;
    for (int face : faces) {
        const int distance = std::abs(face - weight);
        if (distance < bestDistance) {
            best = face;
            bestDistance = distance;
            tie = false;
        } else if (distance == bestDistance && face != best) {
            tie = true;
        }
    }
    // From DemiBold up the font system thickens a face that is not bold by itself; a weight
    // asked across that line would lose (or gain) the thickening.
    const bool crossesBold = (weight >= QFont::DemiBold) != (best >= QFont::DemiBold);
    return tie || crossesBold ? weight : best;
}

void AppFonts::ensureInstalled()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QFont::insertSubstitution(QString::fromLatin1(textFamily), QString::fromLatin1(cjkFamily));
}

QFont AppFonts::textFont(qreal size, int weight)
{
    ensureInstalled();
    QFont font(QString::fromLatin1(textFamily));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    // Asked for the weight of the face that will draw it: weights that land on the same face
    // then share one font engine (and one set of rendered glyphs) instead of one each.
    const int wanted = std::clamp(weight, 100, 900);
    font.setWeight(static_cast<QFont::Weight>(faceWeight(wanted, textFaceWeights())));
    return font;
}

void AppFonts::drawIcon(QPainter &painter, const QRectF &area, char16_t glyph, int pixelSize, const QColor &colour)
{
    const QRawFont &font = iconFontAt(std::max(1, pixelSize));
    if (!font.isValid())
        return;
    const QList<quint32> indexes = font.glyphIndexesForString(QString(QChar(glyph)));
    if (indexes.size() != 1 || indexes.first() == 0)
        return;
    const QRectF box = font.boundingRect(indexes.first());
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(indexes);
    // The glyph's own box, not the font's line metrics, is what gets centred.
    run.setPositions({area.center() - box.center()});
    painter.save();
    painter.setPen(colour);
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.restore();
}

bool AppFonts::iconFontHas(char16_t glyph)
{
    const QRawFont &font = iconFontAt(24);
    return font.isValid() && font.supportsCharacter(QChar(glyph));
}

QIcon AppFonts::glyphIcon(char16_t glyph, const QColor &colour)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    drawIcon(painter, pixmap.rect(), glyph, 20, colour);
    return QIcon(pixmap);
}
