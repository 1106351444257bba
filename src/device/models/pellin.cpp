// The Pellin: one bank of numbered keys, its scroll speed the one setting.

#include "common/const/firstGenerationTables.h"
#include "device/models/models.h"
#include "device/models/three_digit_family.h"

namespace {

KeyLayout pellinKeyLayout(const QString &)
{
    using namespace KeyLayoutParts;
    return singleTab({row({line(numberNames(1, 5), KeyColour::indigo, QSize(140, 40))})});
}

}  // namespace

ModelDescription pellinDescription()
{
    ModelDescription d = threeDigitDescription(QStringLiteral("zorv-pellin"), pellinParamDefaults(), pellinKeys(), 1);
    d.keyLayout = pellinKeyLayout;
    d.unitLabels = {QStringLiteral("A")};
    d.complete.insideBulk = true;
    d.page.plainKeyLabels = true;
    // The scroll speed is saved, but a load leaves the device's own.
    d.preset = presetText(d, PresetFamily::ThreeDigit, {QStringLiteral("wheelVel")}, {});
    return d;
}
