#pragma once

#include "platform/core/urlOpener.h"
#include "platform/core/windowHost.h"
#include "platform/ui/trayBackend.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

// The window host, the tray and the URL opener as a test sees them. Every request, call and tray step lands in
// one journal, in the order it happened, such as "title Tovrelin", "screen?",
// "frame 360,180 1200x720", "call setTrayMode true", "tray init Tovrelin|Tovrelin|asset/app_icon.ico",
// "tray menu 表示,非表示,-,終了", "tray remove".
struct FakePlatformState {
    QStringList journal;

    // Host side.
    std::optional<ScreenDescription> screen = ScreenDescription{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 1.0};
    QString callError;  // every channel call fails with it when not empty
    QStringList calls() const;  // the channel calls alone, such as "setTrayMode true", "showWindow"

    // Tray side.
    bool trayAvailable = true;
    int iconsShown = 0;
    QString tooltip;
    QList<TrayMenuItem> menu;
    std::function<void(const QString &)> eventHandler;
    int menuPopUps = 0;

    void sendTrayEvent(const QString &event);
    // Runs the menu item with this label, as a click on it would.
    void chooseMenuItem(const QString &label);

    // URL opener side: every address it was handed, in order, opened or not.
    QList<QUrl> urlsAsked;
    bool urlOpenerFails = false;  // as on a desktop without a web browser
};

class FakeWindowHost final : public WindowHost {
public:
    explicit FakeWindowHost(std::shared_ptr<FakePlatformState> state) : _state(std::move(state)) {}
    void setTitle(const QString &title) override;
    void setMinimumSize(QSize size) override;
    void setMaximumSize(QSize size) override;
    void setFrame(QRect frame) override;
    // Answers on a later turn of the event loop, as a real host would.
    QCoro::Task<std::optional<ScreenDescription>> currentScreen() override;
    QCoro::Task<QString> invokeTrayChannel(QString method, std::optional<bool> argument) override;

private:
    std::shared_ptr<FakePlatformState> _state;
};

// Installs a fake host, a fake tray layer and a fake URL opener for the life of a test, and puts the
// previous ones back afterwards (removing any tray icon the test left).
class FakePlatformScope {
public:
    FakePlatformScope();
    ~FakePlatformScope();
    FakePlatformState &state() { return *_state; }

private:
    std::shared_ptr<FakePlatformState> _state;
    std::shared_ptr<WindowHost> _previousHost;
    TrayBackendFactory _previousFactory;
    std::shared_ptr<UrlOpener> _previousOpener;
};
