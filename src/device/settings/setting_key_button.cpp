#include "device/settings/setting_key_button.h"

#include "common/theme/appFonts.h"
#include "input/core/keyString.h"

#include <QFontMetrics>

namespace {
const QString labelSeparator = QStringLiteral(" : ");
const QString cutMark = QStringLiteral("\u2026");
const QString cutModifiers = cutMark + QStringLiteral(" + ");
}  // namespace

QString shortenedKeyLabel(const QString &name, const QString &keyString, const QFontMetrics &metrics, int width)
{
    const auto fits = [&](const QString &label) { return metrics.horizontalAdvance(label) <= width; };
    const QString prefix = name + labelSeparator;
    const QString whole = prefix + keyString;
    if (fits(whole))
        return whole;
    const QStringList parts = keyString.split(keySeparator.toString());
    for (qsizetype dropped = 1; dropped < parts.size(); ++dropped) {
        const QString shown = prefix + cutModifiers + parts.mid(dropped).join(keySeparator.toString());
        if (fits(shown))
            return shown;
    }
    // The mark stands for whatever is cut, modifiers and the start of the key alike: a label that
    // lost its modifiers never reads like the plain key. The key's name stays whole while it fits
    // beside the mark, which takes the separator's last space before the name loses a letter.
    const QString &key = parts.last();
    if (const QString shown = prefix + cutMark + key; fits(shown))
        return shown;
    const QString tight = name + labelSeparator.chopped(1) + cutMark;
    QString shown = tight + key;
    while (shown.size() > tight.size() && !fits(shown))
        shown.remove(tight.size(), 1);
    return shown;
}

SettingKeyButton::SettingKeyButton(QString key_, const QColor &color, QSize size, QWidget *parent)
    : FilledButton(QString(), color, size, parent), key(std::move(key_))
{
    setObjectName(QStringLiteral("key:") + key);
    setFont(AppFonts::textFont(12, 500));
    setTextAlignment(Qt::AlignLeft);
    showKeyString(QString());
}

void SettingKeyButton::usePlainLabel()
{
    setFont(AppFonts::textFont(14, 400));
    setTextAlignment(Qt::AlignHCenter);  // still shortened to the button's width
}

void SettingKeyButton::showKeyString(const QString &keyString)
{
    _keyString = keyString;
    const QString shown = key + labelSeparator + keyString;
    if (text() == shown)
        return;
    setText(shown);
    // Only a shortened label needs the whole string on hover.
    setToolTip(visibleText() == shown ? QString() : shown);
}

QString SettingKeyButton::fitText(const QString &, int width) const
{
    return shortenedKeyLabel(key, _keyString, fontMetrics(), width);
}
