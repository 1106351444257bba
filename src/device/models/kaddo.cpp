// The Kaddo: numbered keys over the mode panel and the wheel column.

#include "device/models/models.h"
#include "device/models/rp2354_family.h"

namespace {

KeyLayout kaddoKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    using namespace Rp2354KeyParts;
    const bool mirror = direction != QLatin1String("std");
    QList<KeyRow> rows = numberedRows({4, 8, 12, 14}, numberKey, mirror, true);
    // The lower row is the same for both directions.
    rows.append(row({modePanelWith(QStringLiteral("P1")), sensePanel(),
                     column(wheelWith("P2"), KeyColour::purple, faceKey)}));
    return singleTab(rows, {"V1", "V2", "Bwd2", "Left2", "Right2"});
}

}  // namespace

ModelDescription kaddoDescription()
{
    return rp2354Description(QStringLiteral("zorv-kaddo"), kaddoKeyLayout);
}
