#pragma once

// What the programs that photograph settings screens share: their start (the output folder, the
// device names, a working folder of their own for the preset folders, the program's fonts and key
// picker), the directions a model is shown in, the files' names, and the picture of a window saved
// once the screen settled.

#include "common/func/console.h"
#include "common/theme/appFonts.h"
#include "common/theme/displayMode.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"
#include "input/deviceUnique.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <iterator>
#include <optional>

// A few assignments of every kind on the first keys of channel 0: a plain key, modifiers, a macro
// (where the model has the Fn flag) and a key string too long for a button, which keeps its key in
// view.
template <typename Firmware>
void assignSampleKeys(Firmware &firmware)
{
    struct Assignment {
        int code, inner, outer, fnFlag;
    };
    const Assignment keys[] = {
        {97, 0, 0, 0},        // a
        {99, 128, 0, 0},      // L-Ctrl + c
        {32, 0, 0, 1},        // Macro.1
        {120, 129, 128, 0},   // L-Ctrl + L-Shift + x
        {122, 131, 135, 0},   // R-Command + L-Command + z
    };
    for (int key = 0; key < int(std::size(keys)); ++key)
        firmware.setKey(0, key, keys[key].code, keys[key].inner, keys[key].outer, keys[key].fnFlag);
}

// The look a shot is taken in.
struct ShotLook {
    int displayMode = 0;
    AppLocale locale = AppLocale::en;
};

inline void applyLook(const ShotLook &look)
{
    setDisplayMode(look.displayMode);
    LocaleSettings::instance().setLocale(look.locale);
}

// "zorv-ostrel_std_light_en": the start of every shot's file name.
inline QString shotName(const QString &device, const QString &direction, const ShotLook &look)
{
    return device + QLatin1Char('_') + direction
           + (look.displayMode ? QStringLiteral("_dark") : QStringLiteral("_light")) + QLatin1Char('_')
           + AppLocaleUtils::languageCode(look.locale);
}

// The two directions of a model, as its direction answer names them ("std" / "flip", or "rh" /
// "lh" on a model held in one hand).
inline QStringList directionsOf(const QString &device)
{
    return DeviceRegistry::get(device)->directionLabel == handDirectionLabel ? QStringList{"rh", "lh"}
                                                                             : QStringList{"std", "flip"};
}

// The start of a shot program: "NAME OUTPUT_FOLDER [DEVICE_NAME ...]". Without device names, the
// given ones. ok() is false (after a message) on a wrong command line.
class ShotProgram {
public:
    ShotProgram(const QApplication &app, const char *program, const QStringList &allDevices)
    {
        QStringList args = app.arguments().mid(1);
        if (args.isEmpty()) {
            std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [DEVICE_NAME ...]\n", program);
            return;
        }
        folder = QDir(args.takeFirst()).absolutePath();
        devices = args.isEmpty() ? allDevices : args;
        for (const QString &device : std::as_const(devices)) {
            if (!allDevices.contains(device) || !DeviceRegistry::get(device)) {
                std::fprintf(stderr, "%s is none of the models this program shows\n", qPrintable(device));
                return;
            }
        }
        QDir().mkpath(folder);
        QDir::setCurrent(_work.path());
        setConsoleSink([](const QString &) {});  // the loads' console lines would bury the list of files
        AppFonts::ensureInstalled();
        QApplication::setFont(AppFonts::textFont(14, 400));
        registerKeyPickerPanels();
        _ok = true;
    }
    bool ok() const { return _ok; }

    QString folder;
    QStringList devices;

private:
    QTemporaryDir _work;  // the screens list their preset folders under the working folder
    bool _ok = false;
};

// Saves the window as NAME.png in the folder once its layout settled, while the status message is
// still on show; prints what it wrote, with the status line's text when one is given.
inline bool saveShot(QWidget &window, const QString &folder, const QString &name,
                     const std::optional<QString> &status = std::nullopt)
{
    QTest::qWait(30);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool saved = window.grab().save(path);
    std::printf("%s %s%s%s\n", saved ? "wrote" : "could not write", qPrintable(path), status ? " | status: " : "",
                status ? qPrintable(*status) : "");
    return saved;
}
