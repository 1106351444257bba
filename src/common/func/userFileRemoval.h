#pragma once

#include "common/func/fileFault.h"

#include <QString>

// Deletes a file the user keeps (a preset, a macro): a regular file, or a symbolic link itself,
// never what it points to. None when deleted, otherwise the cause (NotFound when nothing stands
// there); a failure is logged with its reason.
[[nodiscard]] FileFault removeUserFile(const QString &path);
