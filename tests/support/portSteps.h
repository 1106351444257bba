#pragma once

#include <QStringList>

// Waits until the steps running on these ports have ended: a write a page or a watcher started
// without waiting (and its pauses, and a follow-up such as "complete;") runs on after the test's
// last look. Letting it end keeps it off the next test's device of the same port name, off a test
// helper that is about to go, and out of the frames still waiting when the program exits.
void letStepsOnPortsEnd(const QStringList &portNames);
