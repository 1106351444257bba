#pragma once

#include "common/const/orderedMap.h"

#include <QRgb>

// The brightness correction of an LED colour dot: v / 255 raised to 1 / 2.2, back on 0..255,
// rounded half away from zero. Values outside 0..255 are taken at the nearest end.
int gammaCorrect(int v);

// The opaque colour of the LED dot of a screen's "ledR", "ledG" and "ledB": each component is the
// correction of factor times the parameter (the description's ledDotFactor()), taken
// modulo 256 (its low 8 bits, so a negative or oversized value from a device still gives a colour).
QRgb ledDotColor(const ParamMap &params, int factor);
