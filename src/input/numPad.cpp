/*
 * Builds the num-pad tab. Three headed columns sit side by side: numeric clusters, mouse keys and
 * media keys. Below them a Device Control heading stands over the panel the model's profile
 * builds. The combination rows follow if the data asks for them. The model is looked up once from
 * deviceName and feeds both the panel data and the profile's panel.
 */
#include "input/numPad.h"

#include "common/widget/tn.h"
#include "device/device_profile.h"
#include "i18n/localeSettings.h"
#include "input/core/numPadPanelData.h"
#include "input/keyButton.h"
#include "input/keyLines.h"
#include "input/modifierRows.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr int numPadWidth = 1100;
constexpr int columnGap = 30;

// Places a block of key lines with an optional tall key to its right. Both are top-aligned, so the
// tall key starts level with the first line.
QWidget *cluster(const KeyCluster &keys, const KeyCallback &onKey, const ParamMap &params, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(keySpacing));
    row->addWidget(keyBlock(keys.lines, onKey, params, box), 0, Qt::AlignTop);
    if (keys.tallRight)
        row->addWidget(makeKeyButton(*keys.tallRight, onKey, params, box), 0, Qt::AlignTop);
    row->addStretch(1);
    return box;
}

// Returns a column layout with no parent that holds a heading. The caller must add it to a layout
// of this tab, which then owns it.
QVBoxLayout *headed(const QString &heading, QWidget *parent)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(int(keySpacing));
    column->addWidget(panelHeading(heading, parent));
    return column;
}

} // namespace

InputNumPad::InputNumPad(KeyCallback onKey_, QString currentKey_, const ParamMap &params, QString deviceName_,
                         int singleKey_, QWidget *parent)
    : ModifierPanel(std::move(currentKey_), parent), onKey(std::move(onKey_)), deviceName(std::move(deviceName_)),
      singleKey(singleKey_)
{
    setObjectName(QStringLiteral("inputNumPad"));
    setMinimumWidth(numPadWidth);
    const PickerModel model = PickerModel::of(deviceName);
    const NumPadPanelData data = numPadPanelData(model, singleKey);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(10);

    auto *columns = new QHBoxLayout;
    columns->setSpacing(columnGap);
    QVBoxLayout *numeric = headed(texts().input.numKey, this);
    for (const KeyCluster &keys : data.numericKeys)
        numeric->addWidget(cluster(keys, onKey, params, this));
    // Each column ends in a stretch, so a shorter column keeps its keys at the top.
    numeric->addStretch(1);
    QVBoxLayout *mouse = headed(texts().input.mouse, this);
    mouse->addWidget(keyBlock(data.mouse, onKey, params, this));
    mouse->addStretch(1);
    QVBoxLayout *media = headed(texts().input.volControl, this);
    media->addWidget(keyBlock(data.media, onKey, params, this));
    media->addStretch(1);
    columns->addLayout(numeric);
    columns->addLayout(mouse);
    columns->addLayout(media);
    columns->addStretch(1);
    page->addLayout(columns);

    page->addWidget(panelHeading(texts().input.deviceControl, this));
    // A model without a profile, or a profile whose builder returns nullptr, gets the Device
    // Control heading with nothing under it.
    if (model.profile) {
        if (QWidget *special = model.profile->buildUniquePanel(onKey, params)) {
            // Reparenting makes the tab own the special panel, whatever parent it came with.
            special->setParent(this);
            page->addWidget(special);
        }
    }

    // The rows sit under the special panel, and the final stretch keeps everything at the top.
    if (data.modifierRows) {
        page->addWidget(makeModifierRows(onKey));
    }
    page->addStretch(1);
}

