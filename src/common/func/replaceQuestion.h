#pragma once

#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

// Save as under a name that a file of the folder already has asks before that file is replaced.

// A yes/no question to the user: nothing when closed without an answer (taken as no).
using ReplaceQuestion = std::function<QCoro::Task<std::optional<bool>>(QString message)>;

// True when no file stands at `path`, or when the user answered yes to replacing the one there
// (named `name` in the question). Anything but yes keeps the file.
QCoro::Task<bool> mayReplace(QString path, QString name, ReplaceQuestion ask);
