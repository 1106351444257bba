// Opens the RP2354 settings screens against emulated devices and saves each as a PNG file, in both
// directions, both display modes and both languages (the Ostrel also with its Dials tab, the Ostrel
// and Kaddo also in every mode), so the screens can be looked at without a device:
//   rp2354Shots OUTPUT_FOLDER [DEVICE_NAME ...]
// Without device names, all four models.
#include "support/rp2354ScreenRig.h"

#include "common/theme/appFonts.h"
#include "common/theme/displayMode.h"
#include "device/core/channel_commands.h"
#include "device/device_registry.h"
#include "device/ostrelSetting.h"
#include "i18n/localeSettings.h"
#include "input/deviceUnique.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

struct Shot {
    QString device;
    QString direction;
    int displayMode = 0;
    AppLocale locale = AppLocale::en;
    int tab = 0;
    std::optional<int> mode;
};

// A few assignments and a colour, so the screen shows something of each kind; the status line shows
// the load's message, in its place or at the foot of the window.
void furnish(Rp2354Firmware &firmware, const DeviceProfile &profile, std::optional<int> mode)
{
    firmware.setKey(0, 0, 97, 0, 0, 0);     // a
    firmware.setKey(0, 1, 99, 128, 0, 0);   // L-Ctrl + c
    firmware.setKey(0, 2, 32, 0, 0, 1);     // Macro.1
    firmware.setKey(0, 3, 120, 129, 128, 0);  // L-Ctrl + L-Shift + x
    firmware.setKey(0, 4, 122, 131, 135, 0);  // R-Command + L-Command + z: too long for a button,
                                              // which keeps its key in view
    const ChannelRegisterPlan plan = registerPlan(profile);
    const std::pair<const char *, int> values[] = {{"ledR", 100}, {"ledG", 40}, {"ledB", 10}};
    for (const auto &[name, value] : values) {
        if (const std::optional<int> offset = parameterOffset(profile, QString::fromLatin1(name)))
            firmware.registers.insert(plan.paramRegister(0, *offset), value);
    }
    if (mode) {
        if (const std::optional<int> offset = parameterOffset(profile, QStringLiteral("mode")))
            firmware.registers.insert(plan.paramRegister(0, *offset), *mode);
    }
    firmware.registers.insert(keyboardLayoutRegister, 0);
}

QString fileName(const Shot &s)
{
    QString name = s.device + QLatin1Char('_') + s.direction + (s.displayMode ? QStringLiteral("_dark") : QStringLiteral("_light"))
                   + QLatin1Char('_') + AppLocaleUtils::languageCode(s.locale);
    if (s.tab)
        name += QStringLiteral("_dials");
    if (s.mode)
        name += QStringLiteral("_mode") + QString::number(*s.mode);
    return name + QStringLiteral(".png");
}

bool take(const Shot &s, const QString &folder)
{
    setDisplayMode(s.displayMode);
    LocaleSettings::instance().setLocale(s.locale);
    EmulatedSerialScope serial(0.05);
    Rp2354ScreenRig rig(serial.backend(), s.device, s.direction, QStringLiteral("COM7"), {1200, 720});
    furnish(rig.firmware, *DeviceRegistry::get(s.device), s.mode);
    rig.open();
    if (auto *ostrel = rig.view<OstrelView>())
        ostrel->selectTab(s.tab);
    QTest::qWait(30);  // the layout settles; the status message is still on show
    const QString path = QDir(folder).filePath(fileName(s));
    const bool saved = rig.window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

QStringList directionsOf(const QString &device)
{
    return DeviceRegistry::get(device)->directionLabel == handDirectionLabel ? QStringList{"rh", "lh"}
                                                                             : QStringList{"std", "flip"};
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: rp2354Shots OUTPUT_FOLDER [DEVICE_NAME ...]\n");
        return 2;
    }
    const QString folder = QDir(args.takeFirst()).absolutePath();
    QDir().mkpath(folder);
    // The screens list their preset folders: in a working folder of the tool's own.
    QTemporaryDir work;
    QDir::setCurrent(work.path());
    if (args.isEmpty())
        args = QStringList{"zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"};
    AppFonts::ensureInstalled();
    QApplication::setFont(AppFonts::textFont(14, 400));
    registerKeyPickerPanels();

    QList<Shot> shots;
    for (const QString &device : std::as_const(args)) {
        if (!DeviceRegistry::get(device)) {
            std::fprintf(stderr, "%s is no model of the catalogue\n", qPrintable(device));
            return 2;
        }
        const bool tabs = device == QLatin1String("zorv-ostrel");
        for (const QString &direction : directionsOf(device))
            for (int mode : {0, 1})
                for (AppLocale locale : {AppLocale::en, AppLocale::ja})
                    for (int tab = 0; tab <= (tabs ? 1 : 0); ++tab)
                        shots.append({device, direction, mode, locale, tab, std::nullopt});
        if (DeviceRegistry::get(device)->stkFormat) {
            for (int m = 1; m < 4; ++m) {
                shots.append({device, directionsOf(device).first(), 0, AppLocale::en, 0, m});
                shots.append({device, directionsOf(device).last(), 1, AppLocale::ja, 0, m});
            }
        }
    }
    int failures = 0;
    for (const Shot &s : std::as_const(shots))
        failures += take(s, folder) ? 0 : 1;
    return failures ? 1 : 0;
}
