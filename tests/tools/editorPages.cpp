// Opens the stick, mouse, timing and record pages against emulated devices, as the settings
// screens and the home screen open them, so they can be tried and photographed without hardware.
//   editorPages OUTPUT_FOLDER          every page in both display modes and both languages, as PNGs
//   editorPages --show PAGE DEVICE     one page in a window to use: PAGE is stick, mouse, timing or
//                                      record; DEVICE a device name such as zorv-hollin
#include "support/emulatedSerial.h"
#include "support/stickFirmware.h"

#include "common/func/backgroundStep.h"
#include "common/theme/appFonts.h"
#include "common/theme/displayMode.h"
#include "common/widget/logicPage.h"
#include "common/widget/navigationStack.h"
#include "device/device_registry.h"
#include "device/mouseCursorSetting.h"
#include "device/preference.h"
#include "i18n/localeSettings.h"
#include "pointerEdit.h"
#include "stkAdjust.h"

#include <QApplication>
#include <QDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

// A settings screen stand-in: the root page that holds the map the pages change.
struct Screen : QWidget {
    ParamMap params;
};

struct Session {
    std::unique_ptr<NavigationStack> stack = std::make_unique<NavigationStack>();
    Screen *screen = new Screen;
    DeviceEmulator *device = nullptr;
    std::unique_ptr<StickFirmware> firmware;

    Session(EmulatedSerialBackend &ports, const QString &deviceName)
    {
        stack->setRoot(screen);
        stack->resize(1200, 720);
        if (!ports.device(QStringLiteral("COM3")))
            ports.addDevice(QStringLiteral("COM3"));
        device = ports.device(QStringLiteral("COM3"));
        device->name = deviceName;
        device->registers = {{5, 50}, {7, 0}, {8, 20}, {10, 30}, {9, 1}};
        firmware = std::make_unique<StickFirmware>(*device);
        firmware->storedRange = {200, 50, 210, 40};
        if (const DeviceProfile *profile = DeviceRegistry::get(deviceName))
            screen->params = profile->defaultParams;
        screen->params.insert(QStringLiteral("channel"), 0);
        stack->show();
    }
    // False: another device is on the port than the one the screen read.
    bool deviceIsRead = true;
    ScreenParams params()
    {
        return ScreenParams(screen, screen->params, [this] { return deviceIsRead; });
    }
};

QWidget *openPage(Session &session, const QString &page, const QString &deviceName)
{
    QWidget *widget = nullptr;
    if (page == QLatin1String("stick"))
        widget = new StickAdjust(QStringLiteral("COM3"), deviceName, session.params());
    else if (page == QLatin1String("mouse"))
        widget = new MouseCursorSetting(QStringLiteral("COM3"), session.params(), deviceName);
    else if (page == QLatin1String("timing"))
        widget = new Preference(QStringLiteral("COM3"), session.params(), deviceName);
    else if (page == QLatin1String("record"))
        widget = new PointerEdit;
    if (widget)
        startWithoutWaiting(session.stack->push<bool>(widget));
    return widget;
}

// settleMs: for the opening reads, at the emulated pace, and the layouts.
bool save(QWidget *widget, const QString &folder, const QString &name, int settleMs = 300)
{
    QTest::qWait(settleMs);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

int photograph(EmulatedSerialBackend &ports, const QString &folder)
{
    struct Shot {
        const char *page;
        const char *device;
        bool silent = false;  // a device that answers nothing: the busy layer, then the read error
        bool anotherDevice = false;  // not the device the screen read: the page sends nothing and says so
    };
    const Shot shots[] = {
        {"stick", "zorv-hollin"}, {"stick", "zorv-corvel"}, {"mouse", "zorv-quillet2"}, {"mouse", "zorv-hollin"},
        {"mouse", "zorv-quillet"}, {"timing", "zorv-hollin"}, {"timing", "zorv-quillet"}, {"record", ""},
        {"timing", "zorv-hollin", true}, {"timing", "zorv-hollin", false, true}, {"stick", "zorv-hollin", false, true},
    };
    bool allSaved = true;
    for (AppLocale language : {AppLocale::en, AppLocale::ja}) {
        LocaleSettings::instance().setLocale(language);
        for (int mode : {0, 1}) {
            setDisplayMode(mode);
            for (const Shot &shot : shots) {
                Session session(ports, QLatin1String(shot.device));
                if (shot.silent)
                    session.device->registers.clear();
                session.deviceIsRead = !shot.anotherDevice;
                QWidget *page = openPage(session, QLatin1String(shot.page), QLatin1String(shot.device));
                if (auto *stick = qobject_cast<StickAdjust *>(page); stick && !shot.anotherDevice)
                    stick->state().textUpdate(texts().stk.neutralApplied, 600);
                const QLatin1String variant = shot.silent          ? QLatin1String("_silent")
                                              : shot.anotherDevice ? QLatin1String("_anotherDevice")
                                                                   : QLatin1String("");
                const QString name = QStringLiteral("%1%2_%3_%4_%5")
                                         .arg(QLatin1String(shot.page), variant,
                                              shot.device[0] ? QLatin1String(shot.device + 5) : QLatin1String("home"),
                                              mode ? QLatin1String("dark") : QLatin1String("light"),
                                              language == AppLocale::ja ? QLatin1String("ja") : QLatin1String("en"));
                if (auto *shown = qobject_cast<LogicPage *>(page); shown && shot.anotherDevice) {
                    // The refusal is shown at once; taken before its time runs out.
                    if (!QTest::qWaitFor([shown] { return !shown->statusText().isEmpty(); }, 20000))
                        std::fprintf(stderr, "no refusal was shown\n");
                    allSaved = save(session.stack.get(), folder, name, 5) && allSaved;
                    continue;
                }
                if (auto *timing = qobject_cast<Preference *>(page); timing && shot.silent) {
                    allSaved = save(session.stack.get(), folder, name + QStringLiteral("_busy")) && allSaved;
                    if (!QTest::qWaitFor([timing] { return !timing->state().loading; }, 20000))
                        std::fprintf(stderr, "the opening read did not end\n");
                    allSaved = save(session.stack.get(), folder, name, 5) && allSaved;
                    continue;
                }
                allSaved = save(session.stack.get(), folder, name) && allSaved;
                // The long-format stick page once more, during the rotation phase.
                auto *stick = qobject_cast<StickAdjust *>(page);
                if (stick && stick->state().isLong()) {
                    startWithoutWaiting(stick->state().startRangeCalibration());
                    if (!QTest::qWaitFor([stick] { return stick->state().countdown == 4; }))
                        std::fprintf(stderr, "the rotation phase did not begin\n");
                    allSaved = save(session.stack.get(), folder, name + QStringLiteral("_rotation"), 5) && allSaved;
                }
            }
        }
    }
    return allSaved ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppFonts::ensureInstalled();
    QApplication::setFont(AppFonts::textFont(14, 400));
    const QStringList arguments = app.arguments().mid(1);
    EmulatedSerialScope serial(0.05);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--show")) {
        Session session(serial.backend(), arguments[2]);
        if (!openPage(session, arguments[1], arguments[2])) {
            std::fprintf(stderr, "unknown page %s\n", qPrintable(arguments[1]));
            return 2;
        }
        return QApplication::exec();
    }
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER | --show stick|mouse|timing|record DEVICE\n", argv[0]);
        return 2;
    }
    if (!QDir().mkpath(arguments[0])) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(arguments[0]));
        return 1;
    }
    return photograph(serial.backend(), arguments[0]);
}
