#pragma once

#include <QString>

#include <functional>

// The console: where every diagnostic line that is not in the application log goes (and the log's
// messages too). Tests replace the sink to read what the program printed.
void consoleLine(const QString &line);
using ConsoleSink = std::function<void(const QString &)>;
// Returns the previous sink; pass nullptr to restore printing to standard error.
ConsoleSink setConsoleSink(ConsoleSink sink);

// The line as the console prints it: whole, with each control character (a NUL, a line end or an
// escape from a device's answer, say) written as \xHH, so one line stays one line and nothing in it
// cuts it short or drives the terminal.
QString consoleVisibleText(const QString &line);
