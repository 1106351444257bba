#pragma once

#include <QString>

#include <optional>

// The rules for the names of the files the user keeps (presets, macros).

// Whether a name names a file in the folder itself: not empty, not "." or "..", no path separator
// and no control character. Names already in the folder pass this one; a name typed for a new file
// also has to pass isPortableFileName.
bool isPlainFileName(const QString &name);

// Whether a name the user typed for a new file is a plain name that every system keeps as it is, so
// the file can be taken to Windows and back: besides a plain name, no device name Windows reserves
// (CON, PRN, AUX, NUL, COM1-9, LPT1-9, in any case and with any extension), none of <>:"|?* and no
// trailing dot or space. The one check of every name typed for a file.
bool isPortableFileName(const QString &name);

// What a typed name breaks of that rule, so the message can say it; nothing for a portable name.
enum class FileNameFault {
    Empty,
    DotName,        // "." or ".."
    Separator,      // "/" or "\"
    Control,        // a control character
    ReservedChar,   // one of <>:"|?*
    TrailingDot,    // a dot or a space at the end
    ReservedName,   // CON, PRN, AUX, NUL, COM1-9, LPT1-9
};
std::optional<FileNameFault> portableFileNameFault(const QString &name);
// The status text that says what the rule refuses in a typed name (in the language in use); ""
// for a portable name.
QString fileNameRefusalText(const QString &name);
