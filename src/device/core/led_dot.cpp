#include "device/core/led_dot.h"

#include <algorithm>
#include <cmath>

int gammaCorrect(int v)
{
    const double b = std::clamp(v, 0, 255) / 255.0;
    const double c = b == 1.0 ? 1.0 : std::pow(b, 0.45454545454545453);
    return int(std::lround(c * 255));
}

namespace {

// Multiplied in unsigned arithmetic: the low 8 bits are what the dot shows, and no value overflows.
int scaledLowByte(int value, int factor) { return int((unsigned(value) * unsigned(factor)) & 0xFFu); }

}  // namespace

QRgb ledDotColor(const ParamMap &params, int factor)
{
    auto component = [&params, factor](const char *name) {
        return gammaCorrect(scaledLowByte(params.value(QString::fromLatin1(name)), factor));
    };
    return qRgb(component("ledR"), component("ledG"), component("ledB"));
}
