// Opens the key selection page for one model and saves every tab, in light and dark mode and in
// English and Japanese, as PNG files, so the page can be looked at without a device:
//   keySelectionShots OUTPUT_FOLDER DEVICE_NAME [KEYBOARD [KEYBOARD_LENGTH]]
// KEYBOARD is the layout (0 qwerty, 1 qwerty-jis, 2 azerty, 3 qwertz); without it the model's own
// start values are used.
#include "common/theme/appFonts.h"
#include "common/theme/displayMode.h"
#include "common/widget/navigationStack.h"
#include "device/device_registry.h"
#include "i18n/localeSettings.h"
#include "input/deviceUnique.h"
#include "keySelection.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: keySelectionShots OUTPUT_FOLDER DEVICE_NAME [KEYBOARD [KEYBOARD_LENGTH]]\n");
        return 2;
    }
    const QString folder = args[0];
    const QString device = args[1];
    QDir().mkpath(folder);

    AppFonts::ensureInstalled();
    QApplication::setFont(AppFonts::textFont(14, 400));
    registerKeyPickerPanels();

    const DeviceProfile *profile = DeviceRegistry::get(device);
    ParamMap params = profile ? profile->defaultParams : ParamMap{{"keyboard", 0}, {"keyboardLength", 1}};
    if (args.size() > 2)
        params.insert("keyboard", args[2].toInt());
    if (args.size() > 3)
        params.insert("keyboardLength", args[3].toInt());
    const QString layout = QString::number(params.value("keyboard"));

    int failures = 0;
    for (const int mode : {0, 1}) {
        setDisplayMode(mode);
        for (const AppLocale locale : {AppLocale::en, AppLocale::ja}) {
            LocaleSettings::instance().setLocale(locale);
            QWidget window;
            window.resize(1200, 720);
            auto *stack = new NavigationStack(&window);
            auto *layoutBox = new QVBoxLayout(&window);
            layoutBox->setContentsMargins(0, 0, 0, 0);
            layoutBox->addWidget(stack);
            stack->setRoot(new QWidget);
            auto *page = new KeySelection(QStringLiteral("L-Ctrl + L-Shift + a"), {}, params, device, 0);
            auto result = stack->push<QString>(page);
            window.show();
            // Every tab, then the first once more with a key string too long for the key box's
            // font, which the box shows smaller or on two lines.
            for (int shot = 0; shot <= page->tabLabels.size(); ++shot) {
                const bool longString = shot == page->tabLabels.size();
                const int tab = longString ? 0 : shot;
                page->selectTab(tab);
                if (longString)
                    page->setKey(QStringLiteral("R-Command + L-Command + MediaPlayPause"));
                QTest::qWait(50);
                const QString name = QStringLiteral("%1_k%2_tab%3_%4_%5.png")
                                         .arg(device, layout, longString ? QStringLiteral("0_long") : QString::number(tab),
                                              mode ? QStringLiteral("dark") : QStringLiteral("light"),
                                              AppLocaleUtils::languageCode(locale));
                const QString path = QDir(folder).filePath(name);
                if (window.grab().save(path)) {
                    std::printf("%s\n", qPrintable(path));
                } else {
                    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
                    ++failures;
                }
            }
            stack->pop(page);
            QTest::qWait(10);
        }
    }
    return failures ? 1 : 0;
}
