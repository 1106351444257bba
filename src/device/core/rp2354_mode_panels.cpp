/*
 * Chooses a mode panel by the mode's label text rather than its number, so models that number
 * their modes differently map alike.
 */
#include "device/core/rp2354_mode_panels.h"

ModePanel modePanelFor(const QStringList &modeLabels, const ParamMap &params)
{
    const std::optional<QString> label = itemFor(modeLabels, params, QStringLiteral("mode"));
    if (label == QLatin1String("Game"))
        return ModePanel::Game;
    if (label == QLatin1String("Mouse"))
        return ModePanel::Mouse;
    if (label == QLatin1String("Pad"))
        return ModePanel::Pad;
    return ModePanel::Work;
}

std::optional<QString> itemFor(const QStringList &items, const ParamMap &params, const QString &name)
{
    if (!params.contains(name))
        return std::nullopt;
    const int value = params.value(name);
    // A negative or too-large stored value gives nothing instead of reading outside the list.
    if (value < 0 || value >= items.size())
        return std::nullopt;
    return items.at(value);
}
