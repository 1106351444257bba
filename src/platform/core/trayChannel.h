#pragma once

#include <QCoroTask>

// The tray's four calls on the window host's channel "veltrana/tray_mode". Each waits for the host's
// answer; a failure is written on the console under the routine's name and nothing else happens.
QCoro::Task<> setNativeTrayMode(bool on);
QCoro::Task<> nativeShowWindow();
QCoro::Task<> nativeHideWindow();
QCoro::Task<> nativeCloseWindow();
