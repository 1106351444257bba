// Key vocabulary of the devices. Every spelling here is significant, odd ones included: preset and
// macro files store these names and devices store these codes. The name lists of a set run parallel
// to its code list; the comment at the end of each line gives the position of its first entry.
// Names in the qwerty layout; the other layouts differ only at the keys of keyLayoutTable.cpp.

#include "common/const/keyCodeTables.h"

// Codes of the extended key set, 131 of them. Position i here pairs with position i of
// arrayKeyQwertyExt(), so a name's position gives its code and a code's position gives its name;
// position 38, for one, holds 32 here and "Space" there.
const QList<int> &arrayKeyCodeExt()
{
    // A function-local static is built once, on the first call, which C++ makes thread-safe, and
    // each call returns a reference to that one list rather than a new one.
    static const QList<int> list{
        0, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, // 0
        108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, // 12
        120, 121, 122, 49, 50, 51, 52, 53, 54, 55, 56, 57, // 24
        48, 177, 32, 179, 129, 133, 128, 132, 130, 134, 218, 216, // 36
        217, 215, 178, 212, 176, 194, 195, 196, 197, 198, 199, 200, // 48
        201, 202, 203, 204, 205, 44, 45, 46, 47, 131, 135, 59, // 60
        58, 193, 91, 93, 60, 62, 43, 92, 209, 210, 213, 211, // 72
        214, 61, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228, // 84
        229, 230, 231, 232, 233, 234, 235, 240, 241, 242, 243, 244, // 96
        245, 246, 247, 248, 249, 250, 251, 34, 39, 96, 126, 95, // 108
        1, 2, 3, 206, 207, 208, 4, 5, 6, 7, 8, // 120
    };
    return list;
}

// Qwerty names of the extended set: 131 entries in rows of ten, parallel to arrayKeyCodeExt().
// Positions 0, 120 to 122 and 126 to 129 hold an empty name, so their codes (0, 1 to 3 and 4 to 7)
// have no name of their own; PrintScr, ScrLock and Pause sit between them at 123 to 125, with
// codes 206 to 208.
const QStringList &arrayKeyQwertyExt()
{
    static const QStringList list{
        "", "a", "b", "c", "d", "e", "f", "g", "h", "i", // 0
        "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", // 10
        "t", "u", "v", "w", "x", "y", "z", "1", "2", "3", // 20
        "4", "5", "6", "7", "8", "9", "0", "ESC", "Space", "Tab", // 30
        "L-Shift", "R-Shift", "L-Ctrl", "R-Ctrl", "L-Alt", "R-Alt", "Up", "Left", "Down", "Right", // 40
        "BS", "DEL", "Enter", "F1", "F2", "F3", "F4", "F5", "F6", "F7", // 50
        "F8", "F9", "F10", "F11", "F12", ",", "-", ".", "/", "L-Command", // 60
        "R-Command", ";", ":", "CapsLock", "[", "]", "<", ">", "+", "\\", // 70
        "INS", "Home", "End", "PageUp", "PageDown", "=", "NumLock", "Num/", "Num*", "Num-", // 80
        "Num+", "NumEnter", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", // 90
        "Num9", "Num0", "Num.", "F13", "F14", "F15", "F16", "F17", "F18", "F19", // 100
        "F20", "F21", "F22", "F23", "F24", "\"", "'", "`", "~", "_", // 110
        "", "", "", "PrintScr", "ScrLock", "Pause", "", "", "", "", // 120
        "\\Ro", // 130
    };
    return list;
}

// Codes of the function set: 175 entries, parallel to arrayKeyFn(). All are 256 or more, above
// every code of the extended set, which reaches at most 251. They rise from each position to the
// next, with gaps such as 282 to 288 and 419 to 480.
const QList<int> &arrayKeyFnCode()
{
    static const QList<int> list{
        256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, // 0
        268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279, // 12
        280, 281, 282, 288, 289, 290, 291, 292, 293, 294, 295, 296, // 24
        297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 307, 308, // 36
        309, 310, 311, 312, 313, 314, 315, 316, 317, 318, 319, 320, // 48
        321, 322, 323, 324, 325, 326, 327, 328, 329, 330, 331, 332, // 60
        333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, // 72
        345, 346, 347, 352, 353, 354, 355, 356, 357, 358, 359, 360, // 84
        361, 362, 363, 364, 365, 366, 367, 370, 371, 372, 373, 374, // 96
        375, 376, 377, 384, 385, 386, 387, 388, 389, 390, 391, 392, // 108
        393, 394, 395, 396, 397, 398, 399, 400, 401, 402, 403, 404, // 120
        405, 406, 407, 408, 409, 410, 411, 412, 413, 414, 415, 416, // 132
        417, 418, 419, 480, 481, 482, 483, 484, 485, 486, 487, 488, // 144
        489, 490, 491, 494, 495, 496, 497, 498, 499, 500, 501, 502, // 156
        503, 505, 506, 507, 508, 509, 510, // 168
    };
    return list;
}

// Names of the function set: 175 entries in rows of six. Macro.n stands at position 26 + n with
// code 287 + n, so Macro.1 is at position 27 with code 288, and Macro.60 is at 86 with code 347.
// Pad1 to Pad16 take codes 256 to 271, and Pad17 to Pad32 take 384 to 399.
const QStringList &arrayKeyFn()
{
    static const QStringList list{
        "Pad1", "Pad2", "Pad3", "Pad4", "Pad5", "Pad6", // 0
        "Pad7", "Pad8", "Pad9", "Pad10", "Pad11", "Pad12", // 6
        "Pad13", "Pad14", "Pad15", "Pad16", "PadUp2", "PadLeft2", // 12
        "PadDown2", "PadRight2", "PadUp", "PadLeft", "PadDown", "PadRight", // 18
        "PadSTK-L", "PadSTK-R", "PadSTK-L-and-V", "Macro.1", "Macro.2", "Macro.3", // 24
        "Macro.4", "Macro.5", "Macro.6", "Macro.7", "Macro.8", "Macro.9", // 30
        "Macro.10", "Macro.11", "Macro.12", "Macro.13", "Macro.14", "Macro.15", // 36
        "Macro.16", "Macro.17", "Macro.18", "Macro.19", "Macro.20", "Macro.21", // 42
        "Macro.22", "Macro.23", "Macro.24", "Macro.25", "Macro.26", "Macro.27", // 48
        "Macro.28", "Macro.29", "Macro.30", "Macro.31", "Macro.32", "Macro.33", // 54
        "Macro.34", "Macro.35", "Macro.36", "Macro.37", "Macro.38", "Macro.39", // 60
        "Macro.40", "Macro.41", "Macro.42", "Macro.43", "Macro.44", "Macro.45", // 66
        "Macro.46", "Macro.47", "Macro.48", "Macro.49", "Macro.50", "Macro.51", // 72
        "Macro.52", "Macro.53", "Macro.54", "Macro.55", "Macro.56", "Macro.57", // 78
        "Macro.58", "Macro.59", "Macro.60", "L-Click", "M-Click", "R-Click", // 84
        "WheelFwd", "WheelBwd", "SideFwd", "SideBwd", "TiltLeft", "TiltRight", // 90
        "Mouse_Up", "Mouse_Right", "Mouse_Down", "Mouse_Left", "VolUp", "VolDown", // 96
        "VolMute", "Wheel2", "Wheel3", "MouseMode", "ScrollMode", "KeyMode", // 102
        "MouseMode-Alt", "ScrollMode-Alt", "KeyMode-Alt", "Pad17", "Pad18", "Pad19", // 108
        "Pad20", "Pad21", "Pad22", "Pad23", "Pad24", "Pad25", // 114
        "Pad26", "Pad27", "Pad28", "Pad29", "Pad30", "Pad31", // 120
        "Pad32", "MediaPlayPause", "MediaStop", "MediaNext", "MediaPrevious", "MadiaFastForward", // 126
        "MediaRewind", "MediaRecord", "MediaEject", "MediaRandomPlay", "MediaRepeat", "Hub1", // 132
        "Hub2", "Hub3", "Hub4", "Hub5", "Hub6", "Hub7", // 138
        "Hub8", "Hub9", "Hub10", "Ch-", "Ch+", "Ch1", // 144
        "Ch2", "Ch3", "Ch4", "Ch5", "Ch6", "Ch7", // 150
        "Ch8", "Ch9", "Ch10", "Ch1-Alt", "Ch2-Alt", "Ch3-Alt", // 156
        "Ch4-Alt", "Ch5-Alt", "Ch6-Alt", "Ch7-Alt", "Ch8-Alt", "Ch9-Alt", // 162
        "Ch10-Alt", "Mode-iOS", "Mode-Game", "Mode-Work", "Mode-Mouse", "Mode-Pad", // 168
        "Sleep", // 174
    };
    return list;
}
