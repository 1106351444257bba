/*
 * Turns a builder name into a widget of the model's special keys and registers one factory per
 * builder name, so a profile can build that panel when asked. deviceUniquePanel looks up the panel
 * data and lays the left block and, if it has lines, the right block side by side, top-aligned and
 * uniqueBlockGap apart.
 */
#include "input/deviceUnique.h"

#include "input/core/uniquePanelData.h"
#include "input/keyLines.h"

#include <QHBoxLayout>
#include <QWidget>

QWidget *deviceUniquePanel(const QString &builderName, const KeyCallback &onKey, const ParamMap &params)
{
    const std::optional<UniquePanelData> data = uniquePanelData(builderName);
    // An unknown name returns before any widget is made.
    if (!data)
        return nullptr;
    auto *panel = new QWidget;
    panel->setObjectName(builderName);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(uniqueBlockGap));
    row->addWidget(keyBlock(data->left, onKey, params, panel), 0, Qt::AlignTop);
    // An empty right block adds no widget, so no extra gap follows the left block.
    if (!data->right.isEmpty())
        row->addWidget(keyBlock(data->right, onKey, params, panel), 0, Qt::AlignTop);
    row->addStretch(1);
    return panel;
}

void registerKeyPickerPanels()
{
    for (const QString &name : uniquePanelBuilderNames()) {
        // The lambda captures name by value, so each registered factory keeps its own builder name
        // after the loop moves on.
        registerUniquePanelFactory(name, [name](const KeyCallback &onKey, const ParamMap &params) {
            return deviceUniquePanel(name, onKey, params);
        });
    }
}
