/*
 * Gives the macro editor's tests one fixture. open() registers an emulated device on COM5 and
 * builds a MacroEditorLogic for the model. It records every status message and whether the page
 * ever reported loading. It also replaces the editor's three prompts with seams that log each
 * question in asked and answer with the next queued value. A test fills keyAnswers, textAnswers or
 * questionAnswers before the operation that prompts, then runs that operation to its end with
 * run().
 */
#pragma once

#include "support/linkFixture.h"
#include "support/workingFolder.h"

#include "core/macroEditorLogic.h"
#include "common/const/keyCodeTables.h"
#include "device/device_registry.h"

#include <QCoroTask>
#include <QDir>

#include <deque>
#include <memory>

// The macro editor's logic against an emulated device at a tenth of real time, in a working folder
// of its own, with the user's answers given in advance: what the device received, what the page
// would have shown and what was asked.
class MacroLogic : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // A working folder that could not be made stops the test before any file is written.
        ASSERT_TRUE(work.isValid());
    }
    void TearDown() override
    {
        // The editor goes first, so it is gone before the link fixture tears down.
        editor.reset();
        LinkFixture::TearDown();
    }

    // A model whose profile is updated with avrdude gets the qwerty key array. Any other model,
    // and a name the registry does not know, gets layout 0 of the extended key set.
    static QStringList keyListOf(const QString &deviceName)
    {
        const DeviceProfile *profile = DeviceRegistry::get(deviceName);
        if (profile && profile->updateMethod == QLatin1String("avrdude"))
            return arrayKeyQwerty();
        return *keyNamesForLayout(KeySet::Extended, 0);
    }

    // The editor of a model on COM5, opened; the device behind it writes with the model's address width.
    MacroEditorLogic &open(const QString &deviceName)
    {
        this->deviceName = deviceName;
        device = &ports().addDevice(QStringLiteral("COM5"));
        // The varrin and pellin use 3 address digits and every other model uses 4. This decides
        // where a received command splits into cell and value, as in "6001;" for cell 600.
        device->addressDigits = deviceName == QLatin1String("zorv-varrin") || deviceName == QLatin1String("zorv-pellin") ? 3 : 4;
        editor = std::make_unique<MacroEditorLogic>(QStringLiteral("COM5"), deviceName, keyListOf(deviceName));
        QObject::connect(editor.get(), &PageLogic::statusMessage,
                         [this](const QString &text, int seconds) { statuses.append({text, seconds}); });
        // Latches to true the first time a change shows loading, so a test can tell afterwards
        // that the overlay was shown even after it is hidden again.
        QObject::connect(editor.get(), &PageLogic::changed, [this] {
            everLoading = everLoading || editor->state().loading;
        });
        // The three seams ask, in order, for a key, a text and a yes-or-no answer. They log
        // "key:<initial>:<singleKey>", "<label>:<initial>" and the message itself.
        editor->setSeams(
            [this](QString initial, int singleKey) -> QCoro::Task<std::optional<QString>> {
                asked.append(QStringLiteral("key:") + initial + QStringLiteral(":") + QString::number(singleKey));
                co_return next(keyAnswers);
            },
            [this](QString label, QString initial) -> QCoro::Task<std::optional<QString>> {
                asked.append(label + QStringLiteral(":") + initial);
                co_return next(textAnswers);
            },
            [this](QString message) -> QCoro::Task<std::optional<bool>> {
                asked.append(message);
                co_return next(questionAnswers);
            });
        editor->open();
        return *editor;
    }

    const MacroEditorState &state() const { return editor->state(); }
    // Blocks until the task has finished, running Qt's event loop meanwhile through
    // QCoro::waitFor.
    void run(QCoro::Task<> operation) { QCoro::waitFor(std::move(operation)); }
    QStringList shown() const
    {
        QStringList texts;
        for (const auto &[text, seconds] : statuses)
            texts.append(text);
        return texts;
    }
    QString folder() const { return QDir(work.path()).filePath(QStringLiteral("user/macro/") + deviceName); }

    // Takes the front answer off the queue. An empty queue answers nullopt, just as a queued
    // nullopt does.
    template <typename T>
    static std::optional<T> next(std::deque<std::optional<T>> &answers)
    {
        if (answers.empty())
            return std::nullopt;
        std::optional<T> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    TemporaryWorkingFolder work;
    QString deviceName;
    DeviceEmulator *device = nullptr;
    std::unique_ptr<MacroEditorLogic> editor;
    // Each status message, with the number of seconds it asks to be shown.
    QList<std::pair<QString, int>> statuses;
    QStringList asked;
    bool everLoading = false;
    std::deque<std::optional<QString>> keyAnswers;
    std::deque<std::optional<QString>> textAnswers;
    std::deque<std::optional<bool>> questionAnswers;
};
