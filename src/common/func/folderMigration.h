#pragma once

#include <QCoroTask>
#include <QString>

// Earlier versions kept their data folders "macro", "firmware" and "preset" directly in the working
// folder; this one keeps them under "user". Moves whatever it finds, once per start. Nobody waits for
// it: it gives the event loop a turn before it begins and after every file, so the window comes up
// first. Problems are reported on the console only.
QCoro::Task<> moveOldFolders();

// The same in a given folder.
QCoro::Task<> moveOldFoldersIn(QString workingFolder);
