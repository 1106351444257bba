#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// A FIFO that a program must never open: should it be opened after all, this gives it the other end
// after a while (a reader its end of file, a writer a reader that takes what it writes), so a test
// of a fault that would hang the program fails instead. It acts from a thread of its own until it
// goes.
class FifoUnblocker {
public:
    explicit FifoUnblocker(const QString &path, std::chrono::milliseconds after = std::chrono::milliseconds(1000))
        : _path(QFile::encodeName(path)), _thread([this, after] { run(after); })
    {
    }
    ~FifoUnblocker()
    {
        _stop = true;
        _thread.join();
    }
    FifoUnblocker(const FifoUnblocker &) = delete;
    FifoUnblocker &operator=(const FifoUnblocker &) = delete;

private:
    void run(std::chrono::milliseconds after)
    {
        const auto start = std::chrono::steady_clock::now();
        while (!_stop && std::chrono::steady_clock::now() - start < after)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A read end held open never blocks a writer; a write end opened and closed ends a reader's wait.
        const int reader = _stop ? -1 : ::open(_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        char drain[4096];
        while (!_stop) {
            if (reader >= 0)
                while (::read(reader, drain, sizeof drain) > 0) {
                }
            const int writer = ::open(_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (reader >= 0)
            ::close(reader);
    }

    QByteArray _path;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};
