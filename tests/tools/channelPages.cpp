// Renders the manual and the automatic channel pages in both display modes and both languages to
// PNG files, against emulated devices and made-up running applications, so anyone can look at them:
// channelPages OUTPUT_FOLDER
#include "channelList.h"
#include "common/theme/appFonts.h"
#include "common/theme/displayMode.h"
#include "common/widget/navigationStack.h"
#include "core/channelListLogic.h"
#include "deviceControlPage.h"
#include "i18n/localeSettings.h"
#include "support/emulatedSerial.h"
#include "support/foregroundCommandsScope.h"
#include "support/testFiles.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

void save(QWidget *window, const QString &path)
{
    QTest::qWait(50);  // layouts and pending paints
    if (!window->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: channelPages OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    AppFonts::ensureInstalled();
    QApplication::setFont(AppFonts::textFont(14, 400));

    QTemporaryDir work;
    QDir::setCurrent(work.path());
    EmulatedSerialScope serial(1.0);
    serial.backend().addDevice(QStringLiteral("COM4"));
    ForegroundCommandsScope commands(
        QString(), QStringLiteral("printf 'notepad\\nGameLauncher\\nchrome\\nPhotoEditorProfessionalEdition2025\\n"
                                  "explorer\\nSpotify\\ncode\\n'"));
    putFile(QStringLiteral("user/channel/COM4.dat"),
            R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"GameLauncher","channel":2},)"
            R"({"process":"PhotoEditorProfessionalEdition2025","channel":10},{"process":"code","channel":42}]})");

    for (int mode : {0, 1}) {
        setDisplayMode(mode);
        for (AppLocale locale : AppLocaleUtils::locales()) {
            LocaleSettings::instance().setLocale(locale);
            const QString suffix = QLatin1Char('_') + (mode ? QStringLiteral("dark") : QStringLiteral("light"))
                                   + QLatin1Char('_') + AppLocaleUtils::languageCode(locale) + QStringLiteral(".png");
            {
                NavigationStack stack;
                stack.resize(1200, 720);
                stack.setRoot(new QWidget);
                stack.push<bool>(new DeviceControl(QStringLiteral("COM4"), QStringLiteral("zorv-hollin")));
                stack.show();
                save(&stack, QDir(folder).filePath(QStringLiteral("deviceControl") + suffix));
            }
            {
                NavigationStack stack;
                stack.resize(1200, 720);
                stack.setRoot(new QWidget);
                auto *page = new ChannelList(QStringLiteral("COM4"), QStringLiteral("zorv-hollin"));
                stack.push<bool>(page);
                stack.show();
                if (!QTest::qWaitFor([&] { return page->state()->editable && !page->state()->loading; }, 5000))
                    std::fprintf(stderr, "the page did not finish loading\n");
                page->state()->selectProcess(QStringLiteral("chrome"));
                save(&stack, QDir(folder).filePath(QStringLiteral("channelList") + suffix));
            }
        }
    }
    return 0;
}
