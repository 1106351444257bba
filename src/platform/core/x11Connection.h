#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
struct xcb_connection_t;

// One property of a window, as much of it as was asked for.
struct X11Property {
    quint32 type = 0;       // 0 (None): the window has no such property
    int format = 0;         // bits per item: 8, 16 or 32
    QByteArray value;
    bool cutShort = false;  // the property holds more than was asked for
};

struct X11PropertyQuery {
    quint32 window = 0;
    quint32 property = 0;
    quint32 longestBytes = 0;  // read at most this much of the value
};

// The answer to one query; nothing when the server refused it (the window is gone).
using X11PropertyAnswer = std::optional<X11Property>;

// A connection of the program's own to the X server, which never makes the user-interface thread
// wait: it is opened on a worker thread, and every answer is read when the connection's socket has
// something to read. A question the server leaves unanswered ends, for the one who asked, at its
// time limit; what the server says later is read and dropped. So a server that stops answering
// freezes no screen, and ending the connection (or the program) leaves nothing behind. The
// questions waiting for an answer are few (a server that stopped reading could otherwise fill the
// socket and make a write wait): beyond them a question is refused at once.
class X11Connection : public QObject {
    Q_OBJECT
public:
    explicit X11Connection(QObject *parent = nullptr);
    ~X11Connection() override;

    // Connects to the display that DISPLAY names, within limitMs (nominal). Empty when connected,
    // else why not. Once per connection.
    QCoro::Task<QString> open(int limitMs);
    bool isOpen() const { return _connection != nullptr; }
    QString displayName() const { return _display; }
    quint32 rootWindow() const { return _root; }

    // Each query or name asked at once; the answers in order, or nothing when they did not all come
    // within limitMs (nominal), or the connection broke or could not take the questions.
    QCoro::Task<std::optional<std::vector<X11PropertyAnswer>>> properties(std::vector<X11PropertyQuery> queries,
                                                                          int limitMs);
    QCoro::Task<std::optional<std::vector<quint32>>> atoms(QList<QByteArray> names, int limitMs);
    // From now on every change of one of the window's properties is reported (propertyChanged).
    void followProperties(quint32 window);

    static constexpr size_t mostWaiting = 256;  // questions without an answer yet

signals:
    void propertyChanged(quint32 window, quint32 property);
    void lost();  // the connection broke: nothing more comes through it

private:
    struct Opening;
    struct Answers;
    struct Waiting {
        unsigned sequence;
        std::shared_ptr<Answers> answers;
        size_t index;
    };
    using Sender = std::function<unsigned(xcb_connection_t *, size_t index)>;

    static void openOnWorker(std::shared_ptr<Opening> opening, QByteArray display);
    // Sends `count` questions (each by the sender) and waits for their answers.
    QCoro::Task<std::shared_ptr<Answers>> ask(size_t count, Sender send, int limitMs);
    void readSoon();
    void readWhatCame();
    void drop();

    xcb_connection_t *_connection = nullptr;
    std::shared_ptr<Opening> _opening;
    std::unique_ptr<QSocketNotifier> _readable;
    std::deque<Waiting> _waiting;
    QString _display;
    quint32 _root = 0;
    bool _readPending = false;
};
