#pragma once

// How long a status line message stays, from its own start, unless the message asks for another
// time: the one figure every page and screen reads.
inline constexpr int statusMessageSeconds = 5;
