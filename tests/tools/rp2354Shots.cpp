// Opens the RP2354 settings screens against emulated devices and saves each as a PNG file, in both
// directions, both display modes and both languages (the Ostrel also with its Dials tab, the Ostrel
// and Kaddo also in every mode), so the screens can be looked at without a device:
//   rp2354Shots OUTPUT_FOLDER [DEVICE_NAME ...]
// Without device names, all four models. Each model also shows, light and English and dark and
// Japanese, a preset file it refuses, a preset it could not save, a preset the device did not
// apply, a key refused while the device has not said its layout, and a key refused after another
// device took the port under the open screen.
#include "support/settingsScreenRig.h"
#include "support/screenShots.h"

#include "support/modelRegisters.h"
#include "device/ostrelSetting.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

struct Shot {
    QString device;
    QString direction;
    ShotLook look;
    int tab = 0;
    std::optional<int> mode;
    // "refused", "saveFailed", "notApplied", "layoutUnknown" or "anotherDevice": a preset file's
    // message, or a refused key's, on the status line
    QString message = {};
};

// A few assignments and a colour, so the screen shows something of each kind; the status line shows
// the load's message, in its place or at the foot of the window.
void furnish(Rp2354Firmware &firmware, const QString &device, std::optional<int> mode)
{
    assignSampleKeys(firmware);
    const std::pair<const char *, int> values[] = {{"ledR", 100}, {"ledG", 40}, {"ledB", 10}};
    for (const auto &[name, value] : values) {
        if (const std::optional<int> offset = parameterOffsetOf(device, QString::fromLatin1(name)))
            firmware.registers.insert(firmware.paramRegister(0, *offset), value);
    }
    if (mode) {
        if (const std::optional<int> offset = parameterOffsetOf(device, QStringLiteral("mode")))
            firmware.registers.insert(firmware.paramRegister(0, *offset), *mode);
    }
    firmware.registers.insert(firmware.keyboardRegister(), 0);
}

QString fileName(const Shot &s)
{
    QString name = shotName(s.device, s.direction, s.look);
    if (s.tab)
        name += QStringLiteral("_dials");
    if (s.mode)
        name += QStringLiteral("_mode") + QString::number(*s.mode);
    if (!s.message.isEmpty())
        name += QStringLiteral("_") + s.message;
    return name;
}

bool take(const Shot &s, const QString &folder)
{
    QTemporaryDir work;  // the preset folder of this shot alone
    QDir::setCurrent(work.path());
    applyLook(s.look);
    EmulatedSerialScope serial(0.05);
    const bool anotherDevice = s.message == QLatin1String("anotherDevice");
    SettingsScreenRig rig(serial.backend(), s.device, s.direction, QStringLiteral("COM7"), QSize(1200, 720),
                          anotherDevice ? std::optional(QStringLiteral("A-1")) : std::nullopt);
    furnish(rig.firmware.rp2354(), s.device, s.mode);
    if (s.message == QLatin1String("layoutUnknown"))
        rig.firmware->silences.insert("keyboard;", 1000);
    if (s.message == QLatin1String("refused")) {
        const QString presets = QDir(work.path()).filePath(QStringLiteral("user/preset/") + s.device);
        QDir().mkpath(presets);
        QFile file(QDir(presets).filePath(QStringLiteral("short")));
        if (file.open(QIODevice::WriteOnly))
            file.write(s.device.toUtf8() + QByteArray("\n0\n1\n2"));
    }
    if (s.message == QLatin1String("layoutUnknown"))
        rig.openUnchecked();
    else
        rig.open();
    if (auto *ostrel = rig.view<OstrelView>())
        ostrel->selectTab(s.tab);
    if (s.message == QLatin1String("refused")) {
        rig.doubleClickFile(0);
    } else if (s.message == QLatin1String("saveFailed")) {
        rig.click(QStringLiteral("saveAsButton"));
        rig.answerText(QString(300, QLatin1Char('n')));
    } else if (s.message == QLatin1String("notApplied")) {
        // Saved, a key changed, then the file loaded on a device that keeps its settings.
        rig.click(QStringLiteral("saveAsButton"));
        rig.answerText(QStringLiteral("saved"));
        rig.pickKey(DeviceRegistry::get(s.device)->keyNames.first(), QStringLiteral("z"));
        rig.firmware.rp2354().ignoresPresets = true;
        rig.clickFile(0);
        rig.doubleClickFile(0);
    } else if (s.message == QLatin1String("layoutUnknown")) {
        rig.pickKey(DeviceRegistry::get(s.device)->keyNames.first(), QStringLiteral("z"));
    } else if (anotherDevice) {
        // Another device of the model, under its own serial number, now answers on the port.
        rig.device.info().usbSerial = QStringLiteral("B-2");
        rig.pickKey(DeviceRegistry::get(s.device)->keyNames.first(), QStringLiteral("z"));
    }
    return saveShot(*rig.window, folder, fileName(s), rig.status());
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const ShotProgram program(app, "rp2354Shots", {"zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"});
    if (!program.ok())
        return 2;

    QList<Shot> shots;
    for (const QString &device : program.devices) {
        const bool tabs = device == QLatin1String("zorv-ostrel");
        for (const QString &direction : directionsOf(device))
            for (int mode : {0, 1})
                for (AppLocale locale : {AppLocale::en, AppLocale::ja})
                    for (int tab = 0; tab <= (tabs ? 1 : 0); ++tab)
                        shots.append({device, direction, {mode, locale}, tab, std::nullopt});
        for (const char *message : {"refused", "saveFailed", "notApplied", "layoutUnknown", "anotherDevice"}) {
            shots.append({device, directionsOf(device).first(), {0, AppLocale::en}, 0, std::nullopt, message});
            shots.append({device, directionsOf(device).last(), {1, AppLocale::ja}, 0, std::nullopt, message});
        }
        if (DeviceRegistry::get(device)->stkFormat) {
            for (int m = 1; m < 4; ++m) {
                shots.append({device, directionsOf(device).first(), {0, AppLocale::en}, 0, m});
                shots.append({device, directionsOf(device).last(), {1, AppLocale::ja}, 0, m});
            }
        }
    }
    int failures = 0;
    for (const Shot &s : std::as_const(shots))
        failures += take(s, program.folder) ? 0 : 1;
    return failures ? 1 : 0;
}
