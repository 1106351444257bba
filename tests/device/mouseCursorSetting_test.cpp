/*
 * Drives the mouse and cursor settings page against an emulated device on COM1. Which groups and
 * rows show depends on the model. Each change is written to the device as a command, mostly
 * followed by "complete;". The value enters the screen's parameter map only after the device took
 * it. Writes run one at a time in the order the user made them. A refused write puts the control
 * back and sets a failure status. A value still pending as the page closes is written anyway, and
 * a write that outlives the screen finishes and releases the port.
 */
#include "support/editorPageFixture.h"
#include "support/sliderGeometry.h"

#include "device/mouseCursorSetting.h"

#include "common/widget/tn.h"

#include <QCheckBox>

namespace {

class MousePage : public EditorPageFixture {
public:
    // The model is plugged into COM1 only on the first call of a test. Later opens in that test
    // reuse the emulator and its log of received commands. The map is set before the page is
    // built, so the page starts from it.
    MouseCursorSetting *openFor(const QString &name, ParamMap params)
    {
        if (!ports().device(QStringLiteral("COM1")))
            device = &plug(name);
        screen->params = std::move(params);
        page = open(new MouseCursorSetting(QStringLiteral("COM1"), screenParams(), name));
        return page;
    }
    SliderDebounce *slider(const char *name) const { return part<SliderDebounce>(page, QLatin1String(name)); }
    QCheckBox *box(const char *name) const { return part<QCheckBox>(page, QLatin1String(name)); }
    // A control's value label is found by the control's name with "Value" appended.
    QString valueLabel(const char *name) const
    {
        return part<TN>(page, QLatin1String(name) + QStringLiteral("Value"))->text();
    }
    void step(const char *name) { stepUp(slider(name)); }
    // isVisibleTo judges visibility relative to the page, so hidden groups and rows are told apart
    // without depending on the window itself being shown.
    bool visible(const char *name) const { return part<QWidget>(page, QLatin1String(name))->isVisibleTo(page); }
    // Counts every received command, so a write and its "complete;" count as two.
    bool wrote(int count) { return waitUntil([&] { return device->receivedCommands().size() >= count; }); }

    DeviceEmulator *device = nullptr;
    QPointer<MouseCursorSetting> page;
};

// Channel 0 with mouse-key and wheel values. tiltVel is deliberately absent, which the
// missing-parameter test relies on.
const ParamMap pellin2Map{{"channel", 0}, {"mouseKeyVel", 4}, {"mouseKeyAcc", 0}, {"mouseKeyVelMax", 0}, {"wheelVel", 2}};

TEST_F(MousePage, GroupsAndRowsFollowTheCatalogue)
{
    struct Case {
        const char *name;
        QStringList shown;
        QStringList hidden;
    };
    // Each case lists object names that must be visible and ones that must be hidden for that
    // model, all opened with the same map. The unknown "zorv-mystery" still gets the mouse-key
    // group.
    const Case cases[] = {
        {"zorv-quillet", {"ballCursorGroup", "ballScrollGroup", "mouseKeyGroup", "jiggler", "ballVel"},
         {"stickMouseGroup", "cursorScaleXRow", "ballAngleRow"}},
        {"zorv-quillet2", {"ballCursorGroup", "cursorScaleXRow", "cursorScaleYRow", "ballAngleRow", "jiggler"},
         {"stickMouseGroup"}},
        {"zorv-hollin", {"stickMouseGroup", "mouseKeyGroup"}, {"ballCursorGroup", "ballScrollGroup", "jiggler"}},
        {"zorv-mystery", {"mouseKeyGroup", "mouseKeyVelRow", "tiltVelRow"},
         {"ballCursorGroup", "ballScrollGroup", "stickMouseGroup", "jiggler"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openFor(QLatin1String(c.name), pellin2Map);
        // The one-millisecond wait lets queued events run before visibility is checked.
        QTest::qWait(1);
        for (const QString &name : c.shown)
            EXPECT_TRUE(visible(qPrintable(name))) << name.toStdString();
        for (const QString &name : c.hidden)
            EXPECT_FALSE(visible(qPrintable(name))) << name.toStdString();
        // Closing the page lets the next case open afresh on the same emulator.
        closeTop();
    }
    // The Quillet's sensor runs to 19, the Nembra's to 14.
    openFor(QStringLiteral("zorv-nembra"), {{"channel", 0}, {"ballVel", 3}});
    // The stored 3 is labelled "800", so the label shows a converted figure, not the register
    // value.
    EXPECT_EQ(slider("ballVel")->fields().max, 14);
    EXPECT_EQ(valueLabel("ballVel"), QStringLiteral("800"));
}

// At 1200 x 720 each shown slider, at its lowest and at its highest value, keeps its thumb clear of
// its step buttons; between them the four groups show every slider row.
TEST_F(MousePage, AThumbAtEitherEndLeavesTheStepButtonsClear)
{
    for (const char *name : {"zorv-quillet2", "zorv-hollin"}) {
        openFor(QLatin1String(name), {{"channel", 0}});
        QList<SliderDebounce *> shown;
        // Only sliders visible for the model are checked.
        for (SliderDebounce *s : page->findChildren<SliderDebounce *>()) {
            if (s->isVisibleTo(page))
                shown.append(s);
        }
        ASSERT_FALSE(shown.isEmpty());
        for (const bool highest : {false, true}) {
            // Each shown slider's parameter is set to its minimum, then to its maximum, in the
            // screen map. refresh() makes the page redraw from the map without any device traffic.
            for (SliderDebounce *s : std::as_const(shown))
                screen->params.insert(s->objectName(), int(highest ? s->fields().max : s->fields().min));
            page->refresh();
            for (SliderDebounce *s : std::as_const(shown)) {
                SCOPED_TRACE(std::string(name) + " " + s->objectName().toStdString() + (highest ? " highest" : " lowest"));
                EXPECT_EQ(s->shownValue(), highest ? s->fields().max : s->fields().min);
                // sliderPartsOverlap returns an empty text when the thumb and the step buttons are
                // apart; otherwise it returns a description that gtest prints.
                EXPECT_EQ(sliderPartsOverlap(s), "");
            }
        }
        closeTop();
    }
}

TEST_F(MousePage, AWriteTheDeviceTookEntersTheMap)
{
    openFor(QStringLiteral("zorv-quillet"), {{"channel", 3}, {"wheelVel", 11}, {"ballVel", 6}, {"invertX", 0}});
    // One step takes wheelVel from 11 to 12. The map then holds 12 while the label reads "13", one
    // above the stored value.
    step("wheelVel");
    ASSERT_TRUE(waitUntil([&] { return valueLabel("wheelVel") == QStringLiteral("13"); }));
    EXPECT_EQ(screen->params.value(QStringLiteral("wheelVel")), 12);
    QTest::mouseClick(box("invertX"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return screen->params.value(QStringLiteral("invertX")) == 1; }));
    ASSERT_TRUE(wrote(4));
    // Each write ends in the new value and ';' (12, then 1 for the checked box). Each is followed
    // by its "complete;" before the next write goes out.
    EXPECT_EQ(device->receivedCommands(), (QList<QByteArray>{"026012;", "complete;", "02621;", "complete;"}));
    EXPECT_TRUE(box("invertX")->isChecked());
}

TEST_F(MousePage, RowsWaitForTheirCompleteBeforeTheNextValue)
{
    openFor(QStringLiteral("zorv-pellin2"), pellin2Map);
    // Two quick steps: the second value goes out only after the first one's "complete;".
    step("mouseKeyVel");
    step("mouseKeyVel");
    ASSERT_TRUE(wrote(4));
    // Values 5 and 6 go out in that order, each after the previous "complete;". The label ends at
    // "7", one above the stored 6.
    EXPECT_EQ(device->receivedCommands(), (QList<QByteArray>{"01185;", "complete;", "01186;", "complete;"}));
    ASSERT_TRUE(waitUntil([&] { return valueLabel("mouseKeyVel") == QStringLiteral("7"); }));

    // Two controls: the page runs its writes one at a time, in the order the user made them.
    device->clearReceived();
    step("mouseKeyAcc");
    step("wheelVel");
    ASSERT_TRUE(wrote(4));
    // mouseKeyAcc goes from 0 to 1 and wheelVel from 2 to 3, written in the order they were
    // stepped.
    EXPECT_EQ(device->receivedCommands(), (QList<QByteArray>{"01191;", "complete;", "01103;", "complete;"}));
}

TEST_F(MousePage, AFailedWriteLeavesMapLabelAndControls)
{
    openFor(QStringLiteral("zorv-quillet"), {{"channel", 0}, {"ballVel", 7}, {"jiggler", 0}, {"wheelVel", 0}});
    // A busy emulator refuses every write.
    device->busy = true;
    step("ballVel");
    // The slider moves at once, before the device answers; only the failure moves it back.
    EXPECT_EQ(slider("ballVel")->shownValue(), 8);
    QTest::mouseClick(box("jiggler"), Qt::LeftButton);
    EXPECT_TRUE(box("jiggler")->isChecked()) << "the box toggles itself at once";
    ASSERT_TRUE(waitUntil([&] { return page->statusText() == QStringLiteral("Fail to write, Please retry."); }));
    // After the failure the box unchecks and the slider returns to 7, the value the map still
    // holds.
    ASSERT_TRUE(waitUntil([&] { return !box("jiggler")->isChecked() && slider("ballVel")->shownValue() == 7; }));
    EXPECT_EQ(valueLabel("ballVel"), QStringLiteral("1600"));
    EXPECT_EQ(screen->params.value(QStringLiteral("ballVel")), 7);
    EXPECT_EQ(screen->params.value(QStringLiteral("jiggler")), 0);
    // A refused write reaches the log as nothing at all.
    EXPECT_TRUE(device->receivedCommands().isEmpty()) << "no complete; follows";
}

TEST_F(MousePage, AParameterTheMapLacksIsShownWithoutAValueAndNeverInserted)
{
    openFor(QStringLiteral("zorv-pellin2"), pellin2Map);
    // A parameter the map lacks shows an en dash and a slider at 0, and a refresh must not insert
    // it.
    EXPECT_EQ(valueLabel("tiltVel"), QStringLiteral("\u2013"));
    EXPECT_EQ(slider("tiltVel")->shownValue(), 0);
    page->refresh();
    EXPECT_FALSE(screen->params.contains(QStringLiteral("tiltVel")));
    step("tiltVel");
    // Stepping from the shown 0 writes 1, which then enters the map while the label reads "2".
    ASSERT_TRUE(waitUntil([&] { return valueLabel("tiltVel") == QStringLiteral("2"); }));
    EXPECT_EQ(screen->params.value(QStringLiteral("tiltVel")), 1);
    EXPECT_TRUE(device->receivedCommands().startsWith("01161;"));
}

TEST_F(MousePage, ChannelsOutsideTheBlocksAreRefused)
{
    // A map without a channel writes to the first; one out of range writes nothing.
    openFor(QStringLiteral("zorv-pellin2"), {{"wheelVel", 0}});
    step("wheelVel");
    ASSERT_TRUE(wrote(1));
    EXPECT_EQ(device->receivedCommands().first(), QByteArray("01101;"));
    closeTop();
    // COM1 stays plugged, so the same emulator serves the second page; clearing its log keeps the
    // next check to the second page's commands.
    device->clearReceived();
    openFor(QStringLiteral("zorv-pellin2"), {{"channel", 10}, {"wheelVel", 0}});
    step("wheelVel");
    ASSERT_TRUE(waitUntil([&] { return page->statusText() == QStringLiteral("Fail to write, Please retry."); }));
    EXPECT_TRUE(device->receivedCommands().isEmpty());
}

TEST_F(MousePage, AValueWaitingAsThePageClosesIsStillWritten)
{
    openFor(QStringLiteral("zorv-hollin"), {{"channel", 1}, {"mouseVel", 10}, {"mouseSenseX", 0}, {"mouseSenseY", 0}});
    // The value is read back from the slider rather than assumed to be 40; it need only differ
    // from the stored 10.
    moveTo(slider("mouseVel"), 40);
    const int chosen = int(slider("mouseVel")->shownValue());
    ASSERT_NE(chosen, 10);
    // Closing while the value waits must not drop it: the write goes out and the map takes the
    // value afterwards.
    closeTop();
    ASSERT_TRUE(waitUntil([&] { return screen->params.value(QStringLiteral("mouseVel")) == chosen; }));
    EXPECT_EQ(device->receivedCommands().first(), "0161" + QByteArray::number(chosen) + ";");
}

TEST_F(MousePage, AWriteThatOutlivesTheScreenChangesNothingOfIt)
{
    openFor(QStringLiteral("zorv-pellin2"), pellin2Map);
    // The next three port opens fail, so the write is still retrying when the screen is destroyed.
    device->failNextOpens = 3;  // the write takes a few attempts
    step("wheelVel");
    stack.reset();  // the settings screen and its page go
    // The write and its "complete;" still arrive, and the port is closed once the write ends.
    ASSERT_TRUE(waitUntil([&] { return device->receivedCommands().size() == 2; }));
    EXPECT_EQ(device->receivedCommands(), (QList<QByteArray>{"01103;", "complete;"}));
    EXPECT_TRUE(waitUntil([&] { return ports().openPorts() == 0; }));
}

TEST_F(MousePage, TheSystemMouseSettingsCannotBeOpenedHere)
{
    openFor(QStringLiteral("zorv-hollin"), pellin2Map);
    // The expected status is the Windows-only message, so the button is refused where this test
    // runs.
    click(page, QStringLiteral("osMouseSettingButton"));
    ASSERT_TRUE(waitUntil([&] {
        return page->statusText() == QStringLiteral("The OS mouse setting can be opened only on Windows.");
    }));
}

}  // namespace
