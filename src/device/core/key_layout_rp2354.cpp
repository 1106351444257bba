// The key layouts of the four RP2354 models.

#include "device/core/key_layout_parts.h"

namespace KeyLayoutParts {
namespace {

// The key sizes shared by the four layouts, for number keys, face keys and side columns. Only
// ostrel's dial columns use a wider size of their own.
constexpr QSize numberKey(135, 35);
constexpr QSize faceKey(140, 35);
constexpr QSize sideKey(150, 35);
// These five follow the panel key in every panel modePanelWith builds, so such a panel lists six
// names.
const QStringList gameModeTail{"Fwd2", "Fwd", "Left", "Bwd", "Right"};

// A mode panel headed by the model's panel key.
KeyPart modePanelWith(const QString &panelKey)
{
    QStringList names{panelKey};
    names.append(gameModeTail);
    return modePanel(names, sideKey);
}

// A wheel column headed by its push key.
QStringList wheelWith(const QString &pushKey)
{
    return {pushKey, "Up1", "Down1", "Up2", "Down2", "Up3", "Down3"};
}

}  // namespace
}  // namespace KeyLayoutParts

KeyLayout pellin2KeyLayout(const QString &)
{
    using namespace KeyLayoutParts;
    // Three rows of three keys (1-3, 4-6 and 7-9), never mirrored.
    return singleTab(numberedRows({3, 6, 9}, numberKey, false, false));
}

KeyLayout quillet2KeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    // Only the columns' heights change with the hand; nothing is mirrored.
    const bool right = direction == QLatin1String("rh");
    // Five columns, each read top to bottom. The keys are numbered across the columns, so the
    // first column holds 1, 5 and 10.
    const QList<QStringList> numbered{{"1", "5", "10"}, {"2", "6", "11", "15"}, {"3", "7", "12", "16"},
                                      {"4", "8", "13"}, {"9", "14"}};
    // One top offset per column of numbered, in the same order. For the left hand, every column
    // except the second gets a larger offset.
    const QList<int> offsets = right ? QList<int>{10, 0, 10, 20, 60} : QList<int>{20, 0, 30, 40, 75};
    KeyRow top;
    for (qsizetype i = 0; i < numbered.size(); ++i)
        top.parts.append(column(numbered[i], KeyColour::indigo, numberKey, offsets[i]));
    // P1 closes the face column in blue-grey after the five green keys.
    QList<KeyButtonPlace> face = coloured({"P2", "A", "B", "X", "Y"}, KeyColour::green);
    face.append({"P1", KeyColour::blueGrey});
    const KeyRow lower = row({column(face, faceKey), column(wheelWith("P3"), KeyColour::purple, sideKey),
                              column({"Fwd", "Left", "Bwd", "Right"}, KeyColour::orange, sideKey)});
    // V1 and V2 are the layout's keys without a button.
    return singleTab({top, lower}, {"V1", "V2"});
}

KeyLayout ostrelKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    // Any direction other than "std" mirrors, an unexpected value included.
    const bool mirror = direction != QLatin1String("std");
    KeyTab keys{QStringLiteral("Keys"), numberedRows({6, 11, 16}, numberKey, mirror, true)};
    const KeyPart face = column({"P1", "A", "B", "X", "Y"}, KeyColour::green, faceKey);
    const KeyPart mode = modePanelWith(QStringLiteral("P2"));
    // When mirrored, the lower row's three parts run in reverse order, with the face column last.
    keys.rows.append(mirror ? row({mode, sensePanel(), face}) : row({face, mode, sensePanel()}));
    keys.rows.append(row({line(mirroredIf(mirror, QStringList{"Z1", "Z2", "Z3", "Z4"}), KeyColour::blueGrey, faceKey)}));

    QList<KeyPart> dialColumns{column(wheelWith("P3"), KeyColour::purple, sideKey, 0, QStringLiteral("Wheel"))};
    const QRgb dialColours[] = {KeyColour::green, KeyColour::lightBlue, KeyColour::brown};
    // Dial n has push key P(n+3), so P4 to P6, followed by three left and right turns. Dial 2, for
    // example, gives P5, D2Left1, D2Right1 and so on to D2Right3: seven names.
    for (int dial = 1; dial <= 3; ++dial) {
        const QString d = QStringLiteral("D") + QString::number(dial);
        QStringList names{QStringLiteral("P") + QString::number(dial + 3)};
        for (int turn = 1; turn <= 3; ++turn)
            names << d + QStringLiteral("Left") + QString::number(turn) << d + QStringLiteral("Right") + QString::number(turn);
        dialColumns.append(column(names, dialColours[dial - 1], QSize(170, 35), 0,
                                  QStringLiteral("Dial ") + QString::number(dial)));
    }
    // The wheel column and the three dial columns form one row, reversed as a whole when mirrored.
    const KeyTab dials{QStringLiteral("Dials"), {row(mirroredIf(mirror, dialColumns))}};
    return {{keys, dials}, {"V1", "Bwd2", "Left2", "Right2"}};
}

KeyLayout kaddoKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    const bool mirror = direction != QLatin1String("std");
    // Rows of keys 1-4, 5-8, 9-12 and 13-14. Mirrored rows run back to front and align at the
    // right.
    QList<KeyRow> rows = numberedRows({4, 8, 12, 14}, numberKey, mirror, true);
    // The lower row is the same for both directions.
    rows.append(row({modePanelWith(QStringLiteral("P1")), sensePanel(),
                     column(wheelWith("P2"), KeyColour::purple, faceKey)}));
    return singleTab(rows, {"V1", "V2", "Bwd2", "Left2", "Right2"});
}
