#pragma once

#include <QCoroTask>
#include <QObject>

#include <functional>

// Lets an asynchronous step sleep until something it watches may have changed, with a deadline.
// Connect whatever may change the condition to wake(); wake-ups may come in bursts, before the
// step has resumed even once.
class Waker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Resumes when done() holds (true) or after timeoutMs (scaled by the time source; false).
    QCoro::Task<bool> waitFor(std::function<bool()> done, int timeoutMs);

public slots:
    void wake() { emit woke(); }

signals:
    void woke();
};
