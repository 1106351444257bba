// Runs the whole program against emulated devices chosen on the command line, so the real program
// can be tried, shown and photographed without hardware. See support/emulatedRun.h for the options.

#include "appControl.h"
#include "common/func/backgroundStep.h"
#include "common/func/timeSource.h"
#include "common/func/webAccess.h"
#include "support/emulatedRun.h"
#include "support/emulatedRunLog.h"
#include "support/emulatedSerial.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

// Long enough for a deep-seek scan of several silent ports and every card's identification.
constexpr int settleLimitMs = 60000;
// The last redraws of the settled screen.
constexpr int lastPaintMs = 100;

// The run asked for a page it cannot show: a screenshot of another screen would pass for it.
void openFailed(const EmulatedRunOptions &options)
{
    std::fprintf(stderr, "the setting page of %s could not be opened: the home screen went first\n",
                 qPrintable(options.open));
    QApplication::exit(1);
}

QCoro::Task<> screenshotWhenSettled(AppWindow *window, EmulatedRunOptions options)
{
    QPointer<AppWindow> guard(window);
    if (!options.open.isEmpty() && !co_await openSettingPage(guard, options, settleLimitMs)) {
        openFailed(options);
        co_return;
    }
    if (options.settleMs) {
        co_await linkDelay(*options.settleMs);
    } else if (!co_await homeSettled(guard, settleLimitMs)) {
        std::fprintf(stderr, "the home screen had not settled after %d ms\n", settleLimitMs);
    }
    co_await linkDelay(lastPaintMs);
    if (!guard) {
        QApplication::exit(1);
        co_return;
    }
    const bool saved = guard->grab().save(options.screenshot);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(options.screenshot));
    QApplication::exit(saved ? 0 : 1);
}

}  // namespace

int main(int argc, char *argv[])
{
    // Read before the toolkit starts, so that the usage text needs no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The image window the run's device picture opens: this program started again as a window of
    // its own, as the program itself is.
    if (chooseRole(arguments) == AppRole::ImageWindow) {
        QApplication app(argc, argv);
        return runApplication(arguments);
    }
    QString error;
    const auto options = parseEmulatedRun(arguments, &error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(error), qPrintable(emulatedRunUsage()));
        return 2;
    }
    if (options->help) {
        std::printf("%s\n", qPrintable(emulatedRunUsage()));
        return 0;
    }
    QApplication app(argc, argv);
    EmulatedRunLog log;  // before the devices, which tell it what they answer until they go
    if (!options->log.isEmpty() && !log.open(options->log, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    EmulatedSerialScope serial(1.0);
    const auto firmware = plugInEmulatedDevices(serial.backend(), options->devices, options->log.isEmpty() ? nullptr : &log);
    setMakerSiteBaseForTests(options->site);

    std::unique_ptr<AppWindow> window(startMainWindow());
    if (!options->screenshot.isEmpty())
        startWithoutWaiting(screenshotWhenSettled(window.get(), *options));
    else if (!options->open.isEmpty())
        startWithoutWaiting(openWhenSettled(window.get(), *options, settleLimitMs, [&options] { openFailed(*options); }));
    return QApplication::exec();
}
