// The key layouts of the six first-generation models.

#include "common/const/firstGenerationTables.h"
#include "device/core/key_layout_parts.h"

namespace KeyLayoutParts {
namespace {

const QStringList faceKeys{"P2", "A", "B", "X", "Y"};
const QStringList doubleFaceKeys{"P3", "AA", "BB", "XX", "YY"};
const QStringList directionKeys{"Fwd", "Left", "Bwd", "Right"};
// The first entry is the panel key, and the rest follow the order of the fullest mode.
const QStringList gameModeKeys{"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"};
// One layout uses these six as a column of their own, and another puts them after P1.
const QStringList wheelKeys{"Up1", "Down1", "Up2", "Down2", "Up3", "Down3"};
constexpr QSize key(140, 35);
// Mode-panel keys are 10 wider than the plain key size.
constexpr QSize modeKey(150, 35);

// The number keys (and the column headed P2) of these models are taller on a mirrored device.
QSize keyFor(bool mirror) { return QSize(140, mirror ? 40 : 35); }

// The Up/Down column of the three-digit models with a stick, which holds the stick picture in the
// Pad mode.
KeyPart stickColumn(QList<KeyButtonPlace> buttons)
{
    KeyPart part = column(std::move(buttons), key);
    // The screen draws the stick picture under these buttons while the device is in its Pad mode.
    part.stickPictureBelow = true;
    return part;
}

}  // namespace
}  // namespace KeyLayoutParts

KeyLayout corvelKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    // Any direction other than "std" is mirrored, including an unknown one.
    const bool mirror = direction != QLatin1String("std");
    QList<KeyRow> rows = numberedRows({5, 10, 15}, keyFor(mirror), mirror, false);
    // Game and Work share one key column on this model; it has no Fwd2.
    rows.append(row({modePanel({"P1", "Fwd", "Left", "Bwd", "Right"}, QSize(150, 40)), sensePanel(),
                     stickColumn(coloured({"Up", "Down"}, KeyColour::purple))}));
    return singleTab(rows);
}

KeyLayout pellinKeyLayout(const QString &)
{
    using namespace KeyLayoutParts;
    // The direction is ignored: one line of number keys, the same every way.
    return singleTab({row({line(numberNames(1, 5), KeyColour::indigo, QSize(140, 40))})});
}

KeyLayout varrinKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    const bool mirror = direction != QLatin1String("std");
    QList<KeyRow> rows = numberedRows({5, 10, 15, 20}, QSize(140, 30), mirror, false);
    const KeyPart p2 = column(faceKeys, KeyColour::lightBlue, keyFor(mirror));
    const KeyPart mode = modePanel(gameModeKeys, modeKey);
    QList<KeyButtonPlace> wheel = coloured({"Up1", "Down1", "Up2", "Down2"}, KeyColour::purple);
    // Indices 2 and 3 are Up2 and Down2; reordering the list would gate the wrong keys, and an
    // older device shows no button for them.
    wheel[2].fromVersion = varrinGameKeysVersion;  // Up2, Down2
    wheel[3].fromVersion = varrinGameKeysVersion;
    const KeyPart upDown = stickColumn(wheel);
    const KeyPart p3 = column(doubleFaceKeys, KeyColour::green, key);
    // The mode panel stays left of its sensitivities on a mirrored device.
    rows.append(mirror ? row({p3, upDown, mode, sensePanel(), p2}) : row({p2, mode, sensePanel(), upDown, p3}));
    // The Z keys' order flips with the mirror.
    rows.append(row({line(mirroredIf(mirror, QStringList{"Z1", "Z2", "Z3", "Z4"}), KeyColour::blueGrey, key)}));
    return singleTab(rows);
}

KeyLayout hollinKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    const bool mirror = direction != QLatin1String("std");
    QList<KeyRow> rows = numberedRows({6, 11, 16, 22}, keyFor(mirror), mirror, true);
    const QList<KeyPart> middle{
        column(faceKeys, KeyColour::lightBlue, keyFor(mirror)),
        modePanel(gameModeKeys, modeKey),
        sensePanel(),
        column(wheelKeys, KeyColour::purple, key),
        column(doubleFaceKeys, KeyColour::green, key),
        column({"Z1", "Z2", "Z3", "Z4"}, KeyColour::brown, key),
    };
    // The mirrored row picks from middle by index, reversing it while keeping the mode panel left
    // of its sensitivities; adding a part to middle shifts these indices.
    rows.append(mirror ? row({middle[5], middle[4], middle[3], middle[1], middle[2], middle[0]}) : row(middle));
    rows.append(row({line(mirroredIf(mirror, QStringList{"Y1", "Y2", "Y3", "Y4"}), KeyColour::blueGrey, key)}));
    // V1 to V3 get no button, yet they are still read and kept in presets.
    return singleTab(rows, {"V1", "V2", "V3"});
}

KeyLayout quilletKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    // These models call their standard direction "rh", so anything else is mirrored.
    const bool mirror = direction != QLatin1String("rh");
    QList<KeyRow> rows = numberedRows({4, 8, 12, 16}, keyFor(mirror), mirror, false);
    // Only P2 takes blue-grey; the five after it are light blue.
    QList<KeyButtonPlace> first{{"P2", KeyColour::blueGrey}};
    first.append(coloured({"P3", "A", "B", "X", "Y"}, KeyColour::lightBlue));
    QStringList second{"P1"};
    second.append(wheelKeys);
    // All three columns swap sides together when mirrored.
    rows.append(row(mirroredIf(mirror, QList<KeyPart>{column(first, key), column(second, KeyColour::purple, key),
                                                      column(directionKeys, KeyColour::orange, modeKey)})));
    return singleTab(rows, {"Z1", "Z2"});
}

KeyLayout nembraKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    const bool mirror = direction != QLatin1String("rh");
    // The number keys form a single line here rather than numbered rows.
    QList<KeyRow> rows{row({line(mirroredIf(mirror, numberNames(1, 4)), KeyColour::indigo, keyFor(mirror))})};
    rows.append(row(mirroredIf(mirror, QList<KeyPart>{
                                           column({"Up1", "Down1", "Up2", "Down2", "P2"}, KeyColour::purple, key),
                                           column({"P3"}, KeyColour::blueGrey, key),
                                           column({"P1", "A", "B", "X", "Y"}, KeyColour::green, key),
                                           column(directionKeys, KeyColour::orange, modeKey),
                                       })));
    // V1 has no button but is still kept like every other key.
    return singleTab(rows, {"V1"});
}
