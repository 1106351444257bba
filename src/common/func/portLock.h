#pragma once

#include <QString>

// Takes an opened port for this program alone. The terminal's exclusive flag (TIOCEXCL) makes later
// opens fail, but not those of a process running as root; an advisory lock (flock) on the handle
// is refused to every other holder that asks for it, root included, as other serial programs do.
// False, with the reason in *error, when another holder has the port; the caller then closes it.
bool lockPortExclusively(int fd, QString *error);
