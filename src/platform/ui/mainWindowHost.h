#pragma once

#include "platform/core/windowHost.h"

#include <QPointer>
#include <QWidget>

// The window host of a desktop where the program owns its window: it acts on that top-level widget
// directly. Screen frames are given in the screen's device pixels, so a frame of 1200 x 720 scaled
// by the screen's factor is a window of 1200 x 720 of the toolkit's pixels.
class MainWindowHost final : public WindowHost {
public:
    explicit MainWindowHost(QWidget *window);

    void setTitle(const QString &title) override;
    void setMinimumSize(QSize size) override;
    void setMaximumSize(QSize size) override;
    void setFrame(QRect frame) override;
    QCoro::Task<std::optional<ScreenDescription>> currentScreen() override;
    QCoro::Task<QString> invokeTrayChannel(QString method, std::optional<bool> argument) override;

    bool trayMode() const { return _trayMode; }

private:
    QString hideWindow();

    QPointer<QWidget> _window;
    bool _trayMode = false;
};
