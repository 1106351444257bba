#pragma once

#include "common/func/fileFault.h"

#include <QByteArray>
#include <QString>

// A file the user keeps (a preset, a macro) written whole through the program's one safe write
// (safeFileWrite.h): its content replaces the old one as a whole or not at all, anything but a regular
// file at the target (a symbolic link, a folder, a FIFO) is refused, and a full disk fails. A failure
// is logged with its reason.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);
// The same, with the cause of a failure for the user's message; None when the file was written.
[[nodiscard]] FileFault writeUserFile(const QString &path, const QByteArray &bytes);
