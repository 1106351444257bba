/*
 * Answers questions about the desktop's windows over an X11Connection held by value. open connects
 * and then resolves three atom names in one batch. activeWindow and listedWindows read a window
 * list on the root through windowList, and programNames asks three properties per window in
 * batches and hands each triple to x11ProgramName. Each call spreads one nominal time limit over
 * its steps with nominalMsLeft, and after every co_await it checks through a QPointer that the
 * object still exists before touching members. open has to succeed first, because the other calls
 * use the atoms it stores.
 */
#include "platform/core/x11Desktop.h"

#include "common/func/timeSource.h"
#include "platform/core/x11ProgramName.h"

#include <QPointer>

#include <cmath>
#include <cstring>

namespace {

constexpr quint32 windowType = 33;          // WINDOW
constexpr quint32 windowClassAtom = 67;     // WM_CLASS
constexpr quint32 clientMachineAtom = 36;   // WM_CLIENT_MACHINE
// Windows named in one batch of questions: few enough that the questions always fit the socket.
constexpr size_t windowsPerBatch = X11Connection::mostWaiting / 3 - 1;

// Nominal milliseconds left of a limit (nominal) that started at startMs (monotonicMs).
int nominalMsLeft(qint64 startMs, int limitMs)
{
    // A scale of 0 or below counts as 1. Elapsed milliseconds are divided by the scale and rounded
    // up, so with scale 2, 301 ms gone and a 500 ms limit, 500 - ceil(150.5) = 349 are left.
    const double scale = timeScale() > 0 ? timeScale() : 1.0;
    return limitMs - int(std::ceil(double(monotonicMs() - startMs) / scale));
}

}  // namespace

X11Desktop::X11Desktop(QObject *parent) : QObject(parent)
{
    // Only a change of the active-window atom on the root is passed on. followActiveWindow follows
    // every property of the root, so every other change is dropped here.
    connect(&_connection, &X11Connection::propertyChanged, this, [this](quint32 window, quint32 property) {
        if (window == _connection.rootWindow() && property == _activeWindowAtom)
            emit activeWindowChanged();
    });
    connect(&_connection, &X11Connection::lost, this, &X11Desktop::lost);
}

QCoro::Task<QString> X11Desktop::open(int limitMs)
{
    const qint64 start = monotonicMs();
    QPointer<X11Desktop> self(this);
    // self shows whether this object was destroyed while the coroutine was suspended; after that,
    // no member may be touched.
    const QString error = co_await _connection.open(limitMs);
    if (!self || !error.isEmpty())
        co_return error;
    QList<QByteArray> names;
    names << QByteArrayLiteral("_NET_ACTIVE_WINDOW") << QByteArrayLiteral("_NET_CLIENT_LIST")
          << QByteArrayLiteral("_NET_WM_PID");
    const std::optional<std::vector<quint32>> atoms =
        co_await _connection.atoms(std::move(names), std::max(1, nominalMsLeft(start, limitMs)));
    if (!self)
        co_return QStringLiteral("the connection ended");
    if (!atoms)
        co_return QStringLiteral("the X11 display '") + displayName() + QStringLiteral("' did not answer");
    // The atoms come back in the order the names were given, so indexes 0, 1 and 2 match the three
    // names above.
    _activeWindowAtom = (*atoms)[0];
    _clientListAtom = (*atoms)[1];
    _processIdAtom = (*atoms)[2];
    co_return QString();
}

void X11Desktop::followActiveWindow() { _connection.followProperties(_connection.rootWindow()); }

QCoro::Task<std::optional<std::vector<quint32>>> X11Desktop::windowList(quint32 property, quint32 longest, int limitMs)
{
    std::vector<X11PropertyQuery> query(1);
    // Each item of a window list is 32 bits, so `longest` windows take longest * 4 bytes; the
    // active window asks for 1 and reads 4 bytes.
    query[0] = X11PropertyQuery{_connection.rootWindow(), property, longest * 4};
    const std::optional<std::vector<X11PropertyAnswer>> answers = co_await _connection.properties(std::move(query), limitMs);
    if (!answers)
        co_return std::nullopt;
    std::vector<quint32> windows;
    const X11PropertyAnswer &list = answers->front();
    if (!list || list->type != windowType || list->format != 32)
        co_return windows;  // no list, or not a list of windows
    // A trailing piece shorter than 4 bytes is skipped, each item is copied without byte swapping,
    // and 0 entries are left out.
    for (qsizetype at = 0; at + 4 <= list->value.size(); at += 4) {
        quint32 window = 0;
        std::memcpy(&window, list->value.constData() + at, sizeof window);
        if (window != 0)
            windows.push_back(window);
    }
    co_return windows;
}

QCoro::Task<std::optional<quint32>> X11Desktop::activeWindow(int limitMs)
{
    const std::optional<std::vector<quint32>> windows = co_await windowList(_activeWindowAtom, 1, limitMs);
    if (!windows)
        co_return std::nullopt;
    // A missing or empty list means no window is in front, which is reported as 0.
    co_return windows->empty() ? 0 : windows->front();
}

QCoro::Task<std::optional<std::vector<quint32>>> X11Desktop::listedWindows(int limitMs)
{
    return windowList(_clientListAtom, mostListedWindows, limitMs);
}

QCoro::Task<std::optional<QStringList>> X11Desktop::programNames(std::vector<quint32> windows, int limitMs)
{
    const qint64 start = monotonicMs();
    QPointer<X11Desktop> self(this);
    QStringList names;
    // A batch holds windowsPerBatch (256 / 3 - 1 = 84) windows, which is 252 questions and stays
    // under mostWaiting. An empty list runs no batch and returns an empty list.
    for (size_t first = 0; first < windows.size(); first += windowsPerBatch) {
        const size_t end = std::min(windows.size(), first + windowsPerBatch);
        std::vector<X11PropertyQuery> queries;
        for (size_t i = first; i < end; ++i) {
            queries.push_back({windows[i], _processIdAtom, x11ProcessIdBytes});
            queries.push_back({windows[i], windowClassAtom, x11NameBytes});
            queries.push_back({windows[i], clientMachineAtom, x11NameBytes});
        }
        // The limit is checked before each batch, so no batch starts after time has run out.
        const int left = nominalMsLeft(start, limitMs);
        if (left <= 0)
            co_return std::nullopt;
        const std::optional<std::vector<X11PropertyAnswer>> answers = co_await _connection.properties(queries, left);
        if (!self || !answers)
            co_return std::nullopt;
        // Answers come back in groups of three (pid, class, machine), in the order they were
        // queued. Each window appends exactly one name, so `names` stays aligned with `windows`.
        for (size_t at = 0; at + 2 < answers->size(); at += 3) {
            const std::vector<X11PropertyAnswer> &a = *answers;
            // A window that went meanwhile is refused: it names nothing.
            const bool gone = !a[at] || !a[at + 1] || !a[at + 2];
            names.append(gone ? QString() : x11ProgramName({*a[at], *a[at + 1], *a[at + 2]}));
        }
    }
    co_return names;
}
