/*
 * Drives the stick adjustment page against an emulated device and its StickFirmware, feeding
 * queued X and Y readings and checking the status texts, the overlay flag and the exact commands
 * the page sends. Each case opens the page on COM1 with openFor, clicks a named button, waits on
 * the status line and compares the writes with the readings filtered out. Looping cases close the
 * page and remove the port before the next case plugs it again. The cases cover neutral
 * calibration, angle and defaults in both register forms, measurement errors, a failed write,
 * range calibration, a silent status read and closing a page mid-measurement.
 */
#include "support/editorPageFixture.h"

#include "stkAdjust.h"

#include "common/widget/tn.h"
#include "i18n/localeSettings.h"

namespace {

// The two reading queries, given to writesOf so that only the page's writes are compared; a
// calibration sends each of them ten times.
const QList<QByteArray> stickQueries{"xSTK;", "ySTK;"};
// The status text of a finished neutral calibration, shared by several checks.
const QString applied = QStringLiteral("Neutral Calibration has been done.");

class StickPage : public EditorPageFixture {
public:
    // Plugs a fresh emulated device under `name`, wraps it in StickFirmware and sets the "hole"
    // parameter to 0 before the page is built; `addressDigits` picks the register form, 3 giving
    // writes like "902120;" and 4 giving "00010120;".
    StickAdjust *openFor(const QString &name, int addressDigits = 4)
    {
        device = &plug(name, addressDigits);
        firmware = std::make_unique<StickFirmware>(*device);
        screen->params.insert(QStringLiteral("hole"), 0);
        page = open(new StickAdjust(QStringLiteral("COM1"), name, screenParams()));
        return page;
    }
    // Queues `passes` readings per axis; the default of 10 matches the ten xSTK and ten ySTK
    // queries that one measurement sends.
    void queue(int x, int y, int passes = 10)
    {
        StickFirmware::fill(firmware->x, passes, x);
        StickFirmware::fill(firmware->y, passes, y);
    }
    // Waits for the exact status text; the QPointer check makes a closed page count as not shown
    // instead of crashing.
    bool shows(const QString &text, int nominalMs = 20000)
    {
        return waitUntil([&] { return page && page->statusText() == text; }, nominalMs);
    }
    // True once the page has dropped its loading overlay.
    bool settled() { return waitUntil([&] { return page && !page->state().loading; }); }
    QString rangeStatus() const { return part<TN>(page, QStringLiteral("rangeStatus"))->text(); }

    DeviceEmulator *device = nullptr;
    std::unique_ptr<StickFirmware> firmware;
    // A QPointer, so that it reads null once the navigation stack has deleted the page, which the
    // closing test waits on.
    QPointer<StickAdjust> page;
};

// The same three steps on a three-digit and a four-digit model; only the four-digit one reads and
// shows a range status, and its defaults end with "calibClear;".
TEST_F(StickPage, NeutralAngleAndDefaultInBothRegisterForms)
{
    struct Case {
        const char *name;
        int digits;
        QList<QByteArray> neutral;
        QByteArray angle;
        QList<QByteArray> defaults;
    };
    const Case cases[] = {
        {"zorv-corvel", 3, {"902120;", "903126;", "complete;"}, "904135;", {"902255;", "903255;", "904255;", "complete;"}},
        {"zorv-hollin", 4, {"00010120;", "00020126;", "complete;"}, "00030135;",
         {"00010255;", "00020255;", "00030255;", "complete;", "calibClear;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openFor(QString::fromLatin1(c.name), c.digits);
        // The range button and status exist only for the four-digit form; waiting for the status
        // keeps the opening read out of the counts cleared below.
        const bool isLong = c.digits == 4;
        ASSERT_TRUE(waitUntil([&] { return !isLong || !rangeStatus().isEmpty(); }));
        EXPECT_EQ(part<QWidget>(page, QStringLiteral("rangeCalibrateButton"))->isVisibleTo(page), isLong);
        device->clearReceived();

        // Readings near rest, which the neutral calibration accepts.
        queue(512, 500);
        click(page, QStringLiteral("calibrationButton"));
        // The overlay goes up as soon as the click is handled, before any reading is answered.
        EXPECT_TRUE(page->state().loading);
        ASSERT_TRUE(shows(applied));
        EXPECT_FALSE(page->state().loading);
        // The writes can trail the status text, so the test waits for all three before comparing
        // them.
        ASSERT_TRUE(waitUntil([&] { return writesOf(*device, stickQueries).size() == 3; }));
        EXPECT_EQ(writesOf(*device, stickQueries), c.neutral);
        EXPECT_EQ(device->receivedCommands().count("xSTK;"), 10);
        EXPECT_EQ(device->receivedCommands().count("ySTK;"), 10);

        device->clearReceived();
        // Both axes pushed well off rest, which the angle step takes as the stick held forward.
        queue(800, 800);
        click(page, QStringLiteral("setAngleButton"));
        ASSERT_TRUE(shows(QStringLiteral("Angle set has been done.")));
        ASSERT_TRUE(waitUntil([&] { return writesOf(*device, stickQueries).size() == 2; }));
        EXPECT_EQ(writesOf(*device, stickQueries), (QList<QByteArray>{c.angle, "complete;"}));

        // The defaults need no overlay, and no answer from the device.
        device->clearReceived();
        // A calibrated-looking stored range, to show that the defaults turn the status to Not
        // calibrated without reading it back: the expected commands contain no "calibRead;".
        firmware->storedRange = {200, 50, 210, 40};
        click(page, QStringLiteral("setDefaultButton"));
        EXPECT_FALSE(page->state().loading);
        ASSERT_TRUE(shows(QStringLiteral("Default setting has been applied.")));
        EXPECT_EQ(device->receivedCommands(), c.defaults);
        if (isLong) {
            EXPECT_EQ(rangeStatus(), QStringLiteral("Status: Not calibrated"));
        }
        // Closing the page and removing COM1 lets the next case plug a new device on the same
        // port.
        closeTop();
        ports().removePort(QStringLiteral("COM1"));
    }
}

// With hole set to 1 the same 800/800 readings give "904045;" instead of the "904135;" written
// with hole 0; the parameter is changed after the page opens and still takes effect at the click.
TEST_F(StickPage, TheHoleReversesTheAngle)
{
    openFor(QStringLiteral("zorv-varrin"), 3);
    screen->params.insert(QStringLiteral("hole"), 1);
    queue(800, 800);
    click(page, QStringLiteral("setAngleButton"));
    ASSERT_TRUE(shows(QStringLiteral("Angle set has been done.")));
    EXPECT_TRUE(device->receivedCommands().contains("904045;"));
}

// Error paths of both measuring buttons; each must end with its error text, no overlay and not a
// single write.
TEST_F(StickPage, MeasurementsThatWriteNothing)
{
    struct Case {
        const char *what;
        const char *button;
        std::function<void(StickPage &)> arrange;
        QString message;
    };
    const QString caliError = QStringLiteral("Error:\nCalibration Error.");
    const QString angleError =
        QStringLiteral("Error:\nAngle Detection Error.\nClick Set Angle after inputting stick to FWD direction.");
    const Case cases[] = {
        {"a busy port", "calibrationButton", [](StickPage &t) { t.device->busy = true; }, caliError},
        {"a silent stick", "calibrationButton", [](StickPage &) {}, caliError},
        {"garbage and no-answer values", "calibrationButton",
         [](StickPage &t) {
             for (int i = 0; i < 10; ++i) {
                 // X alternates between garbage and 65535 while Y stays at rest, so no usable X
                 // reading comes in.
                 t.firmware->x.push_back(i % 2 ? StickFirmware::garbage : 65535);
                 t.firmware->y.push_back(512);
             }
         },
         caliError},
        {"first X unanswered: later readings near 512 all fall outside the window", "calibrationButton",
         [](StickPage &t) {
             // The first X query gets no answer and the remaining nine are near rest, yet the case
             // still ends in a calibration error.
             t.firmware->x.push_back(StickFirmware::silent);
             StickFirmware::fill(t.firmware->x, 9, 512);
             StickFirmware::fill(t.firmware->y, 10, 512);
         },
         caliError},
        {"a stick pushed off its rest", "calibrationButton", [](StickPage &t) { t.queue(271, 512); },
         QStringLiteral("Error:\nAnalog stick might be inputted or broken.")},
        {"a stick not pushed forward", "setAngleButton", [](StickPage &t) { t.queue(512, 700); }, angleError},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openFor(QStringLiteral("zorv-corvel"), 3);
        c.arrange(*this);
        click(page, QString::fromLatin1(c.button));
        ASSERT_TRUE(shows(c.message, 100000));  // a busy port costs each query its five re-opens
        EXPECT_TRUE(settled());
        EXPECT_TRUE(writesOf(*device, stickQueries).isEmpty());
        closeTop();
        ports().removePort(QStringLiteral("COM1"));
    }
}

// The port turns busy once the tenth Y reading is asked for, so the first write of the calibration
// fails and nothing after it may be sent; the defaults then fail the same way.
TEST_F(StickPage, AFailedWriteStopsTheStep)
{
    openFor(QStringLiteral("zorv-hollin"));
    ASSERT_TRUE(waitUntil([&] { return !rangeStatus().isEmpty(); }));
    device->clearReceived();
    queue(512, 512);
    // The port is taken by another program right after the last reading.
    int yQueries = 0;
    // Counts the Y queries as the device receives them, so busy is set exactly after the last
    // reading is asked for.
    QObject::connect(device, &DeviceEmulator::commandReceived, [&](const QByteArray &command) {
        if (command == "ySTK;" && ++yQueries == 10)
            device->busy = true;
    });
    click(page, QStringLiteral("calibrationButton"));
    ASSERT_TRUE(shows(QStringLiteral("Fail to write, Please retry.")));
    EXPECT_FALSE(page->state().loading);
    // Gives any write that would still follow time to arrive before the check.
    QTest::qWait(50);
    EXPECT_TRUE(writesOf(*device, stickQueries).isEmpty()) << "neither Y nor complete; follow";

    // The failure text clears itself; waiting for that keeps the next shows() from being met by
    // the old message.
    ASSERT_TRUE(waitUntil([&] { return page->statusText().isEmpty(); }, 6000));
    click(page, QStringLiteral("setDefaultButton"));
    ASSERT_TRUE(shows(QStringLiteral("Fail to write, Please retry.")));
    EXPECT_TRUE(writesOf(*device, stickQueries).isEmpty());
}

// Range calibration on a four-digit model: each case bends one firmware reply, then checks the
// final message, the commands after the opening read and the status that follows.
TEST_F(StickPage, RangeCalibration)
{
    struct Case {
        const char *what;
        std::function<void(StickFirmware &)> arrange;
        QString message;
        QList<QByteArray> commands;  // after the opening read
        QString status;
    };
    const QString rangeError = QStringLiteral("Error:\nCommunication failed. Please try again.");
    const Case cases[] = {
        {"saved", [](StickFirmware &) {}, QStringLiteral("Stick range calibration has been saved."),
         {"calibStart;", "calibStop;"}, QStringLiteral("Status: Calibrated")},
        {"too small: a fresh status read", [](StickFirmware &f) { f.measuredRange = {150, 50, 210, 40}; },
         QStringLiteral("Error:\nMeasured amplitude is too small.\nRotate the stick more fully and try again."),
         {"calibStart;", "calibStop;", "calibRead;"}, QStringLiteral("Status: Calibrated")},
        {"an unmeasured direction", [](StickFirmware &f) { f.measuredRange = {255, 50, 210, 40}; },
         QStringLiteral("Error:\nMeasured amplitude is too small.\nRotate the stick more fully and try again."),
         {"calibStart;", "calibStop;", "calibRead;"}, QStringLiteral("Status: Not calibrated")},
        {"a stop reply of three fields", [](StickFirmware &f) { f.calibStopReply = "200,50,210"; }, rangeError,
         {"calibStart;", "calibStop;"}, QStringLiteral("Status: Not calibrated")},
        {"a refused start", [](StickFirmware &f) { f.calibStartReply = "busy"; }, rangeError, {"calibStart;"},
         QStringLiteral("Status: Not calibrated")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        openFor(QStringLiteral("zorv-ostrel"));
        // The opening read is a single "calibRead;" and finds the stick not calibrated.
        ASSERT_TRUE(waitUntil([&] { return rangeStatus() == QStringLiteral("Status: Not calibrated"); }));
        EXPECT_EQ(device->receivedCommands(), QList<QByteArray>{"calibRead;"});
        device->clearReceived();
        c.arrange(*firmware);
        click(page, QStringLiteral("rangeCalibrateButton"));
        // A case whose list has only "calibStart;" never reaches the rotation phase, so its
        // countdown is not checked.
        if (c.commands.size() > 1) {
            // The rotation phase: no overlay, only Calibrate disabled, the seconds counted down in blue.
            ASSERT_TRUE(waitUntil([&] { return rangeStatus().endsWith(QStringLiteral("  5")); }));
            EXPECT_FALSE(page->state().loading);
            EXPECT_FALSE(part<QWidget>(page, QStringLiteral("rangeCalibrateButton"))->isEnabled());
            EXPECT_TRUE(part<QWidget>(page, QStringLiteral("setDefaultButton"))->isEnabled());
            ASSERT_TRUE(waitUntil([&] { return rangeStatus().endsWith(QStringLiteral("  4")); }));
            EXPECT_EQ(rangeStatus(), QStringLiteral("Rotate the stick fully in all directions...  4"));
            EXPECT_EQ(part<TN>(page, QStringLiteral("rangeStatus"))->color(), QColor::fromRgba(0xFF2196F3));
            // The firmware is still measuring while the countdown runs.
            EXPECT_TRUE(firmware->calibrating());
        }
        ASSERT_TRUE(shows(c.message));
        // The exact command list, so that a "calibRead;" appears only where a case expects a fresh
        // status read.
        ASSERT_TRUE(waitUntil([&] { return device->receivedCommands() == c.commands; }));
        ASSERT_TRUE(waitUntil([&] { return rangeStatus() == c.status; }));
        EXPECT_TRUE(part<QWidget>(page, QStringLiteral("rangeCalibrateButton"))->isEnabled());
        EXPECT_FALSE(page->state().loading);
        closeTop();
        ports().removePort(QStringLiteral("COM1"));
    }
}

// An empty reply to the opening status read leaves the calibrated state unknown and the status
// empty, and raises exactly one read-error message.
TEST_F(StickPage, ANoAnswerStatusReadShowsNoStatus)
{
    openFor(QStringLiteral("zorv-kaddo"));
    QStringList messages;  // the status line's, which clear themselves
    QObject::connect(&page->state(), &PageLogic::statusMessage, [&](const QString &m, int) { messages.append(m); });
    firmware->calibReadReply = "";
    // A scaled wait long enough for the unanswered read to give up.
    QTest::qWait(int(4500 * scale));
    ASSERT_TRUE(waitUntil([&] { return device->receivedCommands() == QList<QByteArray>{"calibRead;"}; }));
    EXPECT_EQ(page->state().rangeCalibrated, std::nullopt);
    EXPECT_EQ(rangeStatus(), QString());
    ASSERT_TRUE(waitUntil([&] { return !messages.isEmpty(); }));
    EXPECT_EQ(messages, QStringList{texts().main2.readError}) << "the opening read says it got nothing";
}

// Leaving during the range countdown must send no "calibStop;", and closing during a neutral
// measurement must stop the readings at three, send no writes and leave no port open.
TEST_F(StickPage, AClosedPageStopsItsMeasurementAndCountdown)
{
    openFor(QStringLiteral("zorv-hollin"));
    ASSERT_TRUE(waitUntil([&] { return !rangeStatus().isEmpty(); }));
    click(page, QStringLiteral("rangeCalibrateButton"));
    ASSERT_TRUE(waitUntil([&] { return page->state().countdown == 4; }));
    click(page, QStringLiteral("backHomeButton"));
    ASSERT_TRUE(waitUntil([&] { return stack->depth() == 1 && !page; }));
    QTest::qWait(int(6000 * scale));
    EXPECT_FALSE(device->receivedCommands().contains("calibStop;"));

    openFor(QStringLiteral("zorv-hollin"));
    ASSERT_TRUE(waitUntil([&] { return !rangeStatus().isEmpty(); }));
    queue(512, 512);
    click(page, QStringLiteral("calibrationButton"));
    ASSERT_TRUE(waitUntil([&] { return device->receivedCommands().count("xSTK;") == 3; }));
    closeTop();
    QTest::qWait(int(6000 * scale));
    EXPECT_EQ(device->receivedCommands().count("xSTK;"), 3) << "the measurement stops";
    EXPECT_FALSE(device->receivedCommands().contains("00010120;"));
    EXPECT_FALSE(device->receivedCommands().contains("complete;"));
    EXPECT_EQ(ports().openPorts(), 0);
}

}  // namespace
