/*
 * Fixed at build time: the page exists only on Windows.
 */
#include "platform/core/systemSettings.h"

#include <QtGlobal>

bool systemMouseSettingsAvailable()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}
