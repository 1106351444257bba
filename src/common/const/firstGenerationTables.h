#pragma once

#include "common/const/orderedMap.h"

#include <QStringList>

// Tables of the first-generation models (Corvel, Pellin, Varrin, Hollin, Quillet, Nembra).
//
// xxxParamDefaults() and xxxKeys() are the `params` and `keys` that a device of the model starts
// from when its first screen opens (the catalogue builds its profiles from them too): read-only,
// built on first use. Each device (model, port and USB serial number) keeps its own copy of what its
// screen showed, made from them.
// arrayXxxFunction() lists the model's keys in device order: a key's position is its key number.
// The label lists store the position of the chosen label.

const QStringList &arrayCorvelFunction();
const ParamMap &corvelParamDefaults();
const KeyMap &corvelKeys();
const QStringList &corvelChannel();
const QStringList &corvelMode();
const QStringList &corvelStickEmulate();

const QStringList &arrayPellinFunction();
const ParamMap &pellinParamDefaults();
const KeyMap &pellinKeys();

const QStringList &arrayVarrinFunction();
const ParamMap &varrinParamDefaults();
const KeyMap &varrinKeys();
const QStringList &varrinChannel();
const QStringList &varrinMode();
const QStringList &varrinStickEmulate();
const QStringList &varrinLed();       // colour of a bank's LED: "ledA", "ledB"
const QStringList &varrinLedStatus(); // "led"
// The Varrin firmware from which the keys Up2, Down2 and Fwd2 (and the Game panels) exist.
constexpr int varrinGameKeysVersion = 38;

const QStringList &arrayHollinFunction();
const ParamMap &hollinParamDefaults();
const KeyMap &hollinKeys();
const QStringList &hollinChannel();
const QStringList &hollinMode();
const QStringList &hollinStickEmulate();

const QStringList &arrayQuilletFunction();
const ParamMap &quilletParamDefaults();
const KeyMap &quilletKeys();
const QStringList &quilletChannel();
const QStringList &quilletMode();

const QStringList &arrayNembraFunction();
const ParamMap &nembraParamDefaults();
const KeyMap &nembraKeys();
const QStringList &nembraChannel();
const QStringList &nembraMode();
