// The Quillet: a trackball pad for the right or the left hand.

#include "common/const/firstGenerationTables.h"
#include "device/models/four_digit_family.h"
#include "device/models/models.h"

namespace {

KeyLayout quilletKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    using namespace FirstGenerationKeyParts;
    // Any direction other than "rh" mirrors the layout.
    const bool mirror = direction != QLatin1String("rh");
    QList<KeyRow> rows = numberRows({4, 8, 12, 16}, mirror);
    // This column mixes colours, with P2 blue-grey and the rest light blue. That is why it is
    // passed as coloured places with no single colour.
    QList<KeyButtonPlace> first{{"P2", KeyColour::blueGrey}};
    first.append(coloured({"P3", "A", "B", "X", "Y"}, KeyColour::lightBlue));
    // The second column is P1 followed by the wheel keys, all in purple.
    QStringList second{"P1"};
    second.append(wheelKeys);
    rows.append(row(mirroredIf(mirror, QList<KeyPart>{column(first, key), column(second, KeyColour::purple, key),
                                                      column(directionKeys, KeyColour::orange, modeKey)})));
    return singleTab(rows, {"Z1", "Z2"});
}

}  // namespace

ModelDescription quilletDescription()
{
    ModelDescription d =
        trackballDescription(QStringLiteral("zorv-quillet"), quilletParamDefaults(), quilletKeys(), QSize(270, 240));
    d.keyLayout = quilletKeyLayout;
    // The rest, including the 270 by 240 picture box, is set by trackballDescription.
    return d;
}
