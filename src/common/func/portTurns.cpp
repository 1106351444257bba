#include "common/func/portTurns.h"

#include "common/func/oneShotWait.h"

#include <QHash>

#include <deque>
#include <functional>

struct PortTurn::Line {
    QString name;
    bool held = false;
    // Each waiting routine, first called first; a call gives the turn and says whether the routine
    // was still there to take it.
    std::deque<std::function<bool()>> waiting;
};

namespace {

// Only ports in use have a line; all on the user-interface thread.
QHash<QString, std::shared_ptr<PortTurn::Line>> &lines()
{
    static QHash<QString, std::shared_ptr<PortTurn::Line>> all;
    return all;
}

void passOn(const std::shared_ptr<PortTurn::Line> &line)
{
    while (!line->waiting.empty()) {
        const std::function<bool()> next = std::move(line->waiting.front());
        line->waiting.pop_front();
        if (next())
            return;
    }
    line->held = false;
    const auto it = lines().constFind(line->name);
    if (it != lines().constEnd() && *it == line)
        lines().erase(it);
}

// The turn given to a waiting routine that is gone before it resumed goes on to the next.
struct Claim {
    std::shared_ptr<PortTurn::Line> line;
    std::shared_ptr<bool> given = std::make_shared<bool>(false);
    bool taken = false;
    ~Claim()
    {
        if (*given && !taken)
            passOn(line);
    }
};

}  // namespace

PortTurn::PortTurn(PortTurn &&other) noexcept : _line(std::move(other._line)) {}

PortTurn &PortTurn::operator=(PortTurn &&other) noexcept
{
    if (this != &other) {
        release();
        _line = std::move(other._line);
    }
    return *this;
}

PortTurn::~PortTurn() { release(); }

void PortTurn::release()
{
    if (auto line = std::move(_line))
        passOn(line);
}

QCoro::Task<PortTurn> waitForTurn(QString portName)
{
    std::shared_ptr<PortTurn::Line> &entry = lines()[portName];
    if (!entry) {
        entry = std::make_shared<PortTurn::Line>();
        entry->name = portName;
    }
    std::shared_ptr<PortTurn::Line> line = entry;
    if (!line->held) {
        line->held = true;
        co_return PortTurn(line);
    }
    Claim claim{line};
    OneShotWait turn;
    line->waiting.push_back([wake = turn.waker(), given = std::weak_ptr<bool>(claim.given)] {
        const std::shared_ptr<bool> alive = given.lock();
        if (!alive)
            return false;
        *alive = true;
        wake();
        return true;
    });
    co_await turn;
    claim.taken = true;
    co_return PortTurn(line);
}
