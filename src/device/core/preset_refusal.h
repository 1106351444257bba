#pragma once

#include "common/func/fileFault.h"
#include "device/core/preset_values.h"
#include "i18n/appLocale.h"

#include <QString>

// Why a preset file is refused, as the check found it, and the message that says so. The device
// name's mismatch keeps the screens' own refusal text; every other cause names itself and the line
// it was found on, so the user can mend the file, and the same words in English go to the log.

enum class PresetFault {
    Unreadable,        // the file itself (missing, not a regular file, too large, not readable): fileFault
    NotUtf8,           // not strict UTF-8
    WrongDevice,       // no line 1, or line 1 is another device's name
    MissingKeyRow,     // the file ends inside the key rows
    BadKeyRow,         // a key row without " :_ "
    UnknownKeyString,  // a key string the active layout cannot turn into codes
    UnexpectedRow,     // a parameter row named for another parameter than its place holds
    ExtraRow,          // a row after the last parameter
    BadValue,          // a parameter value that is no decimal integer
    LineCount,         // a preset image with another number of lines than its format has
    NotNumber,         // a line of a preset image that is no decimal integer
    OutOfRange,        // a parameter line of a preset image with a value its setting does not take
    NoKeyCode,         // a key line of a preset image that holds no key code
    BadFnFlag,         // an Fn flag line of a preset image that is neither 1, 255 nor 0
    UnusedLine,        // a line of a preset image where no setting or key stands, other than 255
    BadModifier,       // a modifier line of a preset image that is neither a key code, 255 nor 0
    UnnamedKeyCode,    // a key code line of a preset image whose code the device's layout names no key for
    UnnamedModifier,   // a modifier line of a preset image whose code the device's layout names no key for
    Empty,             // a file with no line at all
    LayoutUnknown,     // a text file while the device's keyboard layout is not known (line 0)
};

struct PresetRefusal {
    PresetFault fault = PresetFault::Unreadable;
    int line = 0;        // 1-based line of the fault; 0 for the file as a whole
    QString name;        // the key or parameter the line was for
    QString found;       // what stood there (a key string, a value, a line count)
    int expected = 0;    // the line count a preset image has
    PresetParamRow row;  // the values the setting takes (OutOfRange)
    FileFault fileFault = FileFault::None;
    qint64 sizeLimit = 0;  // bytes, for a file too large
};

// A refusal found at a line of the file.
PresetRefusal presetRefusalAt(PresetFault fault, int line, QString name = QString(), QString found = QString());

// How a family words a refusal: the three-digit and RP2354 screens on one line ("Error:..."), the
// four-digit screens with the cause on a line of its own ("Error:\n...").
enum class RefusalForm { OneLine, TwoLines };

// The status text of a refusal in the given language; `layoutName` is the keyboard layout in use
// (named in the text of a key or code the layout lacks).
QString presetRefusalText(const PresetRefusal &refusal, RefusalForm form, const QString &layoutName, AppLocale locale);
// The same in the language in use.
QString presetRefusalText(const PresetRefusal &refusal, RefusalForm form, const QString &layoutName);

// Logs the refusal of the file at `path`, in English, as one line.
void logPresetRefusal(const QString &path, const PresetRefusal &refusal, const QString &layoutName);

// The values a setting takes, as a message names them ("0 to 127", "1 or 255").
QString presetValuesText(const PresetParamRow &row, AppLocale locale);

// Why the shown unit's preset is not saved: the file would hold what the check refuses (a value
// the device reported that its setting does not take). Shown and logged as one.
QString presetSaveRefusalText(const PresetRefusal &refusal, AppLocale locale);
QString presetSaveRefusalText(const PresetRefusal &refusal);
void logPresetSaveRefusal(const QString &path, const PresetRefusal &refusal);
