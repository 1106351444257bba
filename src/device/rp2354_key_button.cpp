/*
 * A key button whose label is the key's name, " : " and its current key string, left-aligned; the
 * object name "key:" plus the key lets it be found by name.
 */
#include "device/rp2354_key_button.h"

#include "common/theme/appFonts.h"

Rp2354KeyButton::Rp2354KeyButton(QString key_, const QColor &color, QSize size, QWidget *parent)
    : FilledButton(QString(), color, size, parent), key(std::move(key_))
{
    setObjectName(QStringLiteral("key:") + key);
    setFont(AppFonts::textFont(12, 500));
    setTextAlignment(Qt::AlignLeft);
    // Starts with an empty key string, so the label reads for example "A : ".
    showKeyString(QString());
}

void Rp2354KeyButton::showKeyString(const QString &keyString)
{
    const QString shown = key + QStringLiteral(" : ") + keyString;
    // Sets the text only when it differs, so repeated refreshes with the same string cause no
    // update.
    if (text() != shown)
        setText(shown);
}
