#pragma once

#include "support/consoleCapture.h"
#include "support/foregroundCommandsScope.h"
#include "support/virtualDisplay.h"
#include "support/waitUntil.h"
#include "support/x11TestClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A test on an X11 desktop of its own: a private X server, a client that does what a window manager
// and a desktop's programs would, the console captured, and the desktop's own forms of the watcher
// and the listing (no program installed in their place).
class X11DesktopFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!VirtualDisplay::installed())
            GTEST_SKIP() << "needs Xvfb";
        threadsBefore = threadCount();
        display = std::make_unique<VirtualDisplay>();
        ASSERT_TRUE(display->started()) << "Xvfb did not start";
        client = std::make_unique<X11TestClient>(display->name());
        ASSERT_TRUE(client->connected());
    }
    void TearDown() override
    {
        client.reset();
        display.reset();
    }

    // The threads of this program.
    static int threadCount()
    {
        return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    }
    // The processes this program started that still run (or wait to be reaped).
    static QStringList children()
    {
        QStringList found;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile list(tasks.filePath(task + QStringLiteral("/children")));
            if (list.open(QIODevice::ReadOnly))
                found += QString::fromLatin1(list.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        return found;
    }
    // Runs the loop until the condition holds, and says how long the loop was ever held up meanwhile:
    // a step that waited for the server on the user-interface thread would hold it for the whole wait.
    static bool waitWatchingTheLoop(const std::function<bool()> &condition, qint64 &longestStallMs)
    {
        QElapsedTimer sinceTick;
        sinceTick.start();
        longestStallMs = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longestStallMs = std::max(longestStallMs, sinceTick.restart());
        });
        ticks.start(5);
        const bool held = waitUntil(condition);
        longestStallMs = std::max(longestStallMs, sinceTick.elapsed());
        return held;
    }

    ForegroundCommandsScope desktopForms{ForegroundCommands{}};
    ConsoleCapture console;
    int threadsBefore = 0;
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<X11TestClient> client;
};
