/*
 * Checks the Windows foreground poller command: PowerShell with -Command and a script that first
 * assigns the parent's process id and then carries one fixed body. It also checks the exact
 * arguments of the running-apps listing command.
 */
#include "platform/core/foregroundPoller.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowsForegroundPoller, IsPowerShellWithTheParentsIdInFrontOfAFixedScript)
{
    const ExternalCommand poller = windowsForegroundPollerCommand(4321);
    EXPECT_EQ(poller.program, QStringLiteral("powershell"));
    ASSERT_EQ(poller.arguments.size(), 2);
    EXPECT_EQ(poller.arguments[0], QStringLiteral("-Command"));
    const QString script = poller.arguments[1];
    EXPECT_TRUE(script.startsWith(QStringLiteral("$parentPid = 4321\n")));
    // "$parentPid = " is 13 characters, so the newline after 4321 sits at index 17 and the newline
    // after 7 at index 14; comparing from those indexes compares everything after the number.
    EXPECT_EQ(script.mid(17), windowsForegroundPollerCommand(7).arguments[1].mid(14)) << "only the number differs";
    for (const char *part : {"Parent process not found, exiting", "Parent process terminated, exiting",
                             "GetForegroundWindow", "GetWindowThreadProcessId", "MainWindowHandle -ne 0",
                             "Start-Sleep -Milliseconds 500"})
        EXPECT_TRUE(script.contains(QLatin1String(part))) << part;

    const ExternalCommand listing = windowsRunningAppsCommand();
    EXPECT_EQ(listing.arguments,
              (QStringList{QStringLiteral("-Command"),
                           QStringLiteral("Get-Process | Where-Object {$_.MainWindowHandle -ne 0} | Select-Object -ExpandProperty ProcessName")}));
}

}  // namespace
