// The Ostrel: a Keys tab (numbered keys, face keys, the mode panel, the Z keys) and a Dials tab.

#include "device/models/models.h"
#include "device/models/rp2354_family.h"

namespace {

KeyLayout ostrelKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    using namespace Rp2354KeyParts;
    // Every direction except "std" mirrors the layout.
    const bool mirror = direction != QLatin1String("std");
    KeyTab keys{QStringLiteral("Keys"), numberedRows({6, 11, 16}, numberKey, mirror, true)};
    const KeyPart face = column({"P1", "A", "B", "X", "Y"}, KeyColour::green, faceKey);
    const KeyPart mode = modePanelWith(QStringLiteral("P2"));
    // Mirroring moves the face column from first place to last and keeps the mode and sense panels
    // in order: face, mode, sense becomes mode, sense, face.
    keys.rows.append(mirror ? row({mode, sensePanel(), face}) : row({face, mode, sensePanel()}));
    keys.rows.append(row({line(mirroredIf(mirror, QStringList{"Z1", "Z2", "Z3", "Z4"}), KeyColour::blueGrey, faceKey)}));

    QList<KeyPart> dialColumns{column(wheelWith("P3"), KeyColour::purple, sideKey, 0, QStringLiteral("Wheel"))};
    const QRgb dialColours[] = {KeyColour::green, KeyColour::lightBlue, KeyColour::brown};
    // Dial n gets P(n+3) and then a left and right name for each of three turns. Dial 2, for
    // example, gives P5, D2Left1, D2Right1, D2Left2, D2Right2, D2Left3, D2Right3: seven keys.
    for (int dial = 1; dial <= 3; ++dial) {
        const QString d = QStringLiteral("D") + QString::number(dial);
        QStringList names{QStringLiteral("P") + QString::number(dial + 3)};
        for (int turn = 1; turn <= 3; ++turn)
            names << d + QStringLiteral("Left") + QString::number(turn) << d + QStringLiteral("Right") + QString::number(turn);
        // The colour is indexed by dial - 1 into the three-entry array, so the loop's bound of 3
        // has to match it.
        dialColumns.append(column(names, dialColours[dial - 1], QSize(170, 35), 0,
                                  QStringLiteral("Dial ") + QString::number(dial)));
    }
    const KeyTab dials{QStringLiteral("Dials"), {row(mirroredIf(mirror, dialColumns))}};
    return {{keys, dials}, {"V1", "Bwd2", "Left2", "Right2"}};
}

}  // namespace

ModelDescription ostrelDescription()
{
    // Everything else (queries, plan, settings, preset format) comes from the shared RP2354
    // description.
    return rp2354Description(QStringLiteral("zorv-ostrel"), ostrelKeyLayout);
}
