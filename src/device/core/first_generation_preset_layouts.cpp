// The preset rows of the six first-generation models. Only data: the reader and the writer are the
// same for all of them.

#include "device/core/first_generation_preset_file.h"

#include "common/const/choiceLists.h"
#include "common/const/firstGenerationTables.h"

#include <array>

// The helpers stand in a namespace of their own: the library compiles several sources to a unit.
namespace firstGenerationPresetRows {
namespace {

// A value that is a position in a label list.
PresetParamRow listRow(const char *name, const QStringList &labels)
{
    return {QString::fromLatin1(name), 0, int(labels.size()) - 1};
}

PresetParamRow rangeRow(const char *name, int max) { return {QString::fromLatin1(name), 0, max}; }

// A value the device keeps in one register byte and the load does not write.
PresetParamRow byteRow(const char *name) { return rangeRow(name, 255); }

QList<PresetParamRow> bytes(std::initializer_list<const char *> names)
{
    QList<PresetParamRow> rows;
    for (const char *name : names)
        rows.append(byteRow(name));
    return rows;
}

QList<PresetParamRow> senses(std::initializer_list<const char *> names)
{
    QList<PresetParamRow> rows;
    for (const char *name : names)
        rows.append(listRow(name, arraySensitivity()));
    return rows;
}

QList<PresetParamRow> leds(int max) { return {rangeRow("ledR", max), rangeRow("ledG", max), rangeRow("ledB", max)}; }

constexpr int threeDigitMouseVelMax = 100;  // the mouse speed slider's range
// Rotation holds what the device reported (1 on, 255 off), or 0 while it was never read.
constexpr int rotationMax = 255;
constexpr int hollinLedMax = 127;
constexpr int quilletLedMax = 31;
constexpr int varrinFullKeysVersion = 38;  // Up2, Down2 and Fwd2 came with this firmware
constexpr int varrinShortKeyRows = 41;

QList<PresetParamRow> corvelRows()
{
    return QList<PresetParamRow>{listRow("mode", corvelMode())}
           + senses({"senseFwd", "senseLeft", "senseBwd", "senseRight"})
           + QList<PresetParamRow>{listRow("stickMode", corvelStickEmulate()),
                                   listRow("wheelVel", arrayWheelSpeed()), rangeRow("rotation", rotationMax),
                                   rangeRow("mouseVel", threeDigitMouseVelMax)};
}

QList<PresetParamRow> quilletRows(const QStringList &modes)
{
    return QList<PresetParamRow>{listRow("mode", modes), byteRow("led")} + leds(quilletLedMax)
           + bytes({"mouseVel", "wheelVel", "jiggler", "mouseKeyVel", "mouseKeyAcc", "mouseKeyVelMax",
                    "ballVel", "tiltVel", "ballScrVelX", "ballScrVelY", "ballScrLock", "invertX", "invertY",
                    "swapXY", "ballScrLockDuration", "ballKeyThreshold", "ballKeyContinueFwd",
                    "ballKeyContinueBwd", "ballKeyContinueLeft", "ballKeyContinueRight", "elevationAngle",
                    "invertScrX", "invertScrY"});
}

FirstGenerationPresetLayout layout(const char *device, PresetFamily family, const QStringList &keyNames,
                                   QList<PresetParamRow> rows, QStringList loadWrites)
{
    FirstGenerationPresetLayout l;
    l.deviceName = QString::fromLatin1(device);
    l.family = family;
    l.keyNames = keyNames;
    l.shortKeyRows = int(keyNames.size());
    l.paramRows = std::move(rows);
    l.loadWrites = std::move(loadWrites);
    return l;
}

std::array<FirstGenerationPresetLayout, 6> buildLayouts()
{
    using F = PresetFamily;
    FirstGenerationPresetLayout varrin =
        layout("zorv-varrin", F::ThreeDigit, arrayVarrinFunction(),
               corvelRows() + QList<PresetParamRow>{listRow("senseFwd2", arrayFwd2Sensitivity())},
               {"senseFwd", "senseLeft", "senseBwd", "senseRight", "senseFwd2", "mouseVel", "stickMode",
                "rotation", "wheelVel", "mode"});
    varrin.shortKeyRows = varrinShortKeyRows;
    varrin.fullKeyRowsFromVersion = varrinFullKeysVersion;
    return {
        layout("zorv-corvel", F::ThreeDigit, arrayCorvelFunction(), corvelRows(),
               {"senseFwd", "senseLeft", "senseBwd", "senseRight", "mouseVel", "stickMode", "rotation",
                "wheelVel", "mode"}),
        varrin,
        // The Pellin's scroll speed is saved, but a load leaves the device's own.
        layout("zorv-pellin", F::ThreeDigit, arrayPellinFunction(), {listRow("wheelVel", arrayWheelSpeed())}, {}),
        // The Hollin saves senseBwd before senseLeft; rows go by name, never by register order.
        layout("zorv-hollin", F::FourDigit, arrayHollinFunction(),
               QList<PresetParamRow>{listRow("mode", hollinMode()), byteRow("led")} + leds(hollinLedMax)
                   + senses({"senseFwd", "senseBwd", "senseLeft", "senseRight"})
                   + QList<PresetParamRow>{listRow("stickMode", hollinStickEmulate())}
                   + bytes({"tiltVel", "mouseVel", "wheelVel"})
                   + QList<PresetParamRow>{listRow("senseFwd2", arrayFwd2Sensitivity())}
                   + bytes({"mouseKeyVel", "mouseKeyAcc", "mouseKeyVelMax", "mouseSenseX", "mouseSenseY"}),
               {"senseFwd", "senseLeft", "senseBwd", "senseRight", "senseFwd2", "stickMode", "mode", "ledR",
                "ledG", "ledB"}),
        layout("zorv-quillet", F::FourDigit, arrayQuilletFunction(), quilletRows(quilletMode()),
               {"ledR", "ledG", "ledB"}),
        layout("zorv-nembra", F::FourDigit, arrayNembraFunction(), quilletRows(nembraMode()),
               {"ledR", "ledG", "ledB"}),
    };
}

}  // namespace
}  // namespace firstGenerationPresetRows

const FirstGenerationPresetLayout *presetLayoutFor(const QString &deviceName)
{
    static const std::array<FirstGenerationPresetLayout, 6> layouts = firstGenerationPresetRows::buildLayouts();
    for (const FirstGenerationPresetLayout &l : layouts) {
        if (l.deviceName == deviceName)
            return &l;
    }
    return nullptr;
}
