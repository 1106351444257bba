/*
 * Maps the device's "mode" value, through the model's own label list, to the panel a screen shows;
 * a mode with no label takes the rules' unknownMode.
 */
#include "device/settings/core/mode_panels.h"
#include "device/settings/core/shown_item.h"

ModePanel modePanelFor(const QStringList &modeLabels, const ParamMap &params, const ModePanelRules &rules)
{
    const std::optional<QString> label = itemFor(modeLabels, params, QStringLiteral("mode"));
    if (!label)
        return rules.unknownMode;
    if (label == QLatin1String("Game")) {
        // Game falls back to the Work panel on a model without Game panels, or on firmware below
        // gameFromVersion.
        const bool gameKeys = rules.gamePanel && params.value(QStringLiteral("version")) >= rules.gameFromVersion;
        return gameKeys ? ModePanel::Game : ModePanel::Work;
    }
    if (label == QLatin1String("Mouse"))
        return ModePanel::Mouse;
    if (label == QLatin1String("Pad"))
        return ModePanel::Pad;
    return ModePanel::Work;
}
