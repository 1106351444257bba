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
