/*
 * Builds the key picker's buttons. KeyButton connects a press to the callback and passes the
 * string it was given to report. KB takes both its shown and its reported text from the
 * keyboard-layout label of its qwerty name. KBP shows its name but reports the prefix followed by
 * the name. makeKeyButton chooses KB or KBP from a PanelKey's prefixed flag and returns nullptr
 * for a gap.
 */
#include "input/keyButton.h"

#include "common/theme/appFonts.h"
#include "input/core/keyLabel.h"
#include "input/core/panelKey.h"

KeyButton::KeyButton(const QString &shown, QString reported, const QColor &color, double width, double height,
                     KeyCallback onKey, QWidget *parent)
    : FilledButton(shown, color, QSize(qRound(width), qRound(height)), parent), _reported(std::move(reported))
{
    setFont(AppFonts::textFont(14, 500));
    // onKey is moved into the lambda, so the button owns its callback. With an empty callback a
    // press does nothing.
    connect(this, &QPushButton::clicked, this, [this, onKey = std::move(onKey)] {
        if (onKey)
            onKey(_reported);
    });
}

// keyButtonLabel is called once for the shown text and once for the reported text, so both come
// from the same params.
KB::KB(const QString &name_, const QColor &color, double width, double height, KeyCallback onKey,
       const ParamMap &params, QWidget *parent)
    : KeyButton(keyButtonLabel(name_, params), keyButtonLabel(name_, params), color, width, height,
                std::move(onKey), parent),
      name(name_)
{
    setObjectName(QStringLiteral("KB:") + name);
    // label() returns the reported string, so an empty label from the layout hides the button.
    if (label().isEmpty())
        setVisible(false); // the layout has no such key
}

KBP::KBP(const QString &name_, const QColor &color, double width, double height, KeyCallback onKey,
         const QString &prefix_, QWidget *parent)
    : KeyButton(name_, prefix_ + name_, color, width, height, std::move(onKey), parent), name(name_),
      prefix(prefix_)
{
    // The object name carries both prefix and name: prefix "Num" and name "7" give "KBP:Num7".
    setObjectName(QStringLiteral("KBP:") + prefix + name);
}

KeyButton *makeKeyButton(const PanelKey &key, const KeyCallback &onKey, const ParamMap &params, QWidget *parent)
{
    if (key.isGap())
        return nullptr;
    // colour is read as an ARGB value, so the alpha byte is kept.
    const QColor colour = QColor::fromRgba(key.colour);
    if (key.prefixed)
        return new KBP(key.name, colour, key.size.width(), key.size.height(), onKey, key.prefix, parent);
    return new KB(key.name, colour, key.size.width(), key.size.height(), onKey, params, parent);
}
