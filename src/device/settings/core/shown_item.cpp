#include "device/settings/core/shown_item.h"

std::optional<QString> itemFor(const QStringList &items, const ParamMap &params, const QString &name)
{
    if (!params.contains(name))
        return std::nullopt;
    const int value = params.value(name);
    if (value < 0 || value >= items.size())
        return std::nullopt;
    return items.at(value);
}

std::optional<QString> shownItemFor(const QStringList &items, const SettingsState &st, const QString &name)
{
    if (name == QLatin1String("keyboard") && !st.layoutKnown)
        return std::nullopt;
    return itemFor(items, st.params, name);
}
