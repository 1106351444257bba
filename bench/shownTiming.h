#pragma once

// How long a settings screen's logic takes from starting a load to the values shown: the moment
// it says "Key contents have been updated.", for the benchmarks of the two families.

#include "device/settings/core/settings_logic.h"
#include "i18n/localeSettings.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>

#include <functional>

// Starts the load, waits for the values to show and returns the milliseconds that took (a failed
// read counts as a very long time); then lets the load end (untimed) through `finish`.
inline double msUntilShown(SettingsLogic &logic, const std::function<QCoro::Task<>()> &start,
                           const std::function<void(QCoro::Task<>)> &finish)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop shown;
    double ms = -1;
    const QMetaObject::Connection c = QObject::connect(&logic, &SettingsLogic::statusChanged, [&](const QString &text) {
        if (ms >= 0 || (text != texts().main2.keyUpdated && text != texts().main2.readError))
            return;
        ms = text == texts().main2.keyUpdated ? double(clock.nsecsElapsed()) / 1e6 : 1e9;
        shown.quit();
    });
    QCoro::Task<> load = start();
    if (ms < 0)
        shown.exec();
    QObject::disconnect(c);
    finish(std::move(load));
    return ms;
}
