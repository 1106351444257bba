#pragma once

#include "support/emulatedSerial.h"
#include "support/modelFirmware.h"

#include "device/settings/core/settings_logic.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <QCoroTask>

#include <deque>
#include <memory>
#include <optional>

// The settings logic of any of the ten models on an emulated device of its model, without a page:
// what the user saw (status messages, dialogs asked) and what the device received.
class SettingsLogicRig {
public:
    SettingsLogicRig(EmulatedSerialBackend &ports, const QString &deviceName, const QString &port = QStringLiteral("COM7"));

    DeviceEmulator &device;
    ModelFirmware firmware;
    std::unique_ptr<SettingsLogic> logic;

    QStringList statuses;  // every message shown, in order (clearings left out)
    QList<qint64> statusTimes;  // when each was shown (monotonicMs)
    QStringList asked;     // labels and questions of the dialogs, in order
    std::deque<std::optional<QString>> textAnswers;  // next answers of the name dialog
    std::deque<std::optional<bool>> questionAnswers;  // next answers of the yes/no question
    int redraws = 0;

    // Starts the screen (preset listing and first load) and waits until it has settled; the first
    // load must have read the device. openUnchecked is for a first load the test makes fail.
    void open();
    void openUnchecked();
    // Waits for the operation and for everything it started.
    void run(QCoro::Task<> operation);
    void settle();

    const SettingsState &state() const { return logic->state(); }
    // Every command the device received, in order.
    QList<QByteArray> sent() const { return device.receivedCommands(); }
    // The commands that change the device: register writes and closing commands, no queries, dump
    // requests or file transfer.
    QList<QByteArray> writes() const;
    void forget();  // clears what was sent and shown
};
