#pragma once

#include <QCoroTask>


// Every pause, time-out and poll interval of the program is taken from here, so tests can run the
// real protocol at a fraction of its speed. Production runs at scale 1.
void setTimeScale(double scale);
double timeScale();

// A nominal duration in milliseconds, scaled. A positive duration never scales to zero.
int scaledMs(int ms);

// A window in which the link listens for what the device sends: scaled as every duration, but a
// shortened clock never makes it shorter than readWindowFloorMs (or than the nominal window, if
// that is shorter). Below that, a process that waits its turn for a core misses bytes the device
// sent in time. At full time every window is its nominal length, as the protocol sets it.
constexpr int readWindowFloorMs = 200;
int readWindowMs(int ms);
// A test whose device answers at once, and that is about what is read rather than when, may lower
// the floor with the clock (readWindowFloorMs restores it). At full time no floor applies.
void setReadWindowFloor(int ms);

// Pause the calling asynchronous step for the (scaled) duration. Uses a precise timer: the link's
// pace is set by its pauses, so a coarse timer would slow every command.
QCoro::Task<> linkDelay(int ms);

// Milliseconds on a monotonic clock; for deadlines and throttles.
qint64 monotonicMs();
