/*
 * Gives the label a settings drop-down shows: the list entry at the stored value, or nothing when
 * the value is absent or out of range, with the keyboard layout shown only while known.
 */
#include "device/settings/core/shown_item.h"

namespace {

std::optional<QString> itemAt(const QStringList &items, int value)
{
    // With three items, value 2 gives the third label, while values 3 and -1 give nothing.
    if (value < 0 || value >= items.size())
        return std::nullopt;
    return items.at(value);
}

}  // namespace

std::optional<QString> itemFor(const QStringList &items, const ParamMap &params, const QString &name)
{
    if (!params.contains(name))
        return std::nullopt;
    return itemAt(items, params.value(name));
}

std::optional<QString> shownItemFor(const QStringList &items, const SettingsState &st, const QString &name)
{
    // The layout the device said it holds; none while it has not said.
    if (name == QLatin1String("keyboard"))
        return st.layout.known ? itemAt(items, st.layout.index) : std::nullopt;
    return itemFor(items, st.params, name);
}
