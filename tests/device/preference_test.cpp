/*
 * Tests the preference page. On opening it reads each of its model's setting registers with
 * "valCheck" queries spaced at least 50 nominal ms apart, and stores the answers in the screen's
 * map. Values found out of range are written back. An unanswered query is asked five times. An
 * unanswered or interrupted read leaves the map as it was and shows why. Slider and box changes
 * are written followed, by model and setting, by "eepSave;", "complete;", both or neither, and the
 * Mac mode box resets the device after a pause.
 */
#include "support/editorPageFixture.h"

#include "device/preference.h"

#include "common/func/timeSource.h"
#include "common/widget/tn.h"
#include "i18n/layoutTexts.h"
#include "i18n/localeSettings.h"

#include <QCheckBox>

namespace {

// The emulated registers answer these in-range values. The tests below read register 5 back as
// releaseWait, 7 as iMode, 8 as tapHoldThreshold, 9 as neutralOverShootGuard and 10 as
// doubleTapThreshold.
const QMap<int, int> inRange{{5, 50}, {7, 0}, {8, 20}, {10, 30}, {9, 1}};

class PreferencePage : public EditorPageFixture {
public:
    // The emulator and its StickFirmware are made on the first open of a test only. Later opens
    // replace the registers and the map but keep the emulator and its log.
    Preference *openFor(const QString &name, QMap<int, int> registers = inRange, ParamMap params = {})
    {
        if (!ports().device(QStringLiteral("COM1"))) {
            device = &plug(name);
            firmware = std::make_unique<StickFirmware>(*device);
        }
        device->registers = registers;
        screen->params = std::move(params);
        page = open(new Preference(QStringLiteral("COM1"), screenParams(), name));
        return page;
    }
    // The opening read ended and the page has drawn what it read.
    bool opened(int nominalMs = 20000)
    {
        // The wait fails if the page has gone before loading cleared. The extra event turn after
        // it lets the page draw what it read.
        const bool ended = waitUntil([&] { return page && !page->state().loading; }, nominalMs);
        QTest::qWait(1);
        return ended;
    }
    // Drops the read queries, leaving only the writes, in arrival order.
    QList<QByteArray> writes() const
    {
        QList<QByteArray> result;
        for (const QByteArray &command : device->receivedCommands()) {
            if (!command.startsWith("valCheck"))
                result.append(command);
        }
        return result;
    }
    QString valueLabel(const char *name) const { return part<TN>(page, QLatin1String(name) + QStringLiteral("Value"))->text(); }
    bool rowShown(const char *name) const
    {
        return part<QWidget>(page, QLatin1String(name) + QStringLiteral("Row"))->isVisibleTo(page);
    }
    void moveSlider(const char *name, int value) { moveTo(part<SliderDebounce>(page, QLatin1String(name)), value); }
    // A missing entry gives -1, so it is never mistaken for a stored 0.
    int param(const char *name) const { return screen->params.value(QLatin1String(name), -1); }

    DeviceEmulator *device = nullptr;
    std::unique_ptr<StickFirmware> firmware;
    QPointer<Preference> page;
};

TEST_F(PreferencePage, QueriesTheModelsSettingsInOrderAndStoresThem)
{
    struct Case {
        const char *name;
        QList<QByteArray> queries;
    };
    // The queries go in the order 5, 7, 8, 10, 9. The nembra has no register 9, and the unknown
    // model reads nothing, so its page never shows the loading overlay.
    const Case cases[] = {
        {"zorv-hollin", {"valCheck5;", "valCheck7;", "valCheck8;", "valCheck10;", "valCheck9;"}},
        {"zorv-nembra", {"valCheck5;", "valCheck7;", "valCheck8;", "valCheck10;"}},
        {"zorv-mystery", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openFor(QLatin1String(c.name));
        EXPECT_EQ(page->state().loading, !c.queries.isEmpty()) << "nothing to read: no overlay";
        ASSERT_TRUE(opened());
        EXPECT_EQ(device->receivedCommands(), c.queries) << "no write when every value is in range";
        if (!c.queries.isEmpty()) {
            EXPECT_EQ(param("releaseWait"), 50);
            EXPECT_EQ(param("doubleTapThreshold"), 30);
            // The stored 30 is labelled "300.0 ms", ten times the value.
            EXPECT_EQ(valueLabel("doubleTapThreshold"), QStringLiteral("300.0 ms"));
            const QList<ReceivedCommand> &received = device->received();
            // Arrival times are on the test's scaled clock, so 50 * scale is 50 nominal
            // milliseconds.
            for (int i = 1; i < received.size(); ++i)
                EXPECT_GE(received[i].atMs - received[i - 1].atMs, qint64(50 * scale)) << "50 ms apart";
        }
        closeTop();
        device->clearReceived();
    }
    // After the loop the map belongs to the model that read nothing, so no guard entry was ever
    // added.
    EXPECT_EQ(param("neutralOverShootGuard"), -1) << "a model without the slot never reads it";
}

TEST_F(PreferencePage, ASilentSettingIsAskedFiveTimesAndHoldsTheOverlayLonger)
{
    QMap<int, int> registers = inRange;
    registers.remove(8);
    openFor(QStringLiteral("zorv-nembra"), registers, {{"tapHoldThreshold", 33}});
    // Eight commands: registers 5 and 7, then 8 five times, then 10.
    ASSERT_TRUE(waitUntil([&] { return device->receivedCommands().size() == 8; }, 40000));
    const qint64 lastQuery = device->received().last().atMs;
    EXPECT_EQ(device->receivedCommands().count("valCheck8;"), 5);
    EXPECT_EQ(device->receivedCommands().last(), QByteArray("valCheck10;"));
    ASSERT_TRUE(opened(30000));
    // The overlay stays for at least 5000 nominal ms after the last query.
    EXPECT_GE(nominalSince(lastQuery), 5000) << "ten pauses of 500 ms after the reads";
    // With register 8 silent, tapHoldThreshold keeps the 33 the map already held.
    EXPECT_EQ(param("tapHoldThreshold"), 33) << "the map keeps its value";
    EXPECT_EQ(page->statusText(), texts().main2.readError) << "and the page says it is not the device's";
}

// A device that answers none of the queries: the page says the read failed rather than offer the
// map's values (the catalogue's defaults, as a screen starts) as the device's, and stores nothing.
TEST_F(PreferencePage, AnUnansweredOpeningReadSaysSo)
{
    // With no registers, no query is answered, and the map starts from the model's default
    // parameters.
    openFor(QStringLiteral("zorv-hollin"), {}, DeviceRegistry::get("zorv-hollin")->defaultParams);
    const ParamMap defaults = screen->params;
    QStringList messages;
    QObject::connect(&page->state(), &PageLogic::statusMessage, [&](const QString &m, int) { messages.append(m); });
    // Five slots, each asked five times, take far longer than a normal open, hence the long
    // nominal limit.
    ASSERT_TRUE(opened(150000));  // five slots, each asked five times
    // The read error must be reported exactly once, not once per slot.
    EXPECT_EQ(messages, QStringList{texts().main2.readError});
    EXPECT_EQ(page->statusText(), texts().main2.readError);
    EXPECT_EQ(screen->params, defaults);
}

// Another device takes the port during the opening read: nothing more is asked, what came after it
// is not stored in the screen's map, and the page says why.
TEST_F(PreferencePage, AnotherDeviceOnThePortMidReadEndsIt)
{
    openFor(QStringLiteral("zorv-hollin"), inRange, {{"channel", 0}});
    // When valCheck7 arrives, the fixture's deviceOnPortIsRead is cleared, as if another device
    // had taken the port.
    QObject::connect(device, &DeviceEmulator::commandReceived, device, [this](const QByteArray &command) {
        if (command == "valCheck7;")
            deviceOnPortIsRead = false;
    });
    ASSERT_TRUE(opened());
    EXPECT_EQ(device->receivedCommands(), (QList<QByteArray>{"valCheck5;", "valCheck7;"}));
    // Only the first answer, releaseWait 50, is stored.
    EXPECT_EQ(screen->params, (ParamMap{{"channel", 0}, {"releaseWait", 50}}));
    EXPECT_EQ(page->statusText(), layoutTexts().anotherDevice);
}

TEST_F(PreferencePage, ValuesOutOfRangeAreRepaired)
{
    struct Case {
        const char *name;
        QMap<int, int> registers;
        QList<QByteArray> writes;
        const char *setting;
        int stored;
    };
    // Each copy moves one register: tapHold to 60 or 10, the guard to 2, doubleTap to 50.
    QMap<int, int> tapHold60 = inRange, tapHold10 = inRange, guard2 = inRange, doubleTap50 = inRange;
    tapHold60[8] = 60;
    tapHold10[8] = 10;
    guard2[9] = 2;
    doubleTap50[10] = 50;
    // A tapHold of 60 is repaired to 20, and quillet2 follows the repair with "eepSave;". A guard
    // of 2 is written back as 0. A tapHold of 10 and the ostrel's doubleTap of 50 count as in
    // range and are kept. No repair is followed by "complete;".
    const Case cases[] = {
        {"zorv-hollin", tapHold60, {"000820;"}, "tapHoldThreshold", 20},
        {"zorv-quillet2", tapHold60, {"000820;", "eepSave;"}, "tapHoldThreshold", 20},
        {"zorv-hollin", guard2, {"00090;"}, "neutralOverShootGuard", 0},
        {"zorv-hollin", tapHold10, {}, "tapHoldThreshold", 10},
        {"zorv-ostrel", doubleTap50, {}, "doubleTapThreshold", 50},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.setting);
        openFor(QLatin1String(c.name), c.registers);
        ASSERT_TRUE(opened());
        EXPECT_EQ(writes(), c.writes);
        EXPECT_EQ(param(c.setting), c.stored);
        EXPECT_EQ(page->statusText(), QString());
        if (QLatin1String(c.setting) == QLatin1String("tapHoldThreshold")) {
            // The label is ten times the stored value: 20 reads "200.0 ms" and 10 reads "100.0
            // ms".
            EXPECT_EQ(valueLabel("tapHoldThreshold"), c.stored == 20 ? QStringLiteral("200.0 ms") : QStringLiteral("100.0 ms"));
        }
        if (QLatin1String(c.setting) == QLatin1String("neutralOverShootGuard")) {
            EXPECT_FALSE(part<QCheckBox>(page, QStringLiteral("neutralOverShootGuard"))->isChecked());
        }
        closeTop();
        // Removing the port makes the next openFor plug a fresh emulator of the next case's model.
        ports().removePort(QStringLiteral("COM1"));
    }
}

TEST_F(PreferencePage, AFailedRepairKeepsTheReadValueAndSaysSo)
{
    struct Case {
        const char *name;
        QByteArray failBefore;  // the command whose arrival makes the next write fail
    };
    // For hollin the failure hits the repair write itself, which comes after valCheck8. For kaddo
    // it hits whatever is written after the repair command arrived.
    const Case cases[] = {{"zorv-hollin", "valCheck8;"}, {"zorv-kaddo", "000820;"}};
    QMap<int, int> registers = inRange;
    registers[8] = 60;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The emulator is plugged before openFor so the handler is connected before the first
        // query; openFor then finds COM1 taken and does not plug again.
        plug(QLatin1String(c.name));
        device = ports().device(QStringLiteral("COM1"));
        firmware = std::make_unique<StickFirmware>(*device);
        QObject::connect(device, &DeviceEmulator::commandReceived, device, [this, c](const QByteArray &command) {
            if (command == c.failBefore)
                device->failNextOpens = 5;
        });
        openFor(QLatin1String(c.name), registers);
        ASSERT_TRUE(waitUntil([&] { return page->statusText() == QStringLiteral("Fail to write, Please retry."); }));
        ASSERT_TRUE(opened());
        // The read 60 stays in the map, labelled "600.0 ms".
        EXPECT_EQ(param("tapHoldThreshold"), 60);
        EXPECT_EQ(valueLabel("tapHoldThreshold"), QStringLiteral("600.0 ms"));
        EXPECT_FALSE(writes().contains("complete;"));
        closeTop();
        ports().removePort(QStringLiteral("COM1"));
    }
}

TEST_F(PreferencePage, SliderWritesWithAndWithoutSaveAndComplete)
{
    struct Case {
        const char *name;
        const char *setting;
        int value;
        QList<QByteArray> writes;
    };
    // The commands after the value differ by model and setting. Hollin's tapHold gets only
    // "complete;" and quillet2 puts "eepSave;" before it. releaseWait gets no "complete;", with
    // pellin2 adding "eepSave;". The ostrel's debounce gets both.
    const Case cases[] = {
        {"zorv-hollin", "tapHoldThreshold", 25, {"000825;", "complete;"}},
        {"zorv-quillet2", "tapHoldThreshold", 25, {"000825;", "eepSave;", "complete;"}},
        {"zorv-hollin", "releaseWait", 120, {"0005120;"}},
        {"zorv-pellin2", "releaseWait", 120, {"0005120;", "eepSave;"}},
        {"zorv-ostrel", "debounceTime", 35, {"001135;", "eepSave;", "complete;"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + c.setting);
        openFor(QLatin1String(c.name), inRange, {{"debounceTime", 20}});
        ASSERT_TRUE(opened());
        // Clearing after the opening read keeps the comparison to the slider's own writes.
        device->clearReceived();
        moveSlider(c.setting, c.value);
        ASSERT_TRUE(waitUntil([&] { return param(c.setting) == c.value; }));
        // Half a nominal second after the map changed, any trailing "eepSave;" or "complete;" has
        // had time to arrive.
        QTest::qWait(int(500 * scale));
        EXPECT_EQ(writes(), c.writes);
        closeTop();
        ports().removePort(QStringLiteral("COM1"));
    }
}

TEST_F(PreferencePage, TheMacModeResetsTheDeviceAfterAPause)
{
    openFor(QStringLiteral("zorv-quillet"));
    ASSERT_TRUE(opened());
    device->clearReceived();
    QTest::mouseClick(part<QCheckBox>(page, QStringLiteral("iMode")), Qt::LeftButton);
    // The click puts the page into loading at once, until the reset is done.
    EXPECT_TRUE(page->state().loading);
    ASSERT_TRUE(waitUntil([&] { return writes().contains("sreset;"); }));
    EXPECT_EQ(writes(), (QList<QByteArray>{"00071;", "sreset;"}));
    // The reset comes at least a nominal second after the write.
    EXPECT_GE(device->received().last().atMs - device->received().first().atMs, qint64(1000 * scale));
    EXPECT_EQ(param("iMode"), 1);
    ASSERT_TRUE(opened());
    EXPECT_TRUE(part<QCheckBox>(page, QStringLiteral("iMode"))->isChecked());

    // Refused: no reset, and the box goes back.
    device->clearReceived();
    device->busy = true;
    // The box starts checked, so the click unchecks it; on refusal it returns to checked and the
    // map keeps 1.
    QTest::mouseClick(part<QCheckBox>(page, QStringLiteral("iMode")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page->statusText() == QStringLiteral("Fail to write, Please retry."); }));
    ASSERT_TRUE(opened());
    ASSERT_TRUE(waitUntil([&] { return part<QCheckBox>(page, QStringLiteral("iMode"))->isChecked(); }));
    EXPECT_EQ(param("iMode"), 1);
    EXPECT_TRUE(device->receivedCommands().isEmpty());
}

TEST_F(PreferencePage, RowsByModelAndMap)
{
    struct Case {
        const char *name;
        ParamMap map;
        bool debounce;
        bool guard;
    };
    const Case cases[] = {
        {"zorv-hollin", {{"debounceTime", 20}}, true, true},
        {"zorv-quillet", {}, false, false},
        {"zorv-pellin2", {{"debounceTime", 20}}, true, false},
        {"zorv-kaddo", {{"debounceTime", 20}}, true, true},
        {"zorv-mystery", {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openFor(QLatin1String(c.name), inRange, c.map);
        EXPECT_EQ(rowShown("debounceTime"), c.debounce);
        EXPECT_EQ(rowShown("neutralOverShootGuard"), c.guard);
        EXPECT_TRUE(rowShown("releaseWait"));
        if (c.debounce) {
            EXPECT_EQ(valueLabel("debounceTime"), QStringLiteral("20.0 ms"));
        }
        closeTop();
    }
    // A value beyond the slider is kept and shown as it is, the thumb at the end.
    openFor(QStringLiteral("zorv-quillet"), {{5, 300}, {7, 0}, {8, 20}, {10, 20}});
    ASSERT_TRUE(opened());
    EXPECT_EQ(param("releaseWait"), 300);
    EXPECT_EQ(valueLabel("releaseWait"), QStringLiteral("300 ms"));
    EXPECT_EQ(part<SliderDebounce>(page, QStringLiteral("releaseWait"))->shownValue(), 200);
    // Before the read, the fallbacks.
    closeTop();
    // Not waiting for the read shows the page's fallback values.
    openFor(QStringLiteral("zorv-quillet"));
    EXPECT_EQ(valueLabel("releaseWait"), QStringLiteral("50 ms"));
    EXPECT_EQ(valueLabel("tapHoldThreshold"), QStringLiteral("200.0 ms"));
}

TEST_F(PreferencePage, AClosedPageReadsNoFurther)
{
    openFor(QStringLiteral("zorv-hollin"));
    // The page is closed after the second query. At most one more query may still arrive, and the
    // port ends closed.
    ASSERT_TRUE(waitUntil([&] { return device->receivedCommands().size() == 2; }));
    closeTop();
    QTest::qWait(int(3000 * scale));
    EXPECT_LE(device->receivedCommands().size(), 3);
    EXPECT_EQ(ports().openPorts(), 0);
}

}  // namespace
