#pragma once

#include "i18n/localeSettings.h"

#include <QStringList>

#include <gtest/gtest.h>

// A fixture's first load is the ground of everything its test checks afterwards: when it failed,
// the test fails here, at its cause, and not later at whatever the missing values break. A test
// that makes the first load fail on purpose opens without this check.
inline void expectTheFirstLoadRead(const QStringList &statuses)
{
    if (statuses.contains(texts().main2.readError))
        ADD_FAILURE() << "the first load failed: " << statuses.join(QStringLiteral(" | ")).toStdString();
}
