#pragma once

#include <QString>
#include <QStringList>

// The lines of a text file written on any system: a line ends at "\n", "\r\n" or a lone "\r". The
// line end after the last line adds no line, so "a\n" and "a" are one line and "" is none.
QStringList textLines(const QString &text);
