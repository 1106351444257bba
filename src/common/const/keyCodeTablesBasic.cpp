// Key vocabulary of the devices. Every spelling here is significant, odd ones included: preset and
// macro files store these names and devices store these codes. The name lists of a set run parallel
// to its code list; the comment at the end of each line gives the position of its first entry.
// Names in the qwerty layout; the other layouts differ only at the keys of keyLayoutTable.cpp.

#include "common/const/keyCodeTables.h"

const QList<int> &arrayKeyCode()
{
    static const QList<int> list{
        0, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, // 0
        108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, // 12
        120, 121, 122, 49, 50, 51, 52, 53, 54, 55, 56, 57, // 24
        48, 177, 32, 179, 129, 133, 128, 132, 130, 134, 218, 216, // 36
        217, 215, 178, 212, 176, 194, 195, 196, 197, 198, 199, 200, // 48
        201, 202, 203, 204, 205, 44, 45, 46, 47, 230, 131, 135, // 60
        59, 58, 231, 232, 233, 234, 235, 193, 91, 93, 60, 62, // 72
        43, 92, 209, 210, 213, 211, 214, 61, 15, 16, 17, 18, // 84
        19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, // 96
        31, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, // 108
        12, 13, 14, 238, 240, 241, 242, 243, 244, 245, 246, 247, // 120
        248, 249, 250, 251, 236, 34, 39, 96, 126, 95, 219, 220, // 132
        221, 222, 223, 224, 225, 226, 227, 228, 252, 253, 229, 150, // 144
        151, 152, 206, 207, 208, 187, 188, 189, 190, 180, 181, 182, // 156
        183, 184, 185, 186, 191, 192, 239, 153, 166, 167, 168, 169, // 168
        154, 155, 156, 171, 172, 173, 174, 157, 160, 161, 162, 163, // 180
        164, // 192
    };
    return list;
}

const QStringList &arrayKeyQwerty()
{
    static const QStringList list{
        "", "a", "b", "c", "d", "e", "f", "g", "h", "i", // 0
        "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", // 10
        "t", "u", "v", "w", "x", "y", "z", "1", "2", "3", // 20
        "4", "5", "6", "7", "8", "9", "0", "ESC", "Space", "Tab", // 30
        "L-Shift", "R-Shift", "L-Ctrl", "R-Ctrl", "L-Alt", "R-Alt", "Up", "Left", "Down", "Right", // 40
        "BS", "DEL", "Enter", "F1", "F2", "F3", "F4", "F5", "F6", "F7", // 50
        "F8", "F9", "F10", "F11", "F12", ",", "-", ".", "/", "Channel", // 60
        "L-Command", "R-Command", ";", ":", "L-Click", "M-Click", "R-Click", "WheelFwd", "WheelBwd", "CapsLock", // 70
        "[", "]", "<", ">", "+", "\\", "INS", "Home", "End", "PageUp", // 80
        "PageDown", "=", "NumLock", "Num/", "Num*", "Num-", "Num+", "NumEnter", "Num1", "Num2", // 90
        "Num3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9", "Num0", "Num.", "Pad1", // 100
        "Pad2", "Pad3", "Pad4", "Pad5", "Pad6", "Pad7", "Pad8", "Pad9", "Pad10", "Pad11", // 110
        "Pad12", "Pad13", "Pad14", "Pad15", "F13", "F14", "F15", "F16", "F17", "F18", // 120
        "F19", "F20", "F21", "F22", "F23", "F24", "Channel-Alt", "\"", "'", "`", // 130
        "~", "_", "Macro.1", "Macro.2", "Macro.3", "Macro.4", "Macro.5", "Macro.6", "Macro.7", "Macro.8", // 140
        "Macro.9", "Macro.10", "Macro.11", "Macro.12", "Sleep", "", "", "", "PrintScr", "ScrLock", // 150
        "Pause", "SideFwd", "SideBwd", "TiltLeft", "TiltRight", "Mode-Game", "Mode-Work", "Mode-Mouse", "Mode-Pad", "PadSTK-L", // 160
        "PadSTK-R", "PadSTK-L-and-V", "VolUp", "VolDown", "VolMute", "", "PadUp", "PadLeft", "PadDown", "PadRight", // 170
        "", "", "", "Wheel2", "Wheel3", "BallScroll", "BallScroll-Alt", "\\Ro", "Hub1", "Hub2", // 180
        "Hub3", "Hub4", "Hub5", // 190
    };
    return list;
}
