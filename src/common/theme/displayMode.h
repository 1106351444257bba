#pragma once

// The display mode: one process-wide integer, 0 (light) until the stored setting is read; any other
// value is dark. Nothing announces a change: every element reads it each time it draws itself, so a
// screen shows a new mode the next time it is redrawn.
int displayMode();
void setDisplayMode(int mode);
inline bool isDarkMode() { return displayMode() != 0; }
