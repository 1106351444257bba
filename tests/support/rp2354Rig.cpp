/*
 * Drives the settings logic of an RP2354 model against an emulated Pico2 device, with no screen.
 * The constructor records the logic's status texts and counts its redraws. It answers the text and
 * yes/no dialogs from queues the test fills, and records each label or message it is asked.
 * Operations run to completion and are then settled, so a test reads writes, statuses and prompts
 * only after the pending work has ended.
 */
#include "support/rp2354Rig.h"

#include "support/firstLoad.h"

#include "device/device_registry.h"
#include "device/models/model_description.h"

#include <QCoroCore>

namespace {

// The next answer given, or none (a dialog closed without one) when the test gave no more.
template <typename T>
std::optional<T> nextAnswer(std::deque<std::optional<T>> &answers)
{
    // An empty queue answers as a dismissed dialog would, so a test need not script every prompt.
    if (answers.empty())
        return std::nullopt;
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

Rp2354Rig::Rp2354Rig(EmulatedSerialBackend &ports, const QString &deviceName, const QString &port)
    : device(ports.addDevice(port, QStringLiteral("Raspberry Pi"), QStringLiteral("Pico2"))),
      firmware(device, *DeviceRegistry::get(deviceName)),
      logic(std::make_unique<SettingsLogic>(*modelDescription(deviceName), QStringLiteral("std"), port))
{
    QObject::connect(logic.get(), &SettingsLogic::statusChanged, [this](const QString &text) {
        // Empty texts are dropped, so statuses holds only messages that carry words.
        if (!text.isEmpty())
            statuses.append(text);
    });
    QObject::connect(logic.get(), &SettingsLogic::redraw, [this] { ++redraws; });
    logic->setDialogs(
        [this](QString label, QString) -> QCoro::Task<std::optional<QString>> {
            asked.append(label);
            co_return nextAnswer(textAnswers);
        },
        [this](QString message) -> QCoro::Task<std::optional<bool>> {
            asked.append(message);
            co_return nextAnswer(questionAnswers);
        });
}

void Rp2354Rig::open()
{
    openUnchecked();
    expectTheFirstLoadRead(statuses);
}

void Rp2354Rig::openUnchecked()
{
    logic->initSetting();
    settle();
}

void Rp2354Rig::run(QCoro::Task<> operation)
{
    QCoro::waitFor(std::move(operation));
    settle();
}

void Rp2354Rig::settle() { QCoro::waitFor(logic->settled()); }

QList<QByteArray> Rp2354Rig::writes() const { return deviceChanges(sent()); }

void Rp2354Rig::forget()
{
    device.clearReceived();
    statuses.clear();
    asked.clear();
}
