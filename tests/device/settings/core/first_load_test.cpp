// A screen's first load on every model: what it asks in the model's order and at the model's pace,
// the unit it opens on, and what an unanswered question leaves.
#include "settings_logic_fixture.h"

#include "support/consoleCapture.h"
#include "support/keyLabels.h"
#include "support/waitUntil.h"

#include "common/func/timeSource.h"

#include "common/const/keyCodeTables.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"
#include "device/settings/core/shown_values.h"

#include <QRegularExpression>

#include <optional>

namespace {

using QBL = QList<QByteArray>;

class FirstLoad : public SettingsLogicFixture {
protected:
    static const ModelDescription &described(const QString &model) { return *modelDescription(model); }
    // What the model's device on the rig's port keeps for its next screen; null for a model that
    // starts from its profile each time.
    static std::shared_ptr<ShownValues> kept(const SettingsLogicRig &rig, const QString &model)
    {
        return shownValuesOf(described(model), rig.state().address, rig.device.info().usbSerial);
    }
};

// The screen opens on the unit the device says is current, where the model has one and the answer
// names one of its units, else on the first; it asks the model's questions first, in its order (the
// Varrin's "hole;" from version 41). Another unit chosen is asked for by its own request.
TEST_F(FirstLoad, OpensOnTheDevicesUnitAfterTheModelsQuestions)
{
    const QBL channelQueries{"curCh;", "version;", "releaseWait;", "keyboard;"};
    struct Case {
        const char *model;
        int version;
        std::optional<int> current;  // what "curCh;" answers; nothing: silence
        QBL opening;
        int unit;
        QByteArray other;  // the request of the last unit, chosen afterwards ("" for a single unit)
    };
    const Case cases[] = {
        {"zorv-corvel", 100, 1, {"version;", "keyboard;", "read100;"}, 0, "read200;"},
        {"zorv-varrin", 41, 1, {"version;", "keyboard;", "hole;", "read100;"}, 0, "read200;"},
        {"zorv-varrin", 40, 1, {"version;", "keyboard;", "read100;"}, 0, "read200;"},
        {"zorv-pellin", 100, 1, {"version;", "keyboard;", "read100;"}, 0, ""},
        {"zorv-hollin", 100, 3, channelQueries + QBL{"channel04;"}, 3, "channel10;"},
        {"zorv-hollin", 100, 10, channelQueries + QBL{"channel01;"}, 0, "channel10;"},  // it has ten
        {"zorv-quillet", 100, 9, channelQueries + QBL{"channel10;"}, 9, "channel10;"},
        {"zorv-quillet", 100, std::nullopt, channelQueries + QBL{"channel01;"}, 0, "channel10;"},
        {"zorv-nembra", 100, 4, channelQueries + QBL{"channel05;"}, 4, "channel05;"},
        {"zorv-nembra", 100, 5, channelQueries + QBL{"channel01;"}, 0, "channel05;"},  // it has five
        {"zorv-pellin2", 100, 3, channelQueries + QBL{"channel04;"}, 3, "channel04;"},
        {"zorv-pellin2", 100, 0, channelQueries + QBL{"channel01;"}, 0, "channel04;"},
        {"zorv-pellin2", 100, 4, channelQueries + QBL{"channel01;"}, 0, "channel04;"},  // it has four
        {"zorv-pellin2", 100, std::nullopt, channelQueries + QBL{"channel01;"}, 0, "channel04;"},
        {"zorv-pellin2", 100, -1, channelQueries + QBL{"channel01;"}, 0, "channel04;"},  // would address no registers
        {"zorv-quillet2", 100, 9, channelQueries + QBL{"channel10;"}, 9, "channel10;"},
        {"zorv-ostrel", 100, 2, channelQueries + QBL{"channel03;"}, 2, "channel04;"},
        {"zorv-kaddo", 100, 1, channelQueries + QBL{"channel02;"}, 1, "channel04;"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " version " + std::to_string(c.version) + " current "
                     + (c.current ? std::to_string(*c.current) : "silent"));
        const QString model = QString::fromLatin1(c.model);
        SettingsLogicRig rig(ports(), model, QStringLiteral("COM%1").arg(++n));
        rig.firmware->version = c.version;
        if (c.current)
            rig.firmware->currentChannel = *c.current;
        else
            rig.firmware->silences["curCh;"] = 1;
        const int last = rig.firmware->channelCount() - 1;
        rig.firmware->setKey(c.unit, 0, 97, 128, 0);  // "L-Ctrl + a" on the first key
        if (last != c.unit)
            rig.firmware->setKey(last, 0, 98, 0, 0);
        rig.open();
        const QString first = described(model).profile.keyNames.first();
        EXPECT_EQ(rig.sent(), c.opening);
        EXPECT_EQ(rig.state().params.value("channel"), c.unit);
        EXPECT_EQ(rig.state().params.value("version"), c.version);
        EXPECT_EQ(rig.state().keys.value(first), QStringLiteral("L-Ctrl + a"));
        if (const auto k = kept(rig, model)) {  // kept for this device's next screen
            EXPECT_EQ(k->keys.value(first), QStringLiteral("L-Ctrl + a"));
        }
        EXPECT_EQ(rig.statuses, QStringList{text().keyUpdated});  // once, not once per key line
        EXPECT_TRUE(rig.state().channelRead);
        EXPECT_FALSE(rig.state().loading);
        EXPECT_TRUE(rig.writes().isEmpty());
        if (c.other.isEmpty())
            continue;
        rig.forget();
        rig.run(rig.logic->changeChannel(QStringLiteral("channel"), described(model).unitLabels.last()));
        EXPECT_EQ(rig.sent().last(), c.other);
        EXPECT_EQ(rig.state().params.value("channel"), last);
        EXPECT_EQ(rig.state().keys.value(first), last == c.unit ? QStringLiteral("L-Ctrl + a") : QStringLiteral("b"));
        EXPECT_TRUE(rig.writes().isEmpty());
        EXPECT_TRUE(rig.firmware->strayWrites().isEmpty());
    }
    EXPECT_EQ(ports().openPorts(), 0);
}

// The layout the device answers names every key; 255 is qwerty, and a value that names no layout
// keeps the one the screen had (qwerty-jis before the first load).
TEST_F(FirstLoad, TheLayoutAnswerNamesTheKeys)
{
    struct Case {
        const char *model;
        int answer;
        int stored;  // in params afterwards
        int layout;  // of the key names
        QString key1;  // code 122 ("z" in qwerty, "y" in qwertz, "w" in azerty)
    };
    const Case cases[] = {
        {"zorv-kaddo", 255, 0, 0, "z"},  {"zorv-kaddo", 2, 2, 2, "w"},    {"zorv-kaddo", 3, 3, 3, "y"},
        {"zorv-kaddo", 7, 7, 1, "z"},    {"zorv-varrin", 3, 3, 3, "y"},   {"zorv-corvel", 255, 0, 0, "z"},
        {"zorv-pellin", 2, 2, 2, "w"},   {"zorv-hollin", 2, 2, 2, "w"},   {"zorv-quillet", 7, 7, 1, "z"},
        {"zorv-nembra", 3, 3, 3, "y"},   {"zorv-pellin2", 2, 2, 2, "w"},  {"zorv-quillet2", 3, 3, 3, "y"},
        {"zorv-ostrel", 255, 0, 0, "z"},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + " answering " + std::to_string(c.answer));
        const QString model = QString::fromLatin1(c.model);
        SettingsLogicRig rig(ports(), model, QStringLiteral("COM%1").arg(++n));
        rig.firmware->registers.insert(rig.firmware->keyboardRegister(), c.answer);
        rig.firmware->setKey(0, 0, 122, 0, 0);
        rig.open();
        EXPECT_EQ(rig.state().params.value("keyboard"), c.stored);
        EXPECT_EQ(rig.state().keyList, *keyNamesForLayout(described(model).keySet, c.layout));
        EXPECT_EQ(rig.state().keys.value(described(model).profile.keyNames.first()), c.key1);
    }
}

// A question is asked up to five times. Left unanswered, one whose answer decides nothing keeps what
// the screen held (never the link's 65535) and the unit is read; the layout, which names every key,
// and the Varrin's version, which decides its keys, make the load a failed read: no dump is asked
// for and nothing of the load shows, the version answered with it neither.
TEST_F(FirstLoad, AnUnansweredQuestionKeepsItsValueOrFailsTheRead)
{
    struct Case {
        const char *model;
        const char *silent;
        bool read;
    };
    const Case cases[] = {
        {"zorv-corvel", "version;", true},   {"zorv-pellin", "version;", true},  {"zorv-varrin", "version;", false},
        {"zorv-hollin", "version;", true},   {"zorv-ostrel", "version;", true},
        {"zorv-corvel", "keyboard;", false}, {"zorv-varrin", "keyboard;", false}, {"zorv-pellin", "keyboard;", false},
        {"zorv-quillet", "keyboard;", false}, {"zorv-nembra", "keyboard;", false}, {"zorv-pellin2", "keyboard;", false},
        {"zorv-quillet2", "keyboard;", false}, {"zorv-ostrel", "keyboard;", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + ", " + c.silent);
        const QString model = QString::fromLatin1(c.model);
        const QString first = described(model).profile.keyNames.first();
        SettingsLogicRig rig(ports(), model, QStringLiteral("COM%1").arg(++n));
        const QByteArray request = described(model).plan->dumpRequest(0).toLatin1();
        const ParamMap before = rig.state().params;
        rig.firmware->version = 45;
        rig.firmware->registers.insert(rig.firmware->keyboardRegister(), 2);
        rig.firmware->silences.insert(c.silent, 5);
        rig.firmware->setKey(0, 0, 97, 0, 0);
        rig.openUnchecked();
        EXPECT_EQ(rig.sent().count(c.silent), 5);
        EXPECT_EQ(rig.sent().contains(request), c.read);
        EXPECT_EQ(rig.state().channelRead, c.read);
        const QString param = QString::fromLatin1(c.silent).chopped(1);
        EXPECT_EQ(rig.state().params.value(param), before.value(param));
        if (const auto k = kept(rig, model)) {
            EXPECT_EQ(k->params.value(param), before.value(param));
        }
        ASSERT_FALSE(rig.statuses.isEmpty());
        if (c.read) {
            EXPECT_EQ(rig.statuses, QStringList{text().keyUpdated});
            EXPECT_EQ(rig.state().params.value("keyboard"), c.silent == std::string("keyboard;") ? before.value("keyboard") : 2);
            EXPECT_EQ(rig.state().keys.value(first), keyLabel(model, 2, 97));
        } else {
            EXPECT_EQ(rig.statuses.count(text().readError), rig.statuses.size()) << rig.statuses.join(" | ").toStdString();
            EXPECT_EQ(rig.state().params.value("version"), before.value("version"));
            EXPECT_EQ(rig.state().params.value("keyboard"), before.value("keyboard"));
            EXPECT_EQ(rig.state().keys.value(first), QString());
        }
    }
}

// A question answered on its third try counts. Unanswered on a later load, one whose answer decides
// nothing keeps what was read and the unit is read again; one that decides the read leaves what was
// read on show, under the layout it was read in, no longer as the device's.
TEST_F(FirstLoad, AQuestionIsAskedUpToFiveTimesAndALaterUnansweredOneKeepsWhatWasRead)
{
    struct Case {
        const char *model;
        const char *silent;
        bool read;
    };
    const Case cases[] = {
        {"zorv-corvel", "version;", true},   {"zorv-varrin", "version;", false}, {"zorv-hollin", "version;", true},
        {"zorv-ostrel", "version;", true},   {"zorv-pellin", "keyboard;", false}, {"zorv-quillet", "keyboard;", false},
        {"zorv-kaddo", "keyboard;", false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.model) + ", " + c.silent);
        const QString model = QString::fromLatin1(c.model);
        const QString first = described(model).profile.keyNames.first();
        SettingsLogicRig rig(ports(), model, QStringLiteral("COM%1").arg(++n));
        const QByteArray request = described(model).plan->dumpRequest(0).toLatin1();
        rig.firmware->registers.insert(rig.firmware->keyboardRegister(), 2);
        rig.firmware->setKey(0, 0, 97, 0, 0);
        rig.firmware->version = 45;
        rig.open();

        // Answered on the third try, the answer counts.
        rig.firmware->silences.insert(c.silent, 2);
        rig.firmware->version = 46;
        rig.forget();
        rig.run(rig.logic->changeChannel(QStringLiteral("channel"), described(model).unitLabels.first()));
        EXPECT_EQ(rig.sent().count(c.silent), 3);
        EXPECT_TRUE(rig.sent().contains(request));
        EXPECT_EQ(rig.statuses, QStringList{text().keyUpdated});
        EXPECT_EQ(rig.state().params.value("version"), 46);
        EXPECT_EQ(rig.state().params.value("keyboard"), 2);
        EXPECT_EQ(rig.state().keys.value(first), keyLabel(model, 2, 97));

        // Unanswered again later: what was read stays on show, under the layout it was read in.
        rig.firmware->silences.insert(c.silent, 5);
        rig.firmware->version = 47;
        rig.firmware->registers.insert(rig.firmware->keyboardRegister(), 0);
        rig.firmware->setKey(0, 0, 98, 0, 0);
        rig.forget();
        rig.run(rig.logic->changeChannel(QStringLiteral("channel"), described(model).unitLabels.first()));
        EXPECT_EQ(rig.sent().count(c.silent), 5);
        EXPECT_EQ(rig.state().params.value("version"), c.read && c.silent != std::string("version;") ? 47 : 46);
        if (!c.read) {
            EXPECT_FALSE(rig.sent().contains(request));
            EXPECT_EQ(rig.state().params.value("keyboard"), 2);
            EXPECT_EQ(rig.state().keyList, *keyNamesForLayout(described(model).keySet, 2));
            EXPECT_EQ(rig.state().keys.value(first), keyLabel(model, 2, 97));
            EXPECT_FALSE(rig.state().channelRead);
        } else {
            EXPECT_TRUE(rig.sent().contains(request));
            EXPECT_EQ(rig.statuses, QStringList{text().keyUpdated});
            EXPECT_EQ(rig.state().keys.value(first), QStringLiteral("b"));
            EXPECT_TRUE(rig.state().channelRead);
        }
    }
}

// Each answered try is followed by the model's pause before the next question goes out; the
// Hollin also tells the console every answer, the link's 65535 for none included.
TEST_F(FirstLoad, QuestionsArePacedPerModelAndTheHollinTellsTheConsole)
{
    const LinkPace pace;  // the pace is what this test is about
    struct Case {
        const char *model;
        int pauseMs;
        QStringList console;
    };
    const Case cases[] = {
        {"zorv-varrin", 100, {}},  {"zorv-corvel", 100, {}},   {"zorv-pellin", 100, {}},  {"zorv-hollin", 50,
         {"version:100", "releaseWait:50", "keyboard:65535", "keyboard:1"}},
        {"zorv-quillet", 10, {}},  {"zorv-nembra", 10, {}},    {"zorv-pellin2", 50, {}},  {"zorv-quillet2", 50, {}},
        {"zorv-ostrel", 50, {}},   {"zorv-kaddo", 50, {}},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        SettingsLogicRig rig(ports(), QString::fromLatin1(c.model), QStringLiteral("COM%1").arg(++n));
        rig.firmware->version = 100;
        rig.firmware->registers.insert(rig.firmware->keyboardRegister(), 1);
        rig.open();
        rig.firmware->silences.insert("keyboard;", 1);
        rig.forget();
        ConsoleCapture console;
        rig.run(rig.logic->changeChannel(QStringLiteral("channel"), modelDescription(c.model)->unitLabels.first()));
        QStringList queryLines;
        for (const QString &line : console.lines)
            if (QRegularExpression(QStringLiteral("^(version|releaseWait|keyboard):")).match(line).hasMatch())
                queryLines.append(line);
        EXPECT_EQ(queryLines, c.console);
        EXPECT_EQ(rig.sent().count("keyboard;"), 2);
        EXPECT_EQ(rig.state().params.value("keyboard"), 1);
        const QList<ReceivedCommand> &received = rig.device.received();
        ASSERT_GE(received.size(), 3);
        for (int i = 1; i < received.size(); ++i) {
            if (received.at(i).command.startsWith("channel") || received.at(i).command.startsWith("read"))
                break;  // the questions end with the dump's request
            const double gap = double(received.at(i).atMs - received.at(i - 1).atMs) / timeScale();
            EXPECT_GE(gap, 0.95 * c.pauseMs) << "before " << received.at(i).command.toStdString();
        }
    }
}

// The unit shows the moment its dump is complete; the rest of the read window, the port's rest
// (500 ms) and the model's pause after a dump still hold the turn, so a write started then waits.
TEST_F(FirstLoad, TheUnitShowsWhenItsDumpIsCompleteAndTheRestAfterItKeepsTheTurn)
{
    const LinkPace pace;  // the read window's rest at its full length is what this test is about
    struct Case {
        const char *model;
        int afterDumpMs;
    };
    const Case cases[] = {{"zorv-varrin", 1000}, {"zorv-corvel", 1000}, {"zorv-pellin", 1000}, {"zorv-hollin", 100},
                          {"zorv-quillet", 100}, {"zorv-nembra", 100},  {"zorv-pellin2", 100}, {"zorv-quillet2", 100},
                          {"zorv-ostrel", 100},  {"zorv-kaddo", 100}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        const QString model = QString::fromLatin1(c.model);
        const QString first = modelDescription(model)->profile.keyNames.first();
        SettingsLogicRig rig(ports(), model, QStringLiteral("COM%1").arg(++n));
        rig.open();
        rig.firmware->setKey(0, 0, 97, 0, 0);
        rig.forget();
        QCoro::Task<> load = rig.logic->changeChannel(QStringLiteral("channel"), modelDescription(model)->unitLabels.first());
        ASSERT_TRUE(waitUntil([&] { return !rig.state().loading; }));
        const qint64 shownAt = monotonicMs();
        EXPECT_EQ(rig.state().keys.value(first), QStringLiteral("a"));
        EXPECT_EQ(rig.statuses, QStringList{text().keyUpdated});

        rig.run(rig.logic->updateKey(first, QStringLiteral("b"), true));
        QCoro::waitFor(std::move(load));
        const QList<ReceivedCommand> &received = rig.device.received();
        const auto write = std::find_if(received.begin(), received.end(),
                                        [](const ReceivedCommand &r) { return !isQueryOrTransfer(r.command); });
        ASSERT_NE(write, received.end());
        EXPECT_GE(double(write->atMs - shownAt) / timeScale(), 0.9 * (500 + c.afterDumpMs)) << write->command.toStdString();
        EXPECT_EQ(rig.state().keys.value(first), QStringLiteral("b"));
    }
}

}  // namespace
