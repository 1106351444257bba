// Opens the six first-generation settings screens against emulated devices and saves each as a PNG
// file, so the screens can be looked at without a device:
//   firstGenerationShots OUTPUT_FOLDER [DEVICE_NAME ...]
// Without device names, all six models. Each screen is shown as it opens in both directions, both
// display modes and both languages (mode 0 on the models with modes); every other state once in
// the first direction, light and English, and once in the other direction, dark and Japanese: each
// further mode, a mode value the device holds outside the list, a write the device refused, the
// preset list with files and with a file selected, a preset file refused for a key the layout lacks
// (once for a long key string, whose message wraps), the question before Save as replaces a
// preset, a preset that could not be saved, a preset row of modifiers alone, Save as after a first
// load that failed, a text preset and a key on a device that did not say its layout and a key
// after another device took the port under the open screen; the Varrin also on bank B and with the firmware
// versions before and from its three extra keys. Every shot starts from a device out of the box
// in a working folder of its own.
#include "support/firstGenerationMaps.h"
#include "support/firstGenerationPresets.h"
#include "support/settingsScreenRig.h"
#include "support/screenShots.h"

#include "common/widget/dropdownItem.h"
#include "device/models/model_catalogue.h"

#include <functional>

namespace {

using Rig = SettingsScreenRig;
using Step = std::function<void(Rig &)>;

const QStringList allModels{"zorv-varrin", "zorv-corvel", "zorv-pellin", "zorv-hollin", "zorv-quillet", "zorv-nembra"};

// One state of a screen: what is done to the device before the screen opens, and to the screen once
// it has loaded.
struct Variant {
    QString suffix;  // of the file name; empty for the screen as it opens
    Step before = {};
    Step after = {};
    bool firstLoadFails = false;
};

const ModelDescription &descriptionOf(const Rig &rig) { return *modelDescription(rig.device.name); }

// Gives a parameter of the screen's description a value on the device: in a bank or channel, or in
// its register of all of them.
void place(Rig &rig, const QString &param, int value, int channel = 0)
{
    if (const ModelSetting *write = descriptionOf(rig).write(param))
        rig.firmware->registers.insert(write->global ? write->reg : rig.firmware->paramRegister(channel, write->reg), value);
}

// A few assignments of every kind and, on the four-digit models, an LED colour of each component.
void furnish(Rig &rig)
{
    assignSampleKeys(*rig.firmware);
    const int ledHighest = descriptionOf(rig).ledHighest;
    if (rig.firmware.firstGeneration().fourDigit()) {
        place(rig, QStringLiteral("ledR"), ledHighest * 4 / 5);
        place(rig, QStringLiteral("ledG"), ledHighest / 3);
        place(rig, QStringLiteral("ledB"), ledHighest / 10);
    }
    rig.firmware->registers.insert(rig.firmware->keyboardRegister(), 0);
}

// Chooses an item of the drop-down other than the one it shows, as the user would.
void chooseAnother(Rig &rig, const QString &dropdownName)
{
    const auto *dropdown = qobject_cast<DropdownItem *>(rig.shown(dropdownName));
    if (!dropdown) {
        std::fprintf(stderr, "%s shows no %s\n", qPrintable(rig.device.name), qPrintable(dropdownName));
        return;
    }
    const std::optional<QString> current = rig.dropdownValue(dropdownName);
    for (const QString &item : dropdown->fields().items) {
        if (item != current) {
            rig.choose(dropdownName, item);
            return;
        }
    }
}

QList<Variant> variantsOf(const QString &device)
{
    QList<Variant> variants;
    if (const ModelSetting *mode = modelDescription(device)->write(QStringLiteral("mode"))) {
        for (int m = 1; m <= mode->choices->highest; ++m)
            variants.append({QStringLiteral("_mode%1").arg(m), [m](Rig &rig) { place(rig, QStringLiteral("mode"), m); }});
        variants.append({QStringLiteral("_mode255"), [](Rig &rig) { place(rig, QStringLiteral("mode"), 255); }});
    }
    if (device == QLatin1String("zorv-varrin")) {
        for (int version : {37, 38})
            variants.append({QStringLiteral("_version%1").arg(version), [version](Rig &rig) { rig.firmware->version = version; }});
        variants.append({QStringLiteral("_bankB"),
                         [](Rig &rig) {
                             rig.firmware->setKey(1, 0, 98, 0, 0);    // b
                             rig.firmware->setKey(1, 1, 100, 130, 0); // L-Alt + d
                         },
                         [](Rig &rig) { rig.choose(QStringLiteral("channelDropdown"), QStringLiteral("B")); }});
    }
    // Every try of the layout write fails: the status line asks to try again.
    variants.append({QStringLiteral("_writeRefused"), {}, [](Rig &rig) {
                         rig.firmware->failRegisterWrites(rig.firmware->keyboardRegister(), 5);
                         chooseAnother(rig, QStringLiteral("keyboardDropdown"));
                     }});
    const Step presetFiles = [](Rig &rig) {
        const QString first = descriptionOf(rig).profile.keyNames.first();
        for (const char *name : {"alpha", "beta", "gamma"})
            placeFirstGenerationPreset(rig.device.name, QString::fromLatin1(name), {{first, QStringLiteral("a")}});
    };
    variants.append({QStringLiteral("_presets"), presetFiles});
    variants.append({QStringLiteral("_presetSelected"), presetFiles, [](Rig &rig) { rig.clickFile(1); }});
    // Saved under qwerty-jis with a key that qwerty, the layout in use, does not have.
    variants.append({QStringLiteral("_presetRefused"),
                     [](Rig &rig) {
                         const QString second = descriptionOf(rig).profile.keyNames.at(1);
                         placeFirstGenerationPreset(rig.device.name, QStringLiteral("jis"), {{second, QStringLiteral("変換")}});
                     },
                     [](Rig &rig) { rig.doubleClickFile(0); }});
    // A key string far longer than a key's label: the refusal that names it wraps under the keys.
    variants.append({QStringLiteral("_presetRefusedLong"),
                     [](Rig &rig) {
                         const QString second = descriptionOf(rig).profile.keyNames.at(1);
                         placeFirstGenerationPreset(rig.device.name, QStringLiteral("long"),
                                                    {{second, QStringLiteral("L-Ctrl + L-Shift + L-Alt + R-Ctrl + R-Shift + 変換")}});
                     },
                     [](Rig &rig) { rig.doubleClickFile(0); }});
    // Save as under the name of a preset that is there: the question before it is replaced.
    variants.append({QStringLiteral("_presetReplace"), presetFiles, [](Rig &rig) {
                         rig.click(QStringLiteral("saveAsButton"));
                         rig.answerText(QStringLiteral("beta"));
                     }});
    variants.append({QStringLiteral("_presetSaveFailed"), {}, [](Rig &rig) {
                         rig.click(QStringLiteral("saveAsButton"));
                         rig.answerText(QString(300, QLatin1Char('n')));
                     }});
    // A stored row of modifiers alone: written as the key it is, which its button then shows.
    variants.append({QStringLiteral("_presetModifierOnly"),
                     [](Rig &rig) {
                         const QString second = descriptionOf(rig).profile.keyNames.at(1);
                         placeFirstGenerationPreset(rig.device.name, QStringLiteral("modifier"), {{second, QStringLiteral("L-Ctrl + ")}});
                     },
                     [](Rig &rig) { rig.doubleClickFile(0); }});
    // The first dump never comes: Save as says why nothing is saved.
    variants.append({QStringLiteral("_unreadSave"),
                     [](Rig &rig) { rig.firmware->silences.insert(descriptionOf(rig).plan->dumpRequest(0).toLatin1(), 1000); },
                     [](Rig &rig) { rig.click(QStringLiteral("saveAsButton")); }, true});
    // The device never says its keyboard layout: a text preset is refused with that reason.
    variants.append({QStringLiteral("_layoutUnknown"),
                     [](Rig &rig) {
                         const QString first = descriptionOf(rig).profile.keyNames.first();
                         placeFirstGenerationPreset(rig.device.name, QStringLiteral("alpha"), {{first, QStringLiteral("a")}});
                         rig.firmware->silences.insert("keyboard;", 1000);
                     },
                     [](Rig &rig) { rig.doubleClickFile(0); }, true});
    // The device never says its keyboard layout: a key picked is refused with that reason.
    variants.append({QStringLiteral("_layoutUnknownKey"),
                     [](Rig &rig) { rig.firmware->silences.insert("keyboard;", 1000); },
                     [](Rig &rig) { rig.pickKey(descriptionOf(rig).profile.keyNames.first(), QStringLiteral("z")); }, true});
    // Another device of the model, under its own serial number, takes the port under the open
    // screen: a key picked is refused until the screen reads it.
    variants.append({QStringLiteral("_anotherDevice"),
                     [](Rig &rig) { rig.device.info().usbSerial = QStringLiteral("A-1"); },
                     [](Rig &rig) {
                         rig.device.info().usbSerial = QStringLiteral("B-2");
                         rig.pickKey(descriptionOf(rig).profile.keyNames.first(), QStringLiteral("z"));
                     }});
    return variants;
}

struct Shot {
    QString device;
    QString direction;
    ShotLook look;
    Variant variant;
};

bool take(const Shot &s, const QString &folder)
{
    QTemporaryDir work;  // the preset folders of this shot alone
    QDir::setCurrent(work.path());
    resetFirstGenerationMaps();
    applyLook(s.look);
    EmulatedSerialScope serial(0.05);
    Rig rig(serial.backend(), s.device, s.direction, QStringLiteral("COM7"), QSize(1200, 720));
    furnish(rig);
    if (s.variant.before)
        s.variant.before(rig);
    if (s.variant.firstLoadFails)
        rig.openUnchecked();
    else
        rig.open();
    if (s.variant.after)
        s.variant.after(rig);
    return saveShot(*rig.window, folder, shotName(s.device, s.direction, s.look) + s.variant.suffix, rig.status());
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const ShotProgram program(app, "firstGenerationShots", allModels);
    if (!program.ok())
        return 2;

    QList<Shot> shots;
    for (const QString &device : program.devices) {
        const QStringList directions = directionsOf(device);
        for (const QString &direction : directions)
            for (int mode : {0, 1})
                for (AppLocale locale : {AppLocale::en, AppLocale::ja})
                    shots.append({device, direction, {mode, locale}, {}});
        for (const Variant &variant : variantsOf(device)) {
            shots.append({device, directions.first(), {0, AppLocale::en}, variant});
            shots.append({device, directions.last(), {1, AppLocale::ja}, variant});
        }
    }
    int failures = 0;
    for (const Shot &s : std::as_const(shots))
        failures += take(s, program.folder) ? 0 : 1;
    return failures ? 1 : 0;
}
