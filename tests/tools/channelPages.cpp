// Renders the manual and the automatic channel pages in both display modes and both languages to
// PNG files, against emulated devices and made-up running applications, so anyone can look at them
// (the automatic page also with an edit refused as the file would pass its limit, and with a save
// its folder refuses):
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
#include "support/readOnlyFolder.h"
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
    // grab renders the whole window. A failed save is reported on stderr and the run goes on,
    // while the path of a written file goes to stdout.
    if (!window->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// A channel file for the port whose rows leave less room under the file's limit than one more row
// of a long name takes.
void putFileNearItsLimit(const QString &port)
{
    ChannelFile file;
    file.processes.append({defaultProcessName, noChannelChange});
    const QString longName = QStringLiteral("PhotoEditorProfessionalEdition2025");
    // Adds numbered rows until the encoded file plus the long name and 20 more characters would
    // pass largestChannelFile. Channels cycle 1 to 10, so app00000 gets 1, app00009 gets 10 and
    // app00010 gets 1 again.
    for (int row = 0;; ++row) {
        file.processes.append({QStringLiteral("app%1").arg(row, 5, 10, QLatin1Char('0')), 1 + row % 10});
        if (encodeChannelFile(file).size() + longName.size() + 20 > largestChannelFile)
            break;
    }
    putFile(channelFilePath(port), encodeChannelFile(file));
}

// The automatic-channel page of the port, loaded, in a window of the start size.
struct ChannelPageShown {
    NavigationStack stack;
    ChannelList *page = nullptr;

    explicit ChannelPageShown(const QString &port)
    {
        stack.resize(1200, 720);
        stack.setRoot(new QWidget);
        page = new ChannelList(port, QStringLiteral("zorv-hollin"));
        stack.push<bool>(page);
        stack.show();
        // Waits up to 20 seconds for the state to be editable and no longer loading; on timeout it
        // only warns, so a picture is still taken.
        if (!QTest::qWaitFor([&] { return page->state()->editable && !page->state()->loading; }, 20000))
            std::fprintf(stderr, "the page did not finish loading\n");
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Exits with 2 unless the output folder is the only argument.
    if (argc != 2) {
        std::fprintf(stderr, "usage: channelPages OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    AppFonts::ensureInstalled();
    QApplication::setFont(AppFonts::textFont(14, 400));

    QTemporaryDir work;
    // Channel files are read through paths relative to the working folder, so the temporary folder
    // keeps the run away from real user files.
    QDir::setCurrent(work.path());
    EmulatedSerialScope serial(1.0);
    for (const char *port : {"COM4", "COM5", "COM6"})
        serial.backend().addDevice(QString::fromLatin1(port));
    // The foreground command is a shell printf that names seven made-up applications, one per
    // line.
    ForegroundCommandsScope commands(
        QString(), QStringLiteral("printf 'notepad\\nGameLauncher\\nchrome\\nPhotoEditorProfessionalEdition2025\\n"
                                  "explorer\\nSpotify\\ncode\\n'"));
    // COM4's file is raw JSON that gives GameLauncher channel 2, the long name channel 10 and code
    // channel 42, besides Default.
    putFile(QStringLiteral("user/channel/COM4.dat"),
            R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"GameLauncher","channel":2},)"
            R"({"process":"PhotoEditorProfessionalEdition2025","channel":10},{"process":"code","channel":42}]})");
    putFileNearItsLimit(QStringLiteral("COM5"));
    putFile(channelFilePath(QStringLiteral("COM6")),
            R"({"enabled":true,"processes":[{"process":"Default","channel":255},{"process":"GameLauncher","channel":2}]})");

    // Each of the two display modes, taken with every locale, gives one set of pictures, whose
    // suffix carries the mode, the language code and .png.
    for (int mode : {0, 1}) {
        setDisplayMode(mode);
        for (AppLocale locale : AppLocaleUtils::locales()) {
            LocaleSettings::instance().setLocale(locale);
            const QString suffix = QLatin1Char('_') + (mode ? QStringLiteral("dark") : QStringLiteral("light"))
                                   + QLatin1Char('_') + AppLocaleUtils::languageCode(locale) + QStringLiteral(".png");
            {
                // Each picture's stack lives in its own block, so it is destroyed before the next
                // page is built.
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
                // chrome has no row in COM4's file, so the picture shows the page with such a
                // process selected.
                page->state()->selectProcess(QStringLiteral("chrome"));
                save(&stack, QDir(folder).filePath(QStringLiteral("channelList") + suffix));
            }
            {
                ChannelPageShown shown(QStringLiteral("COM5"));
                // The long name is added to COM5's nearly full file, and the page refuses it
                // because the file would pass its limit.
                shown.page->state()->_addToListB(QStringLiteral("PhotoEditorProfessionalEdition2025"));
                save(&shown.stack, QDir(folder).filePath(QStringLiteral("channelList_tooLarge") + suffix));
            }
            {
                ChannelPageShown shown(QStringLiteral("COM6"));
                // The folder turns read-only only after the page has loaded, so the page reads the
                // file but the save that _updateChannel starts is refused.
                const ReadOnlyFolder readOnly(channelFolder());
                shown.page->state()->_updateChannel(1, 3);
                // Waits for that save to end, so the picture shows its failure.
                if (!QTest::qWaitFor([&] { return !shown.page->state()->saving(); }, 5000))
                    std::fprintf(stderr, "the save did not end\n");
                save(&shown.stack, QDir(folder).filePath(QStringLiteral("channelList_saveFailed") + suffix));
            }
        }
    }
    return 0;
}
