// The Quillet2: a trackball with numbered key columns whose heights follow the hand.

#include "device/models/models.h"
#include "device/models/rp2354_family.h"

namespace {

KeyLayout quillet2KeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    using namespace Rp2354KeyParts;
    // Only the columns' heights change with the hand; nothing is mirrored.
    const bool right = direction == QLatin1String("rh");
    const QList<QStringList> numbered{{"1", "5", "10"}, {"2", "6", "11", "15"}, {"3", "7", "12", "16"},
                                      {"4", "8", "13"}, {"9", "14"}};
    const QList<int> offsets = right ? QList<int>{10, 0, 10, 20, 60} : QList<int>{20, 0, 30, 40, 75};
    KeyRow top;
    for (qsizetype i = 0; i < numbered.size(); ++i)
        top.parts.append(column(numbered[i], KeyColour::indigo, numberKey, offsets[i]));
    QList<KeyButtonPlace> face = coloured({"P2", "A", "B", "X", "Y"}, KeyColour::green);
    face.append({"P1", KeyColour::blueGrey});
    const KeyRow lower = row({column(face, faceKey), column(wheelWith("P3"), KeyColour::purple, sideKey),
                              column({"Fwd", "Left", "Bwd", "Right"}, KeyColour::orange, sideKey)});
    return singleTab({top, lower}, {"V1", "V2"});
}

}  // namespace

ModelDescription quillet2Description()
{
    return rp2354Description(QStringLiteral("zorv-quillet2"), quillet2KeyLayout);
}
