#include "common/theme/appFonts.h"

#include "common/func/console.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Debian's packages fonts-noto-cjk and fonts-material-design-icons-iconfont.
constexpr char cjkFamily[] = "Noto Sans CJK JP";
constexpr char iconFontFile[] =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
constexpr char defaultIconFamily[] = "Material Icons";

QString g_iconFamily = QString::fromLatin1(defaultIconFamily);

}  // namespace

void AppFonts::ensureInstalled()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QFont::insertSubstitution(QString::fromLatin1(textFamily), QString::fromLatin1(cjkFamily));
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(iconFontFile));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    if (families.isEmpty())
        consoleLine(QStringLiteral("Icon font not loaded: ") + QString::fromLatin1(iconFontFile));
    else
        g_iconFamily = families.first();
}

QFont AppFonts::textFont(qreal size, int weight)
{
    ensureInstalled();
    QFont font(QString::fromLatin1(textFamily));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    return font;
}

QFont AppFonts::iconFont(int pixelSize)
{
    ensureInstalled();
    QFont font(g_iconFamily);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

QString AppFonts::iconFamily()
{
    ensureInstalled();
    return g_iconFamily;
}
