/*
 * Opens an X11 connection through xcb without blocking the user-interface thread, sends batches of
 * requests, matches their replies and reports property-change events. open starts a detached
 * worker that connects the socket and awaits the server's greeting, sharing an Opening with the
 * caller. The caller waits up to a limit and then takes whatever connection the worker left there.
 * Once the connection is open, a socket notifier and queued reads drive readWhatCame, which drains
 * events and the replies owed to the queue of waiting requests. properties and atoms both go
 * through ask; drop ends the connection and wakes every waiter.
 */
#include "platform/core/x11Connection.h"

#include "common/func/oneShotWait.h"
#include "common/func/timeSource.h"
#include "platform/core/x11DisplaySocket.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

// Shared by the user-interface thread and the worker that opens the connection. The worker never
// waits for the user-interface thread, and that thread never waits for the worker: whichever gives
// up or ends last frees what the other left.
struct X11Connection::Opening {
    // Guards every field below except calledOff. calledOff is atomic because connectToX11Display
    // reads it outside the lock while connecting.
    std::mutex lock;
    std::atomic<bool> calledOff{false};
    int socketCopy = -1;  // the socket while the server's greeting is awaited, to wake that wait
    bool done = false;
    xcb_connection_t *connection = nullptr;  // made, and not taken yet
    int screen = 0;
    QString error;
    std::function<void()> wake;  // the opener's wait; run on the user-interface thread only

    // No one waits any longer: a greeting still awaited ends at once, a connection made is closed.
    void callOff()
    {
        // Taken so that the worker cannot publish its socket copy or hand over a connection
        // between the checks below.
        std::lock_guard guard(lock);
        calledOff = true;
        // shutdown rather than close: the duplicate still belongs to the worker, which closes it
        // itself. Shutting the socket down makes the greeting's blocked read end at once.
        if (socketCopy >= 0)
            ::shutdown(socketCopy, SHUT_RDWR);
        // A connection is here only when the worker finished and the opener never took it.
        if (connection)
            xcb_disconnect(std::exchange(connection, nullptr));
    }
};

// The answers to one batch of questions. The replies are the library's, freed with the answers.
struct X11Connection::Answers {
    struct One {
        // Allocated by xcb and freed in the destructor below.
        void *reply = nullptr;
        bool refused = false;
    };
    std::vector<One> got;
    // Counts down as replies arrive; zero means the batch is complete.
    size_t missing = 0;
    std::function<void()> wake;  // the asker's wait; empty once it stopped waiting
    ~Answers()
    {
        for (One &one : got)
            std::free(one.reply);
    }
};

namespace {

QString refusal(const QByteArray &display)
{
    return QStringLiteral("the X11 display '") + QString::fromLocal8Bit(display) + QStringLiteral("' refused the connection");
}

// The bytes of a reply's value that the reply really holds (its length counts them).
QByteArray propertyValue(const xcb_get_property_reply_t *reply, quint32 longestBytes)
{
    // reply->length counts 4-byte units beyond the fixed header. Example: length 3 holds 12 bytes;
    // with 20 bytes claimed and longestBytes 8, the result is 8 bytes.
    const qint64 held = qint64(reply->length) * 4;
    const qint64 said = qint64(xcb_get_property_value_length(reply));
    const qint64 length = std::clamp<qint64>(std::min(said, held), 0, longestBytes);
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), qsizetype(length));
}

}  // namespace

X11Connection::X11Connection(QObject *parent) : QObject(parent) {}

X11Connection::~X11Connection()
{
    // The opener stops waiting now rather than at its limit: its step ends with the connection.
    if (_opening) {
        // Called off before the wake, so a worker still connecting discards its result instead of
        // leaving it in the shared state.
        _opening->callOff();
        if (_opening->wake)
            _opening->wake();
    }
    // Wakes any batch still waiting and closes the connection.
    drop();
}

QCoro::Task<QString> X11Connection::open(int limitMs)
{
    const QByteArray display = qgetenv("DISPLAY");
    // Kept even when empty, for the error texts below.
    _display = QString::fromLocal8Bit(display);
    if (display.isEmpty())
        co_return QStringLiteral("no X11 display (DISPLAY is not set)");
    // Shared with the worker, so the state lives until whichever side finishes last.
    auto opening = std::make_shared<Opening>();
    OneShotWait wait(scaledMs(limitMs));
    // Set before the thread exists, so the worker always finds it.
    opening->wake = wait.waker();
    try {
        // A failed thread start throws system_error before _opening is set, so the destructor
        // finds nothing to call off.
        std::thread(openOnWorker, opening, display).detach();
    } catch (const std::system_error &e) {
        co_return QStringLiteral("cannot start the connection to the X11 display: ") + QString::fromLocal8Bit(e.what());
    }
    // Recorded only once the worker runs, so that the destructor can call it off.
    _opening = opening;
    QPointer<X11Connection> self(this);
    co_await wait;
    if (!self)
        co_return QStringLiteral("the connection ended");  // the destructor called the opening off
    // Cleared first, so that a later destruction does not call off an opening that has already
    // been settled.
    _opening.reset();
    xcb_connection_t *connection = nullptr;
    int screen = 0;
    QString error;
    bool done = false;
    {
        std::lock_guard guard(opening->lock);
        done = opening->done;
        // Taken by exchange, so the callOff below cannot disconnect a connection that was handed
        // over.
        connection = std::exchange(opening->connection, nullptr);
        screen = opening->screen;
        error = opening->error;
    }
    if (!done) {
        // The limit ran out. Calling off shuts the socket down, and the worker disconnects
        // whatever it still makes.
        opening->callOff();
        co_return QStringLiteral("the X11 display '") + _display + QStringLiteral("' did not answer");
    }
    // The worker finished with no connection: the error is the socket's or the refusal.
    if (!connection)
        co_return error;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Steps to the screen the socket named. Example: a setup with one screen and screen 1
    // requested leaves rem at 0, which is reported below.
    for (int i = 0; i < screen && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem <= 0) {
        xcb_disconnect(connection);
        co_return QStringLiteral("the X11 display '") + _display + QStringLiteral("' has no screen ") + QString::number(screen);
    }
    _root = screens.data->root;
    _connection = connection;
    // Calls readWhatCame whenever xcb's socket has data to read.
    _readable = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(_connection), QSocketNotifier::Read);
    connect(_readable.get(), &QSocketNotifier::activated, this, &X11Connection::readWhatCame);
    co_return QString();
}

void X11Connection::openOnWorker(std::shared_ptr<Opening> opening, QByteArray display)
{
    // Blocks on this worker thread; calledOff lets the attempt give up early.
    X11DisplaySocket socket = connectToX11Display(display, opening->calledOff);
    xcb_connection_t *connection = nullptr;
    QString error = socket.error;
    if (socket.fd >= 0) {
        {
            std::lock_guard guard(opening->lock);
            // Checked under the lock. If the opener already gave up, the socket is closed here and
            // never reaches xcb. Otherwise a duplicate is published so that callOff can shut the
            // socket down during the greeting.
            if (opening->calledOff) {
                ::close(socket.fd);
                socket.fd = -1;
            } else {
                // A failed duplicate leaves -1, and callOff then has nothing to shut down.
                opening->socketCopy = ::fcntl(socket.fd, F_DUPFD_CLOEXEC, 0);
            }
        }
        if (socket.fd >= 0) {
            // Authorization is passed only when the socket came with an authorization name.
            xcb_auth_info_t auth{int(socket.authName.size()), socket.authName.data(), int(socket.authData.size()),
                                 socket.authData.data()};
            // The library owns the socket from here, and closes it if the greeting fails.
            connection = xcb_connect_to_fd(socket.fd, socket.authName.isEmpty() ? nullptr : &auth);
            // xcb_connect_to_fd returns a connection object even on failure and flags the error on
            // it, so the object still has to be disconnected.
            if (xcb_connection_has_error(connection)) {
                xcb_disconnect(connection);
                connection = nullptr;
                error = refusal(display);
            }
        }
    }
    std::lock_guard guard(opening->lock);
    // Closed under the lock, so callOff never shuts down a descriptor number that was closed and
    // then reused.
    if (opening->socketCopy >= 0)
        ::close(std::exchange(opening->socketCopy, -1));
    // Nobody will read the results any more, so a connection made is closed here and nothing is
    // stored.
    if (opening->calledOff) {
        if (connection)
            xcb_disconnect(connection);
        return;
    }
    opening->connection = connection;
    opening->screen = socket.screen;
    opening->error = error;
    opening->done = true;
    // Queued to the application object's thread, because the opener's wait may only be woken on
    // the user-interface thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), opening->wake, Qt::QueuedConnection);
}

QCoro::Task<std::shared_ptr<X11Connection::Answers>> X11Connection::ask(size_t count, Sender send, int limitMs)
{
    // Without a connection, or when the batch would push the queue past mostWaiting, nothing is
    // sent and an empty pointer means failure.
    if (!_connection || _waiting.size() + count > mostWaiting)
        co_return std::shared_ptr<Answers>();
    auto answers = std::make_shared<Answers>();
    answers->got.resize(count);
    answers->missing = count;
    for (size_t i = 0; i < count; ++i)
        _waiting.push_back({send(_connection, i), answers, i});
    xcb_flush(_connection);
    readSoon();  // the flush may have read answers already, which the socket no longer shows
    // An empty batch is complete at once.
    if (count == 0)
        co_return answers;
    OneShotWait wait(scaledMs(limitMs));
    answers->wake = wait.waker();
    co_await wait;
    // Cleared so that a late reply finds no waiter. The answers stay alive through the queue
    // entries still holding them.
    answers->wake = nullptr;
    // An incomplete batch fails as a whole. Replies that come later are still taken off the queue
    // and freed with the answers.
    co_return answers->missing == 0 ? answers : std::shared_ptr<Answers>();
}

QCoro::Task<std::optional<std::vector<X11PropertyAnswer>>> X11Connection::properties(std::vector<X11PropertyQuery> queries,
                                                                                     int limitMs)
{
    // queries lives in this coroutine's frame, which outlasts ask, so the reference in the lambda
    // stays valid.
    const std::shared_ptr<Answers> answers = co_await ask(
        queries.size(),
        [&queries](xcb_connection_t *connection, size_t i) {
            const X11PropertyQuery &query = queries[i];
            // The length is asked in 4-byte units, rounded up: longestBytes 10 asks for 3 units,
            // and propertyValue trims the result to 10 bytes.
            return xcb_get_property(connection, 0, query.window, query.property, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                    (query.longestBytes + 3) / 4)
                .sequence;
        },
        limitMs);
    if (!answers)
        co_return std::nullopt;
    std::vector<X11PropertyAnswer> result;
    for (size_t i = 0; i < queries.size(); ++i) {
        const Answers::One &one = answers->got[i];
        // One refused property gives an empty entry, while the others are still returned.
        if (one.refused || !one.reply) {
            result.emplace_back(std::nullopt);
            continue;
        }
        const auto *reply = static_cast<const xcb_get_property_reply_t *>(one.reply);
        X11Property property;
        property.type = reply->type;
        property.format = reply->format;
        property.value = propertyValue(reply, queries[i].longestBytes);
        // True when the server holds more beyond the length asked, or when trimming dropped bytes.
        // Example: a 12-byte value with longestBytes 10 keeps 10 bytes and is marked.
        property.cutShort = reply->bytes_after > 0
                         || qint64(xcb_get_property_value_length(reply)) > qint64(property.value.size());
        result.emplace_back(std::move(property));
    }
    co_return result;
}

QCoro::Task<std::optional<std::vector<quint32>>> X11Connection::atoms(QList<QByteArray> names, int limitMs)
{
    const std::shared_ptr<Answers> answers = co_await ask(
        size_t(names.size()),
        [&names](xcb_connection_t *connection, size_t i) {
            const QByteArray &name = names[qsizetype(i)];
            // only_if_exists is 0, so an unknown name gets a new atom rather than none.
            return xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()).sequence;
        },
        limitMs);
    if (!answers)
        co_return std::nullopt;
    std::vector<quint32> result;
    for (const Answers::One &one : answers->got) {
        // Unlike properties, a single failed atom fails the whole list.
        if (one.refused || !one.reply)
            co_return std::nullopt;
        result.push_back(static_cast<const xcb_intern_atom_reply_t *>(one.reply)->atom);
    }
    co_return result;
}

void X11Connection::followProperties(quint32 window)
{
    if (!_connection)
        return;
    const quint32 mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Sets this client's event mask on the window to property changes only.
    xcb_change_window_attributes(_connection, window, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(_connection);
    readSoon();
}

void X11Connection::readSoon()
{
    // At most one queued read is outstanding at a time.
    if (_readPending)
        return;
    _readPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            _readPending = false;
            readWhatCame();
        },
        Qt::QueuedConnection);
}

// Takes everything the library has read or can read without waiting: the reports of changes, and
// the answers, which come in the order of the questions.
void X11Connection::readWhatCame()
{
    std::vector<std::pair<quint32, quint32>> changes;
    bool progress = true;
    while (_connection && progress) {
        progress = false;
        // Events and replies are polled in turns until a whole pass finds neither, since each poll
        // may read more from the socket.
        while (xcb_generic_event_t *event = xcb_poll_for_event(_connection)) {
            progress = true;
            // 0x7f clears the top bit, which the protocol sets on events sent by another client,
            // so those notifications count as well.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
                changes.emplace_back(notify->window, notify->atom);
            }
            std::free(event);
        }
        while (!_waiting.empty()) {
            void *reply = nullptr;
            xcb_generic_error_t *error = nullptr;
            // Only the front is polled, because replies come in queue order; a zero result means
            // its reply has not come yet.
            if (!xcb_poll_for_reply(_connection, _waiting.front().sequence, &reply, &error))
                break;
            progress = true;
            const Waiting done = std::move(_waiting.front());
            _waiting.pop_front();
            Answers::One &one = done.answers->got[done.index];
            one.reply = reply;
            // Refused when the server answered with an error or nothing came back.
            one.refused = error != nullptr || reply == nullptr;
            std::free(error);
            // Wakes the asker when its batch's last reply arrives, if it still waits.
            if (--done.answers->missing == 0 && done.answers->wake)
                done.answers->wake();
        }
    }
    // Tested after draining, so everything already read is still delivered.
    const bool broke = _connection && xcb_connection_has_error(_connection);
    QPointer<X11Connection> self(this);
    // Emitted only after reading ends. A receiver may delete this object, so the guard is checked
    // after each emit.
    for (const auto &[window, property] : changes) {
        emit propertyChanged(window, property);
        if (!self)
            return;
    }
    if (broke) {
        // Dropped before lost is emitted, so that receivers already find no connection.
        drop();
        emit lost();
    }
}

void X11Connection::drop()
{
    // Reset first, so that no read is signalled on a descriptor about to close.
    _readable.reset();
    // Whoever still waits learns now that no answer comes.
    std::deque<Waiting> waiting = std::exchange(_waiting, {});
    for (const Waiting &w : waiting) {
        if (w.answers->wake)
            w.answers->wake();
    }
    // Disconnecting also closes xcb's socket.
    if (_connection)
        xcb_disconnect(std::exchange(_connection, nullptr));
}
