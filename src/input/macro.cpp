/*
 * Builds the macro tab from macroPanelData for the device's model: a heading, then a block of
 * macro buttons. When the data sets caution, a red, word-wrapped warning follows below them. The
 * model is looked up from deviceName once, in the constructor, so later changes to the model are
 * not reflected.
 */
#include "input/macro.h"

#include "common/widget/tn.h"
#include "i18n/localeSettings.h"
#include "input/core/macroPanelData.h"
#include "input/keyLines.h"

#include <QVBoxLayout>

InputMacro::InputMacro(KeyCallback onKey, const ParamMap &params, QString deviceName_, int singleKey_,
                       QWidget *parent)
    : QWidget(parent), deviceName(std::move(deviceName_)), singleKey(singleKey_)
{
    setObjectName(QStringLiteral("inputMacro"));
    setMinimumWidth(800);
    // singleKey goes to the panel data, which decides, among other things, whether the caution is
    // drawn.
    const MacroPanelData data = macroPanelData(PickerModel::of(deviceName), singleKey);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(panelHeading(texts().input.macro, this));
    column->addWidget(keyBlock(data.rows, onKey, params, this));
    if (data.caution) {
        auto *caution = new TN(texts().input.dualTriggerMacroCaution, 16, 400, QColor(KeyColour::red), this);
        caution->setObjectName(QStringLiteral("macroCaution"));
        caution->setWordWrap(true);
        column->addWidget(caution);
    }
    // The stretch keeps the heading, buttons and caution at the top of the tab.
    column->addStretch(1);
}
