#pragma once

#include "common/func/toolProcess.h"

// A new parser for dfu-util's output. It keeps one value between segments, the download's total
// size in bytes, which is not known when a run begins; each call of makeDfuProgressParser gives a
// parser of its own. Its percentages are not clamped (terminalProcessWithProgress does that).
ProgressParser makeDfuProgressParser();
