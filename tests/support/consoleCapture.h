#pragma once

#include "common/func/console.h"

#include <QStringList>

// Collects what the program writes on the console while it lives, and restores the sink after.
class ConsoleCapture {
public:
    ConsoleCapture() : _previous(setConsoleSink([this](const QString &line) { lines.append(line); })) {}
    ~ConsoleCapture() { setConsoleSink(_previous); }
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    QStringList lines;

private:
    ConsoleSink _previous;
};
