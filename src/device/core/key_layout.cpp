#include "device/core/key_layout.h"

#include "device/core/key_layout_parts.h"

QStringList KeyPart::keyNames() const
{
    QStringList names;
    for (const KeyButtonPlace &button : buttons)
        names.append(button.name);
    return names;
}

QStringList KeyLayout::keyNames() const
{
    QStringList names;
    for (const KeyTab &tab : tabs) {
        for (const KeyRow &row : tab.rows) {
            for (const KeyPart &part : row.parts)
                names.append(part.keyNames());
        }
    }
    return names;
}

std::optional<KeyLayout> keyLayout(const QString &deviceName, const QString &direction)
{
    using Describe = KeyLayout (*)(const QString &);
    static const QList<std::pair<QString, Describe>> models{
        {QStringLiteral("zorv-corvel"), corvelKeyLayout},     {QStringLiteral("zorv-pellin"), pellinKeyLayout},
        {QStringLiteral("zorv-pellin2"), pellin2KeyLayout},   {QStringLiteral("zorv-varrin"), varrinKeyLayout},
        {QStringLiteral("zorv-quillet"), quilletKeyLayout},   {QStringLiteral("zorv-quillet2"), quillet2KeyLayout},
        {QStringLiteral("zorv-ostrel"), ostrelKeyLayout},     {QStringLiteral("zorv-kaddo"), kaddoKeyLayout},
        {QStringLiteral("zorv-nembra"), nembraKeyLayout},     {QStringLiteral("zorv-hollin"), hollinKeyLayout},
    };
    for (const auto &[name, describe] : models) {
        if (name == deviceName)
            return describe(direction);
    }
    return std::nullopt;
}
