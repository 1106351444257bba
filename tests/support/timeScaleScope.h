#pragma once

#include "common/func/timeSource.h"

// Runs the time source at another scale for as long as it lives. A test that looks at a message
// while it shows takes it at full time (1.0), so that a slow machine cannot clear it first; what
// runs meanwhile on the link runs at full time as well.
class TimeScaleScope {
public:
    explicit TimeScaleScope(double scale) : _before(timeScale()) { setTimeScale(scale); }
    ~TimeScaleScope() { setTimeScale(_before); }
    TimeScaleScope(const TimeScaleScope &) = delete;
    TimeScaleScope &operator=(const TimeScaleScope &) = delete;

private:
    double _before;
};
