// The Corvel: numbered keys and a stick in two banks A and B; Game and Work share one key column.

#include "common/const/firstGenerationTables.h"
#include "device/models/models.h"
#include "device/models/three_digit_family.h"

namespace {

KeyLayout corvelKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    using namespace FirstGenerationKeyParts;
    const bool mirror = direction != QLatin1String("std");
    QList<KeyRow> rows = numberRows({5, 10, 15}, mirror);
    // Game and Work share one key column on this model; it has no Fwd2.
    rows.append(row({modePanel({"P1", "Fwd", "Left", "Bwd", "Right"}, QSize(150, 40)), sensePanel(),
                     stickColumn(coloured({"Up", "Down"}, KeyColour::purple))}));
    return singleTab(rows);
}

}  // namespace

ModelDescription corvelDescription()
{
    ModelDescription d = threeDigitDescription(QStringLiteral("zorv-corvel"), corvelParamDefaults(), corvelKeys(), 2);
    d.keyLayout = corvelKeyLayout;
    addBankSettings(d);
    d.page.modes.gamePanel = false;  // Game and Work share one key column: the Corvel has no Fwd2
    d.preset = presetText(d, PresetFamily::ThreeDigit, bankPresetRows(), bankLoadWrites());
    return d;
}
