#include "device/settings/core/mode_panels.h"

ModePanel modePanelFor(const QStringList &modeLabels, const ParamMap &params, const ModePanelRules &rules)
{
    const std::optional<QString> label = itemFor(modeLabels, params, QStringLiteral("mode"));
    if (!label)
        return rules.unknownMode;
    if (label == QLatin1String("Game")) {
        const bool gameKeys = rules.gamePanel && params.value(QStringLiteral("version")) >= rules.gameFromVersion;
        return gameKeys ? ModePanel::Game : ModePanel::Work;
    }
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
    if (value < 0 || value >= items.size())
        return std::nullopt;
    return items.at(value);
}
