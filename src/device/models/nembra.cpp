// The Nembra: a trackball pad for the right or the left hand.

#include "common/const/firstGenerationTables.h"
#include "device/models/four_digit_family.h"
#include "device/models/models.h"

namespace {

KeyLayout nembraKeyLayout(const QString &direction)
{
    using namespace KeyLayoutParts;
    using namespace FirstGenerationKeyParts;
    // Any direction other than "rh" mirrors the layout.
    const bool mirror = direction != QLatin1String("rh");
    // The first row is one indigo line of keys 1 to 4, reversed as a whole when mirrored.
    QList<KeyRow> rows{row({line(mirroredIf(mirror, numberNames(1, 4)), KeyColour::indigo, keyFor(mirror))})};
    // Only the list of four columns goes through mirroredIf. Each column's own key list is not
    // passed to it by this call.
    rows.append(row(mirroredIf(mirror, QList<KeyPart>{
                                           column({"Up1", "Down1", "Up2", "Down2", "P2"}, KeyColour::purple, key),
                                           column({"P3"}, KeyColour::blueGrey, key),
                                           column({"P1", "A", "B", "X", "Y"}, KeyColour::green, key),
                                           column(directionKeys, KeyColour::orange, modeKey),
                                       })));
    return singleTab(rows, {"V1"});
}

}  // namespace

ModelDescription nembraDescription()
{
    ModelDescription d =
        trackballDescription(QStringLiteral("zorv-nembra"), nembraParamDefaults(), nembraKeys(), QSize(270, 270));
    d.keyLayout = nembraKeyLayout;
    // On top of the trackball defaults, this model sends one "complete;" after All Key Clear.
    d.complete.afterAllKeyClear = true;
    return d;
}
