#pragma once

#include "device/settings/core/settings_state.h"
#include "i18n/localeSettings.h"

#include <QStringList>

#include <gtest/gtest.h>

// A fixture's first load is the ground of everything its test checks afterwards: when it failed, or
// never ran, the test fails here, at its cause, and not later at whatever the missing values break.
// The load ran and succeeded when the shown unit's values came from the device and no read error
// was said. A test that makes the first load fail on purpose opens without this check.
inline void expectTheFirstLoadRead(const SettingsState &state, const QStringList &statuses)
{
    if (statuses.contains(texts().main2.readError) || !state.channelRead)
        ADD_FAILURE() << "the first load " << (state.channelRead ? "said a read error" : "did not read the unit")
                      << "; messages: " << statuses.join(QStringLiteral(" | ")).toStdString();
}
