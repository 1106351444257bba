#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

class ExampleApp;
class NavigationStack;

// The program runs in one of two roles, chosen by its first argument: the main window, or (with
// "multi_window") a window of its own for one key-layout picture.
enum class AppRole { MainWindow, ImageWindow };
AppRole chooseRole(const QStringList &arguments);  // the arguments after the program's name

// "multi_window", the window id and a JSON object with "viewPath", "deviceName" and "direction".
struct ImageWindowArguments {
    int windowId = 0;
    QString viewPath = QStringLiteral("asset/img/no_image.png");
    QString deviceName;
    QString direction;
};
ImageWindowArguments parseImageWindowArguments(const QStringList &arguments);

struct ScreenDescription;

// The main window's first frame on the screen: 1200 x 720 scaled by the screen's factor and centred
// on the whole screen, moved and (only where it is too large) shrunk to lie inside the screen's
// visible part, so the title and the side panel are never off screen.
QRect initialFrame(const ScreenDescription &screen);

// Sends the window's title and size limits to the window host and asks it for the current screen;
// when the answer comes, places the first frame on that screen. Returns at once. (On a screen
// smaller than the minimum size the size limit still holds: the window then starts at the top left
// of the visible part, with its title and side panel on screen.)
void setupWindow();

// The main window: one navigation stack whose root page is the home screen, redrawn when the
// language changes.
class AppWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit AppWindow(QWidget *parent = nullptr);
    NavigationStack *navigation() const { return _navigation; }
    ExampleApp *home() const;

private:
    NavigationStack *_navigation;
    QPointer<ExampleApp> _home;
};

// The main-window role once the toolkit is up: English, the window host and setupWindow, the old
// folders' move, the foreground watcher (living as long as the window) and the home screen shown.
// Nothing here waits; the caller owns the window.
AppWindow *startMainWindow();
// The image-window role: its one window, shown. The caller owns it.
QWidget *startImageWindow(const ImageWindowArguments &arguments);
// Both roles, for main: starts the role the arguments choose and runs the event loop.
int runApplication(const QStringList &arguments);
