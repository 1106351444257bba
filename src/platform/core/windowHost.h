#pragma once

#include <QCoroTask>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// The screen on which the main window lies, in the screen's own (device) pixels.
struct ScreenDescription {
    QRect frame;         // the whole screen
    QRect visibleFrame;  // less task bars and docks
    double scaleFactor = 1.0;
};

// The native side of the main window: its title, size limits and frame, and the method channel
// "veltrana/tray_mode" through which the tray shows, hides and closes it. The program talks to the
// window only through this, so tests put a fake in its place.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    // Window requests: nobody waits for them and their failures are not reported; the host applies
    // them in the order in which they were sent. Sizes are the toolkit's (logical) pixels.
    virtual void setTitle(const QString &title) = 0;
    virtual void setMinimumSize(QSize size) = 0;
    virtual void setMaximumSize(QSize size) = 0;
    // The window's frame in the screen's own pixels, as the screen description gives them.
    virtual void setFrame(QRect frame) = 0;
    // Nothing when the host cannot tell.
    virtual QCoro::Task<std::optional<ScreenDescription>> currentScreen() = 0;

    // One call on the tray channel ("setTrayMode" with a bool, "showWindow", "hideWindow",
    // "closeWindow"); answers with the error's text, empty when the host took the call.
    virtual QCoro::Task<QString> invokeTrayChannel(QString method, std::optional<bool> argument) = 0;
};

// The process's host. Before one is installed (and after it is removed) requests go nowhere and
// channel calls fail with "no window host".
std::shared_ptr<WindowHost> windowHost();
bool hasWindowHost();
// Returns the previous host; nullptr removes it.
std::shared_ptr<WindowHost> setWindowHost(std::shared_ptr<WindowHost> host);

// The main window's first frame: 1200 x 720 scaled by the screen's factor, centred on the screen's
// whole frame (not on its visible part).
QRect centredInitialFrame(const ScreenDescription &screen);
