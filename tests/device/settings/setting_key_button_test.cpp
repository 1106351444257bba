// How a key button's label is cut when it is too long: the modifiers go first, and the key's own
// name stays whole while it fits beside the cut mark.
#include "device/settings/setting_key_button.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

// Each label is cut to the width of the form expected, which every earlier form exceeds.
TEST(KeyButtonLabelCut, TheModifiersGoFirstAndTheKeysNameStaysWholeWhileItFits)
{
    const SettingKeyButton button(QStringLiteral("Y4"), QColor::fromRgba(KeyColour::blueGrey), {140, 35});
    const QFontMetrics metrics = button.fontMetrics();
    const struct {
        const char *keyString;
        const char16_t *shown;  // the label cut to exactly its own width
    } cases[] = {
        {"L-Ctrl + L-Shift + MediaPlayPause", u"Y4 : L-Ctrl + L-Shift + MediaPlayPause"},  // fits whole
        {"L-Ctrl + L-Shift + MediaPlayPause", u"Y4 : \u2026 + L-Shift + MediaPlayPause"},
        {"L-Ctrl + L-Shift + MediaPlayPause", u"Y4 : \u2026 + MediaPlayPause"},
        {"L-Ctrl + L-Shift + MediaPlayPause", u"Y4 : \u2026MediaPlayPause"},
        {"L-Ctrl + L-Shift + MediaPlayPause", u"Y4 :\u2026MediaPlayPause"},  // the mark takes the space
        {"L-Ctrl + L-Shift + MediaPlayPause", u"Y4 :\u2026ediaPlayPause"},   // the key's name no longer fits
        {"L-Ctrl + L-Shift + MediaPlayPause", u"Y4 :\u2026"},
        {"MediaPlayPause", u"Y4 :\u2026iaPlayPause"},  // no modifiers: the name itself is cut, with the mark
        {"R-Shift + Macro.12", u"Y4 : \u2026 + Macro.12"},
    };
    for (const auto &c : cases) {
        const QString shown = QString::fromUtf16(c.shown);
        SCOPED_TRACE(shown.toStdString());
        EXPECT_EQ(shortenedKeyLabel(button.key, QLatin1String(c.keyString), metrics, metrics.horizontalAdvance(shown)), shown);
    }
}
}  // namespace
