/*
 * Builds a SettingsLogic over an emulated device of the named model, with no page, and records
 * what it shows: non-empty status messages with their times, a count of redraws, and each dialog's
 * label or question, answered from the test's queues. open and openUnchecked start it through
 * initSetting and then wait for it to settle; run waits for a task and then for whatever it
 * started. forget clears the device's received commands and the recorded messages and dialogs, but
 * keeps redraws and the answer queues.
 */
#include "support/settingsLogicRig.h"

#include "support/firstLoad.h"

#include "common/func/timeSource.h"
#include "device/models/model_catalogue.h"

#include <QCoroCore>

namespace {

// The next answer given, or none (a dialog closed without one) when the test gave no more.
template <typename T>
std::optional<T> nextAnswer(std::deque<std::optional<T>> &answers)
{
    // An empty queue answers as a dialog closed without an answer, so a test that queues nothing
    // cancels every dialog.
    if (answers.empty())
        return std::nullopt;
    std::optional<T> answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace

SettingsLogicRig::SettingsLogicRig(EmulatedSerialBackend &ports, const QString &deviceName, const QString &port)
    : device(addModelDevice(ports, deviceName, port)),
      firmware(device, deviceName),
      logic(std::make_unique<SettingsLogic>(*modelDescription(deviceName), QStringLiteral("std"), port))
{
    QObject::connect(logic.get(), &SettingsLogic::statusChanged, [this](const QString &text) {
        // Empty texts are clearings of the status line; leaving them out keeps statuses and
        // statusTimes the same length, index for index.
        if (!text.isEmpty()) {
            statuses.append(text);
            statusTimes.append(monotonicMs());
        }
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

void SettingsLogicRig::open()
{
    openUnchecked();
    // Checks the first load against the statuses gathered while it settled.
    expectTheFirstLoadRead(logic->state(), statuses);
}

void SettingsLogicRig::openUnchecked()
{
    logic->initSetting();
    settle();
}

void SettingsLogicRig::run(QCoro::Task<> operation)
{
    // The operation's own end comes first; settle then waits for anything it left running in the
    // logic.
    QCoro::waitFor(std::move(operation));
    settle();
}

void SettingsLogicRig::settle() { QCoro::waitFor(logic->settled()); }

QList<QByteArray> SettingsLogicRig::writes() const { return deviceChanges(sent()); }

void SettingsLogicRig::forget()
{
    device.clearReceived();
    statuses.clear();
    statusTimes.clear();
    asked.clear();
}
