#pragma once

#include <QString>

// Whether the two paths name one file or folder (through links, case-folding file systems and the
// like); false when either does not exist.
bool sameFile(const QString &a, const QString &b);
