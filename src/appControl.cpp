#include "appControl.h"

#include "common/func/backgroundStep.h"
#include "common/func/console.h"
#include "common/func/decimalNumber.h"
#include "common/func/folderMigration.h"
#include "common/theme/appFonts.h"
#include "common/widget/navigationStack.h"
#include "common/widget/translationProvider.h"
#include "core/automaticChannelChange.h"
#include "device/imageViewerWindow.h"
#include "i18n/localeSettings.h"
#include "device/settingScreens.h"
#include "input/deviceUnique.h"
#include "main2.h"
#include "platform/core/windowHost.h"
#include "platform/ui/mainWindowHost.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <memory>

AppRole chooseRole(const QStringList &arguments)
{
    if (!arguments.isEmpty() && arguments.first() == QLatin1String("multi_window"))
        return AppRole::ImageWindow;
    return AppRole::MainWindow;
}

namespace {

// A member that is missing, null or not a text keeps its default.
void takeText(const QJsonObject &object, const char *key, QString &into)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        into = value.toString();
}

const QSize minimumWindowSize(1200, 720);

QCoro::Task<> placeInitialFrame(std::shared_ptr<WindowHost> host)
{
    const std::optional<ScreenDescription> screen = co_await host->currentScreen();
    if (!screen)
        co_return;  // the window keeps the host's own first frame
    consoleLine(QStringLiteral("textScaleFactor=") + QString::number(screen->scaleFactor));
    host->setFrame(initialFrame(*screen));
}

// The position, moved where needed so that the length lies inside the area (a length longer than the
// area starts where the area starts).
int placedInside(int position, int length, int areaStart, int areaLength)
{
    return qBound(areaStart, position, areaStart + qMax(0, areaLength - length));
}

}  // namespace

// The second window's host passes a decimal id and a JSON object; anything else it might pass is
// read as the defaults rather than ending the process.
ImageWindowArguments parseImageWindowArguments(const QStringList &arguments)
{
    ImageWindowArguments result;
    if (arguments.size() > 1)
        result.windowId = readDecimalInt(arguments[1], {DecimalSign::Minus}).value_or(0);
    if (arguments.size() > 2 && !arguments[2].isEmpty()) {
        const QJsonObject object = QJsonDocument::fromJson(arguments[2].toUtf8()).object();
        takeText(object, "viewPath", result.viewPath);
        takeText(object, "deviceName", result.deviceName);
        takeText(object, "direction", result.direction);
    }
    return result;
}

QRect initialFrame(const ScreenDescription &screen)
{
    const QRect centred = centredInitialFrame(screen);
    const QRect area = screen.visibleFrame.isEmpty() ? screen.frame : screen.visibleFrame;
    if (area.isEmpty())
        return centred;
    const QSize size = centred.size().boundedTo(area.size());
    const QPointF centre = QRectF(screen.frame).center();
    const int left = qRound(centre.x() - size.width() / 2.0);
    const int top = qRound(centre.y() - size.height() / 2.0);
    return QRect(placedInside(left, size.width(), area.left(), area.width()),
                 placedInside(top, size.height(), area.top(), area.height()), size.width(), size.height());
}

void setupWindow()
{
    const std::shared_ptr<WindowHost> host = windowHost();
    host->setTitle(QStringLiteral("Tovrelin"));
    host->setMinimumSize(minimumWindowSize);
    host->setMaximumSize(QSize(6000, 3600));
    startWithoutWaiting(placeInitialFrame(host));
}

AppWindow::AppWindow(QWidget *parent) : QMainWindow(parent), _navigation(new NavigationStack(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setCentralWidget(_navigation);
    _home = new ExampleApp;
    _navigation->setRoot(_home);
    new TranslationProvider(_home, [this] {
        setLocale(TranslationProvider::locale());
        if (_home)
            _home->refresh();
    });
}

ExampleApp *AppWindow::home() const { return _home; }

AppWindow *startMainWindow()
{
    AppFonts::ensureInstalled();
    // Every text is in the one family, the toolkit's own widgets included: a second family would
    // mean a second font to open at start.
    QApplication::setFont(AppFonts::textFont(14, 400));
    LocaleSettings::instance().setLocale(AppLocale::en);
    registerKeyPickerPanels();
    registerSettingScreens();
    auto *window = new AppWindow;
    setWindowHost(std::make_shared<MainWindowHost>(window));
    setupWindow();
    startWithoutWaiting(moveOldFolders());
    activeWindowCheck(window);
    window->show();
    return window;
}

// The image window is a program of its own: English (United States) only, no text tables, no
// display mode, nothing of the main window's start.
QWidget *startImageWindow(const ImageWindowArguments &arguments)
{
    AppFonts::ensureInstalled();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto *window = new ImageViewerWindow(arguments.viewPath, arguments.deviceName, arguments.direction);
    window->show();
    return window;
}

int runApplication(const QStringList &arguments)
{
    std::unique_ptr<QWidget> window;
    if (chooseRole(arguments) == AppRole::ImageWindow)
        window.reset(startImageWindow(parseImageWindowArguments(arguments)));
    else
        window.reset(startMainWindow());
    return QApplication::exec();
}
