/*
 * Fakes the window host, tray backend and URL opener over one shared FakePlatformState, so a test
 * can set their answers and read back a single ordered journal. FakePlatformScope installs all
 * three, keeping what each setter returned, and its destructor destroys the tray first and then
 * reinstalls the previous factory, host and opener. The tray backend counts shown icons and keeps
 * the menu and event handler, which sendTrayEvent and chooseMenuItem use to act as the user would.
 */
#include "support/fakePlatform.h"

#include "common/func/waker.h"
#include "platform/ui/appTray.h"

#include <QCoroSignal>
#include <QTimer>

namespace {

QString sizeText(QSize size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }

class FakeTrayBackend final : public TrayBackend {
public:
    explicit FakeTrayBackend(std::shared_ptr<FakePlatformState> state) : _state(std::move(state)) {}
    // The count is taken back only if init succeeded and remove has not run since, so iconsShown
    // matches the shown backends; dropping the handler makes later sendTrayEvent calls do nothing.
    ~FakeTrayBackend() override
    {
        if (_shown)
            --_state->iconsShown;
        _state->eventHandler = nullptr;
    }

    bool init(const QString &title, const QString &tooltip, const QString &iconFile) override
    {
        _state->journal.append(QStringLiteral("tray init ") + title + u'|' + tooltip + u'|' + iconFile);
        // The attempt is journaled even when no tray is available; nothing else changes then.
        if (!_state->trayAvailable)
            return false;
        _shown = true;
        ++_state->iconsShown;
        _state->tooltip = tooltip;
        return true;
    }
    void onEvent(std::function<void(const QString &)> handler) override
    {
        _state->eventHandler = std::move(handler);
    }
    void setContextMenu(const QList<TrayMenuItem> &items) override
    {
        QStringList labels;
        for (const TrayMenuItem &item : items)
            labels.append(item.label.isEmpty() ? QStringLiteral("-") : item.label);
        _state->journal.append(QStringLiteral("tray menu ") + labels.join(u','));
        _state->menu = items;
    }
    void popUpContextMenu() override { ++_state->menuPopUps; }
    void remove() override
    {
        _state->journal.append(QStringLiteral("tray remove"));
        if (_shown)
            --_state->iconsShown;
        _shown = false;
    }

private:
    std::shared_ptr<FakePlatformState> _state;
    bool _shown = false;
};

class FakeUrlOpener final : public UrlOpener {
public:
    explicit FakeUrlOpener(std::shared_ptr<FakePlatformState> state) : _state(std::move(state)) {}
    bool open(const QUrl &url) override
    {
        _state->urlsAsked.append(url);
        return !_state->urlOpenerFails;
    }

private:
    std::shared_ptr<FakePlatformState> _state;
};

}  // namespace

QStringList FakePlatformState::calls() const
{
    QStringList result;
    for (const QString &entry : journal) {
        // Keeps the text after the five-character "call " prefix, so "call setTrayMode true"
        // yields "setTrayMode true".
        if (entry.startsWith(QLatin1String("call ")))
            result.append(entry.mid(5));
    }
    return result;
}

void FakePlatformState::sendTrayEvent(const QString &event)
{
    if (eventHandler)
        eventHandler(event);
}

void FakePlatformState::chooseMenuItem(const QString &label)
{
    for (const TrayMenuItem &item : menu) {
        if (item.label == label && item.action) {
            const auto action = item.action;  // the item may go with the tray it removes
            action();
            return;
        }
    }
}

void FakeWindowHost::setTitle(const QString &title) { _state->journal.append(QStringLiteral("title ") + title); }
void FakeWindowHost::setMinimumSize(QSize size) { _state->journal.append(QStringLiteral("minimum ") + sizeText(size)); }
void FakeWindowHost::setMaximumSize(QSize size) { _state->journal.append(QStringLiteral("maximum ") + sizeText(size)); }

void FakeWindowHost::setFrame(QRect frame)
{
    _state->journal.append(QStringLiteral("frame %1,%2 ").arg(frame.x()).arg(frame.y()) + sizeText(frame.size()));
}

QCoro::Task<std::optional<ScreenDescription>> FakeWindowHost::currentScreen()
{
    _state->journal.append(QStringLiteral("screen?"));
    // The state is held by a local copy so it stays reachable across the suspension, and the
    // answer is whatever screen holds when the zero-delay timer fires, not when the call began.
    const auto state = _state;
    Waker waker;
    QTimer::singleShot(0, &waker, &Waker::wake);
    co_await qCoro(&waker, &Waker::woke);
    co_return std::optional<ScreenDescription>(state->screen);
}

QCoro::Task<QString> FakeWindowHost::invokeTrayChannel(QString method, std::optional<bool> argument)
{
    QString entry = QStringLiteral("call ") + method;
    if (argument)
        entry += *argument ? QStringLiteral(" true") : QStringLiteral(" false");
    _state->journal.append(entry);
    co_return QString(_state->callError);  // a copy: QCoro moves from an lvalue given to co_return
}

FakePlatformScope::FakePlatformScope()
    : _state(std::make_shared<FakePlatformState>())
{
    _previousHost = setWindowHost(std::make_shared<FakeWindowHost>(_state));
    _previousFactory = AppTray::instance().setBackendFactory(
        [state = _state] { return std::make_unique<FakeTrayBackend>(state); });
    _previousOpener = setUrlOpener(std::make_shared<FakeUrlOpener>(_state));
}

FakePlatformScope::~FakePlatformScope()
{
    // Any tray the test left is destroyed while this scope's state still lives, before the
    // previous factory is put back.
    AppTray::instance().destroySystemTray();
    AppTray::instance().setBackendFactory(_previousFactory);
    setWindowHost(_previousHost);
    setUrlOpener(_previousOpener);
}
