#pragma once

#include "common/const/orderedMap.h"

#include <QStringList>

// Tables of the first-generation models (Corvel, Pellin, Varrin, Hollin, Quillet, Nembra).
//
// xxxParams() and xxxKeys() are the `params` and `keys` that a device of the model starts from when
// its first screen opens: one map per model for the whole run of the process, created with its
// defaults on first use and handed out by reference. Each device (model, port and USB serial
// number) then keeps its own copy of what its screen showed. Read entries with value(name,
// fallback); a missing entry is never added by reading.
//
// xxxParamDefaults() are the fixed start values (the catalogue builds its profiles from them).
// arrayXxxFunction() lists the model's keys in device order: a key's position is its key number.
// The label lists store the position of the chosen label.

const QStringList &arrayCorvelFunction();
const ParamMap &corvelParamDefaults();
ParamMap &corvelParams();
KeyMap &corvelKeys();
const QStringList &corvelChannel();
const QStringList &corvelMode();
const QStringList &corvelStickEmulate();

const QStringList &arrayPellinFunction();
const ParamMap &pellinParamDefaults();
ParamMap &pellinParams();
KeyMap &pellinKeys();

const QStringList &arrayVarrinFunction();
const ParamMap &varrinParamDefaults();
ParamMap &varrinParams();
KeyMap &varrinKeys();
const QStringList &varrinChannel();
const QStringList &varrinMode();
const QStringList &varrinStickEmulate();
const QStringList &varrinLed();       // colour of a bank's LED: "ledA", "ledB"
const QStringList &varrinLedStatus(); // "led"
// The Varrin firmware from which the keys Up2, Down2 and Fwd2 (and the Game panels) exist.
constexpr int varrinGameKeysVersion = 38;

const QStringList &arrayHollinFunction();
const ParamMap &hollinParamDefaults();
ParamMap &hollinParams();
KeyMap &hollinKeys();
const QStringList &hollinChannel();
const QStringList &hollinMode();
const QStringList &hollinStickEmulate();

const QStringList &arrayQuilletFunction();
const ParamMap &quilletParamDefaults();
ParamMap &quilletParams();
KeyMap &quilletKeys();
const QStringList &quilletChannel();
const QStringList &quilletMode();

const QStringList &arrayNembraFunction();
const ParamMap &nembraParamDefaults();
ParamMap &nembraParams();
KeyMap &nembraKeys();
const QStringList &nembraChannel();
const QStringList &nembraMode();
