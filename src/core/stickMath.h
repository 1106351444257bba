#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The arithmetic of the stick adjustment: register forms by model, which readings a measurement
// keeps, the neutral and angle values, and the range calibration's values.

// Where a model keeps its stick settings and how wide their values are written.
struct StickFormat {
    bool isLong = true;
    QString xRegister;
    QString yRegister;
    QString angleRegister;
    int width = 4;  // digits of a value, zero-padded on the left

    QString formatValue(int value) const;
    QString defaultValue() const { return formatValue(255); }
    // The register immediately followed by the padded value and ";".
    QString write(const QString &reg, int value) const;
};

// "short" (three-digit registers) or, for "long" and any other text, four-digit registers.
StickFormat stickFormatOf(const std::optional<QString> &stkFormat);

// The readings of one axis over the passes of a measurement. A reading is kept when it is an answer,
// passes the extra test of the measurement, and comes in the first pass or lies less than maxStep
// from the last kept one (which starts at 0).
class AxisReadings {
public:
    AxisReadings(int maxStep, int above = -1) : _maxStep(maxStep), _above(above) {}

    void add(int reading, bool firstPass);
    int count() const { return _count; }
    double mean() const { return _count > 0 ? double(_sum) / _count : 0.0; }

private:
    int _maxStep;
    int _above;  // a reading must be above this (-1: any)
    int _last = 0;
    long long _sum = 0;
    int _count = 0;
};

constexpr int stickPasses = 10;
constexpr int stickMinimumReadings = 7;

// Both axes of one measurement; enough when each kept its minimum of readings.
struct StickAxes {
    AxisReadings x;
    AxisReadings y;
    bool enough() const { return x.count() >= stickMinimumReadings && y.count() >= stickMinimumReadings; }
};

// The two axes of the neutral measurement and of the angle measurement.
AxisReadings neutralAxis();
AxisReadings angleAxisX();
AxisReadings angleAxisY();

// (512 - mean + 240) / 2 rounded up; nothing when it lies outside 0 to 240 (the stick was not at
// rest, or is broken).
std::optional<int> neutralValue(double mean);

// The forward direction of the stick from the mean readings, 0 to 179; reversed is the model's
// "hole" setting.
int stickAngle(double meanX, double meanY, bool reversed);

// The four range values of "calibStop;" and "calibRead;": nothing unless the reply holds at least
// four comma-separated integers.
std::optional<std::array<int, 4>> parseCalibValues(const QString &reply);
// No value is 255 (the device's mark of an unmeasured direction).
bool isCalibratedValues(const std::array<int, 4> &values);

enum class RangeResult { Saved, Insufficient, Refused };
// What a "calibStop;" reply means: saved when calibrated and every direction moved at least 100.
RangeResult rangeResult(const QString &reply);
