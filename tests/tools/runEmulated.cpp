// Runs the whole program against emulated devices chosen on the command line, so the real program
// can be tried, shown and photographed without hardware. See support/emulatedRun.h for the options.

#include "appControl.h"
#include "common/func/webAccess.h"
#include "support/emulatedRun.h"
#include "support/emulatedSerial.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QString error;
    const auto options = parseEmulatedRun(app.arguments().mid(1), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(error), qPrintable(emulatedRunUsage()));
        return 2;
    }
    EmulatedSerialScope serial(1.0);
    plugInEmulatedDevices(serial.backend(), options->devices);
    setMakerSiteBaseForTests(options->site);

    std::unique_ptr<AppWindow> window(startMainWindow());
    if (!options->screenshot.isEmpty()) {
        QTimer::singleShot(options->settleMs, window.get(), [&] {
            const bool saved = window->grab().save(options->screenshot);
            std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(options->screenshot));
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return QApplication::exec();
}
