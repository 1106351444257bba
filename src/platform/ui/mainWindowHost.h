#pragma once

#include "platform/core/windowHost.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

// The window host of a desktop where the program owns its window: it acts on that top-level widget
// directly. Screen frames are given in the screen's device pixels, so a frame of 1200 x 720 scaled
// by the screen's factor is a window of 1200 x 720 of the toolkit's pixels.
//
// While the tray has told it that tray mode is on (the icon and its menu are up), the window's own
// close button hides the window behind the icon, as tray programs do, so the program and its
// automatic channel change go on; the tray menu's quit item ("closeWindow") closes the window and
// ends the program, from a hidden window too.
class MainWindowHost final : public QObject, public WindowHost {
public:
    // endProgram ends the event loop; tests watch it instead.
    explicit MainWindowHost(QWidget *window, std::function<void()> endProgram = {});

    void setTitle(const QString &title) override;
    void setMinimumSize(QSize size) override;
    void setMaximumSize(QSize size) override;
    void setFrame(QRect frame) override;
    QCoro::Task<std::optional<ScreenDescription>> currentScreen() override;
    QCoro::Task<QString> invokeTrayChannel(QString method, std::optional<bool> argument) override;

    bool trayMode() const { return _trayMode; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString hideWindow();
    QString closeWindow();

    QPointer<QWidget> _window;
    std::function<void()> _endProgram;
    bool _trayMode = false;
    bool _closing = false;  // the quit item's close, which no tray mode holds back
};
