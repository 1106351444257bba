#pragma once

#include "support/deviceEmulator.h"

#include <QByteArray>
#include <QList>

#include <array>
#include <deque>
#include <memory>
#include <optional>

// The firmware's stick, calibration and timing-setting commands on an emulated device:
// "xSTK;" and "ySTK;" answer from a queue per axis, the calibration commands keep the four range
// values, and "valCheckN;" answers register N of the device's register store (silence when the
// store has none). Register writes, "eepSave;", "sreset;" and "complete;" are only recorded, as
// every command is.
class StickFirmware {
public:
    // Queue entries that are no number: the query gets no answer, or an answer that is no number.
    static constexpr int silent = -1'000'001;
    static constexpr int garbage = -1'000'002;

    // Answers on the device from now on; a firmware that is gone leaves the device to the others.
    explicit StickFirmware(DeviceEmulator &device);
    ~StickFirmware();
    StickFirmware(const StickFirmware &) = delete;
    StickFirmware &operator=(const StickFirmware &) = delete;

    std::deque<int> x;  // answers to "xSTK;", one per query
    std::deque<int> y;
    // The answers once a queue has run out: silence, or a stick held still (512 is the centre).
    int xWhenEmpty = silent;
    int yWhenEmpty = silent;
    // Appends the same reading count times.
    static void fill(std::deque<int> &axis, int count, int reading);

    // "calibStop;" answers the values measured during the rotation, which "calibRead;" then gives
    // until "calibClear;" sets them back to 255.
    std::array<int, 4> measuredRange{200, 50, 210, 40};
    std::array<int, 4> storedRange{255, 255, 255, 255};
    // A reply in place of the firmware's own, for one command ("" is silence).
    std::optional<QByteArray> calibStartReply;
    std::optional<QByteArray> calibStopReply;
    std::optional<QByteArray> calibReadReply;
    std::optional<QByteArray> calibClearReply;
    bool calibrating() const { return _calibrating; }

private:
    std::optional<Reply> handle(const QByteArray &command);
    static Reply reading(std::deque<int> &axis, int whenEmpty);

    DeviceEmulator &_device;
    bool _calibrating = false;
    std::shared_ptr<StickFirmware *> _self;  // the device's handler reaches this firmware through it
};
