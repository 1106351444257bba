/*
 * Hands out the fixed label lists that drop-downs and selections share. Each one is a
 * function-local static that is built on its first call and then returned unchanged, so every
 * caller holds the same list for the life of the program. A drop-down stores the index of its
 * label, so reordering or inserting entries would change the meaning of values that are already
 * stored, while appending leaves them intact.
 */
#include "common/const/choiceLists.h"

// Several labels are also stored in macro files and must keep their spelling ("Avobe" included).

const QStringList &arraySensitivity()
{
    // Index 4, "Normal", is the start value of "senseFwd" in the first-generation tables.
    static const QStringList list{"High4", "High3", "High2", "High1", "Normal",
                                  "Low1",  "Low2",  "Low3",  "Low4"};
    return list;
}

const QStringList &arrayFwd2Sensitivity()
{
    static const QStringList list{"OFF", "Ex-Low", "Low", "Mid-Low", "Middle", "Mid-High", "High",
                                  "Ex-High"};
    return list;
}

const QStringList &arrayWheelSpeed()
{
    // Built by a loop rather than a literal: speeds 1 to 24 give "1" .. "24", so a stored value of
    // 4 shows as "5".
    static const QStringList list = [] {
        QStringList labels;
        for (int speed = 1; speed <= 24; ++speed)
            labels.append(QString::number(speed));
        return labels;
    }();
    return list;
}

const QStringList &deviceForbidden()
{
    static const QStringList list{"Bluetooth", "Port", "ポート"};
    return list;
}

const QStringList &arrayDisplayMode()
{
    static const QStringList list{"Light", "Dark"};
    return list;
}

const QStringList &arrayLanguage()
{
    static const QStringList list{"English", "日本語"};
    return list;
}

const QStringList &iterationMode()
{
    static const QStringList list{"Momentary", "Alternate"};
    return list;
}

const QStringList &iterationModeWork()
{
    static const QStringList list{"Momentary", "Alternate", "DualTrigger", "TapHold", "DoubleTap"};
    return list;
}

const QStringList &dualTriggerItem()
{
    static const QStringList list{"Press Write", "Release Write"};
    return list;
}

const QStringList &tapHoldItem()
{
    static const QStringList list{"Hold Write", "Tap Write"};
    return list;
}

const QStringList &doubleTapItem()
{
    static const QStringList list{"SingleTap Write", "DoubleTap Write"};
    return list;
}

const QStringList &positionAdding()
{
    static const QStringList list{"Below", "Avobe"};
    return list;
}
