#pragma once

#include <QStringList>

// Fixed label lists of the drop-downs and selections that several screens share. Where a list feeds
// a drop-down, the value stored or sent for a choice is the label's position in the list.

const QStringList &arraySensitivity();     // "senseFwd" ... "senseRight": 0 "High4" .. 4 "Normal" .. 8 "Low4"
const QStringList &arrayFwd2Sensitivity(); // "senseFwd2": 0 "OFF" .. 7 "Ex-High"
const QStringList &arrayWheelSpeed();      // "wheelVel": "1" .. "24", the value is the number less one
const QStringList &deviceForbidden();      // description words that keep a port out of the deep-seek probe
const QStringList &arrayDisplayMode();
const QStringList &arrayLanguage();
const QStringList &iterationMode();     // macro modes of "avrdude" models
const QStringList &iterationModeWork(); // macro modes of every other model
const QStringList &dualTriggerItem();
const QStringList &tapHoldItem();
const QStringList &doubleTapItem();
const QStringList &positionAdding();
