#pragma once

#include "common/func/fileFault.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The folder of a device's preset files: "user/preset/" + device name under the working folder.

// Nothing when the device name is not a plain name of lower-case letters, digits and "-" (it
// becomes part of a path).
QString presetFolderPath(const QString &workingFolder, const QString &deviceName);
// The same for any of the device's folders under "user" ("preset", "macro").
QString userDeviceFolderPath(const QString &workingFolder, const QString &kind, const QString &deviceName);

// Creates the folder when missing and lists its regular files by name (no sub-folders, no
// symbolic links). An empty list when the folder cannot be made or read.
QStringList listPresetFiles(const QString &folder);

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

// Replaces the file's content as a whole, or leaves the old content (the program's one safe write:
// a symbolic link or a folder at the target is refused, and a full disk fails). A failure is logged
// with its reason.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);
// The same, with the cause of a failure for the user's message; None when the file was written.
[[nodiscard]] FileFault writeUserFile(const QString &path, const QByteArray &bytes);

// Deletes a regular file (or a symbolic link itself, never what it points to); false when nothing
// was deleted.
bool removePresetFile(const QString &path);
// The same, with the cause of a failure (NotFound when nothing stands there); None when deleted.
// A failure is logged with its reason.
[[nodiscard]] FileFault removeUserFile(const QString &path);
