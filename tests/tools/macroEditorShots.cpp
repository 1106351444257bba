// Opens the macro editor against an emulated device, as a settings screen opens it, so it can be
// tried and photographed without hardware. Files go to a temporary working folder.
//   macroEditorShots OUTPUT_FOLDER [DEVICE]   the page with a macro and its files, in both display
//                                             modes and both languages, as PNGs (also writing a
//                                             slot, a save that its folder refuses, a file
//                                             that is refused, the question before Save as
//                                             replaces a file, and a write refused while the
//                                             screen does not know the device's layout or has
//                                             another device on its port)
//   macroEditorShots --show DEVICE            the page in a window to use (DEVICE such as zorv-hollin)
#include "support/emulatedSerial.h"
#include "support/readOnlyFolder.h"

#include "common/const/keyCodeTables.h"
#include "common/func/backgroundStep.h"
#include "common/theme/appFonts.h"
#include "common/theme/displayMode.h"
#include "common/widget/navigationStack.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"
#include "input/deviceUnique.h"
#include "macroEditor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

struct Session {
    QWidget window;
    NavigationStack *stack = new NavigationStack(&window);
    QWidget *screen = new QWidget;  // the settings screen under the page, owner of the map
    ParamMap params;
    MacroEditor *editor = nullptr;

    // deviceKeyNames: what the opening screen knows of the device's layout; none, as without a screen.
    Session(EmulatedSerialBackend &ports, const QString &deviceName, DeviceKeyNamesSource deviceKeyNames = {})
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(stack);
        stack->setRoot(screen);
        window.resize(1200, 720);
        if (!ports.device(QStringLiteral("COM3")))
            ports.addDevice(QStringLiteral("COM3"));
        DeviceEmulator *device = ports.device(QStringLiteral("COM3"));
        device->name = deviceName;
        const DeviceProfile *profile = DeviceRegistry::get(deviceName);
        const bool basic = profile && profile->updateMethod == QLatin1String("avrdude");
        device->addressDigits = basic ? 3 : 4;
        params = profile ? profile->defaultParams : ParamMap{};
        const int layoutIndex = params.value(QStringLiteral("keyboard"));
        const QStringList keyList =
            keyNamesForLayout(basic ? KeySet::Basic : KeySet::Extended, layoutIndex).value_or(QStringList());
        editor = new MacroEditor(QStringLiteral("COM3"), deviceName, keyList, ScreenParams(screen, params), nullptr,
                                 std::move(deviceKeyNames));
        startWithoutWaiting(stack->push<bool>(editor));
        window.show();
    }
};

bool save(QWidget *widget, const QString &folder, const QString &name)
{
    QTest::qWait(100);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// Types the text into the open dialog's field and confirms it, or (for a button's name) presses that
// button; false when there is no such part.
bool answerDialog(QWidget &window, const char *part, const QString &text)
{
    QWidget *found = nullptr;
    if (!QTest::qWaitFor([&] { return (found = window.findChild<QWidget *>(QString::fromLatin1(part))) != nullptr; })) {
        std::fprintf(stderr, "no %s\n", part);
        return false;
    }
    if (auto *field = qobject_cast<QLineEdit *>(found)) {
        field->setText(text);
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        QTest::mouseClick(found, Qt::LeftButton);
    }
    return true;
}

// A macro file and three more names in the device's folder, so the lists have something to show,
// and a file that is refused.
void putSampleFiles(const QString &deviceName)
{
    const QString folder = QDir::current().filePath(QStringLiteral("user/macro/") + deviceName);
    QDir().mkpath(folder);
    const QByteArray sample = deviceName.toUtf8() +
                              "\n1\n1\n0\nPress Key => L-Ctrl\nPress Key => c\nWait msec => 100\n"
                              "Release Key => c\nRelease Key => L-Ctrl\nMacro => Macro.2";
    for (const char *name : {"copy", "paste", "01"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write(sample);
    }
    QFile broken(QDir(folder).filePath(QStringLiteral("broken")));
    if (broken.open(QIODevice::WriteOnly))
        broken.write(deviceName.toUtf8() + "\n1");
}

int photograph(EmulatedSerialBackend &ports, const QString &folder, const QString &deviceName)
{
    putSampleFiles(deviceName);
    bool allSaved = true;
    for (AppLocale language : {AppLocale::en, AppLocale::ja}) {
        LocaleSettings::instance().setLocale(language);
        for (int mode : {0, 1}) {
            setDisplayMode(mode);
            Session session(ports, deviceName);
            MacroEditorLogic &logic = session.editor->macroLogic();
            logic.readMacroFile(int(logic.state().fileList.indexOf(QStringLiteral("copy"))));
            logic.selectStep(2);
            logic.setIterationText(QStringLiteral("x"));
            const QString name = deviceName.mid(5) + (mode ? QStringLiteral("_dark_") : QStringLiteral("_light_")) +
                                 AppLocaleUtils::languageCode(language);
            allSaved = save(&session.window, folder, name) && allSaved;
            // Under the busy overlay, while a slot is written.
            auto transfer = logic.flashMacro(QStringLiteral("3"));
            allSaved = save(&session.window, folder, name + QStringLiteral("_writing")) && allSaved;
            if (!QTest::qWaitFor([&transfer] { return transfer.isReady(); }, 10000))
                std::fprintf(stderr, "the transfer did not end\n");
            // A save into a folder that takes no change says so.
            {
                const ReadOnlyFolder readOnly(logic.state().macroFolder);
                logic.selectFile(int(logic.state().fileList.indexOf(QStringLiteral("copy"))));
                logic.saveMacrofile();
                allSaved = save(&session.window, folder, name + QStringLiteral("_saveFailed")) && allSaved;
            }
            // A file that ends inside its head: the longest of the refusals, which wraps.
            logic.readMacroFile(int(logic.state().fileList.indexOf(QStringLiteral("broken"))));
            allSaved = save(&session.window, folder, name + QStringLiteral("_refused")) && allSaved;
            // Save as under the name of a file that is there asks first; the answer is no.
            auto saving = logic.saveAsMacrofile();
            allSaved = answerDialog(session.window, "dialogTextField", QStringLiteral("copy")) && allSaved;
            allSaved = QTest::qWaitFor([&] { return session.window.findChild<QWidget *>(QStringLiteral("generalDialog")); })
                       && save(&session.window, folder, name + QStringLiteral("_replace")) && allSaved;
            allSaved = answerDialog(session.window, "dialogCancelButton", QString()) && allSaved;
            if (!QTest::qWaitFor([&saving] { return saving.isReady(); }, 5000))
                std::fprintf(stderr, "the save did not end\n");
            // A write refused before anything is sent: the opening screen knows no layout of the
            // device, or another device is on its port.
            for (const auto &[unknown, suffix] : {std::pair{DeviceKeyNames::Unknown::LayoutNotSaid, "_layoutUnknown"},
                                                  std::pair{DeviceKeyNames::Unknown::AnotherDevice, "_anotherDevice"}}) {
                Session refusing(ports, deviceName, [unknown] { return DeviceKeyNames{unknown, {}}; });
                MacroEditorLogic &refused = refusing.editor->macroLogic();
                refused.readMacroFile(int(refused.state().fileList.indexOf(QStringLiteral("copy"))));
                auto write = refused.flashMacro(QStringLiteral("3"));
                if (!QTest::qWaitFor([&write] { return write.isReady(); }, 10000))
                    std::fprintf(stderr, "the refused transfer did not end\n");
                allSaved = save(&refusing.window, folder, name + QString::fromLatin1(suffix)) && allSaved;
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
    registerKeyPickerPanels();
    const QStringList arguments = app.arguments().mid(1);
    const QDir startFolder = QDir::current();
    QTemporaryDir work;
    if (!work.isValid() || !QDir::setCurrent(work.path())) {
        std::fprintf(stderr, "no working folder\n");
        return 1;
    }
    EmulatedSerialScope serial(0.2);
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--show")) {
        Session session(serial.backend(), arguments[1]);
        return QApplication::exec();
    }
    if (arguments.isEmpty() || arguments.size() > 2 || arguments[0].startsWith(QLatin1String("--"))) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [DEVICE] | --show DEVICE\n", argv[0]);
        return 2;
    }
    const QString output = startFolder.absoluteFilePath(arguments[0]);
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(output));
        return 1;
    }
    return photograph(serial.backend(), output, arguments.value(1, QStringLiteral("zorv-hollin")));
}
