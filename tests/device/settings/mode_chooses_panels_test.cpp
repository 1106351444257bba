// Which key columns and sensitivity panels the mode shows, stated once over the models with modes.
#include "setting_page_fixture.h"
#include "support/waitUntil.h"

#include "device/deviceSetting.h"

#include <map>

namespace {

// Adds only the object names of the four mode panels, the four sensitivity panels and the
// direction keys. The tests below ask shownOf about these names and compare the result with the
// expected lists.
class ModeChoosesPanels : public SettingPageFixture {
protected:
    static inline const QStringList modePanels{"modeWork", "modeGame", "modeMouse", "modePad"};
    static inline const QStringList sensePanels{"senseWork", "senseGame", "senseMouse", "sensePad"};
    // These direction keys have a button only in some modes. Fwd2 is among them, so a mode whose
    // column lacks it is also checked to have no Fwd2 button.
    static inline const QStringList directionKeys{"Fwd2", "Fwd", "Left", "Bwd", "Right"};
};

// Each mode chosen shows its key column and sensitivities; the keys of the others have no button.
TEST_F(ModeChoosesPanels, AModeChosenShowsItsKeysAndSensitivities)
{
    // One row per device and Mode item. It gives the number the page must store for that item,
    // what must be on show, and what must be absent.
    struct Case {
        const char *device;
        int mode;
        const char *item;  // chosen in the Mode drop-down
        QStringList panels;
        QStringList column;   // the mode panel's keys, top to bottom
        QStringList senses;   // the sensitivity and stick drop-downs on show
        QStringList labels;   // in the sensitivity panel
        bool slider;
        bool picture;
    };
    // These are the direction sensitivity drop-downs that Work, Game and Pad show. Game adds
    // senseFwd2Dropdown, Pad adds stickDropdown, and Mouse keeps only Fwd and Left.
    const QStringList four{"senseFwdDropdown", "senseLeftDropdown", "senseBwdDropdown", "senseRightDropdown"};
    const QStringList work{"P1", "Fwd", "Left", "Bwd", "Right"};
    // The Corvel's Game row expects the Work panels and column even though its mode number is 0,
    // as on the Varrin. The Varrin instead draws Game with its own panels and a Fwd2 key.
    const Case cases[] = {
        {"zorv-varrin", 1, "Work", {"modeWork", "senseWork"}, work, four, {"Sensitivity"}, false, false},
        {"zorv-varrin", 0, "Game", {"modeGame", "senseGame"}, {"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"},
         QStringList{"senseFwd2Dropdown"} + four, {"Fwd2 Sensitivity", "Sensitivity"}, false, false},
        {"zorv-varrin", 2, "Mouse", {"modeMouse", "senseMouse"}, {"P1"}, {"senseFwdDropdown", "senseLeftDropdown"},
         {"Sensitivity", "X", "Y"}, true, false},
        {"zorv-varrin", 3, "Pad", {"modePad", "sensePad"}, {"P1"}, four + QStringList{"stickDropdown"},
         {"Sensitivity", "X", "Y", "Z", "Rz"}, false, true},
        {"zorv-corvel", 1, "Work", {"modeWork", "senseWork"}, work, four, {"Sensitivity"}, false, false},
        {"zorv-corvel", 0, "Game", {"modeWork", "senseWork"}, work, four, {"Sensitivity"}, false, false},
        {"zorv-corvel", 2, "Mouse", {"modeMouse", "senseMouse"}, {"P1"}, {"senseFwdDropdown", "senseLeftDropdown"},
         {"Sensitivity", "X", "Y"}, true, false},
        {"zorv-corvel", 3, "Pad", {"modePad", "sensePad"}, {"P1"}, four + QStringList{"stickDropdown"},
         {"Sensitivity", "X", "Y", "Z", "Rz"}, false, true},
    };
    // One rig per device, made on its first row and kept. A device's rows therefore run in order
    // on a single open screen, and each choice starts from the mode the row before it left.
    std::map<std::string, std::unique_ptr<SettingsScreenRig>> screens;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.device) + " mode " + c.item);
        auto &rig = screens[c.device];
        if (!rig)
        {
            rig = rigFor(c.device);
            rig->open();
        }
        // The page's params must take the number of the chosen item: Game gives 0, Work 1, Mouse 2
        // and Pad 3 on both models.
        rig->choose("modeDropdown", c.item);
        EXPECT_EQ(rig->page()->state().params.value("mode"), c.mode);
        // The expected list holds one mode panel then one sensitivity panel, so a second panel of
        // either kind on show fails here.
        EXPECT_EQ(shownOf(*rig, modePanels + sensePanels), c.panels);
        EXPECT_EQ(KeyPlaces(rig->page()).column("P1"), c.column);
        // Each direction key must have a button exactly when the expected column holds it. Mouse
        // and Pad, whose column is only P1, must have none.
        for (const QString &key : directionKeys)
            EXPECT_EQ(rig->keyButton(key) != nullptr, c.column.contains(key)) << key.toStdString();
        // Counting over all six sense and stick drop-downs catches one shown beyond those
        // expected. The next check only looks at the expected names and would miss it.
        EXPECT_EQ(shownOf(*rig, QStringList{"senseFwd2Dropdown", "stickDropdown"} + four).size(), c.senses.size());
        EXPECT_EQ(shownOf(*rig, c.senses), c.senses);
        // Labels are read from the last panel of the row, its sensitivity panel. Only containment
        // is checked, so extra labels there still pass.
        const QStringList labels = labelsIn(*rig, c.panels.last());
        for (const QString &label : c.labels)
            EXPECT_TRUE(labels.contains(label)) << label.toStdString() << " among " << labels.join('|').toStdString();
        EXPECT_EQ(rig->shown("mouseSpeedSlider") != nullptr, c.slider);
        EXPECT_EQ(rig->shown("stickPicture") != nullptr, c.picture);
        // The picture must start below the column's last key and overlap it horizontally. The
        // Varrin's column ends at Down2, the Corvel's at Down.
        if (c.picture) {  // under the Up/Down column
            const QString last = c.device == std::string("zorv-varrin") ? "Down2" : "Down";
            const QRect picture = placeOf(*rig, "stickPicture");
            const QRect column = placeOf(*rig, last);
            EXPECT_GT(picture.top(), column.bottom());
            EXPECT_TRUE(picture.left() < column.right() && picture.right() > column.left());
        }
    }
}

// Up2, Down2, Fwd2 and the Game panels need version 38; while a load asks the version, the gate is
// closed whatever the last screen left.
TEST_F(ModeChoosesPanels, TheVarrinsGameKeysWaitForItsVersion)
{
    // 37 is one below the gate and 38 is at it. Each version gets a fresh rig, so nothing the
    // first screen learnt carries into the second.
    for (const int version : {37, 38}) {
        SCOPED_TRACE(version);
        const bool open = version >= 38;
        auto rig = rigFor("zorv-varrin");
        rig->firmware->version = version;
        rig->open();  // in mode Game
        EXPECT_EQ(rig->dropdownValue("modeDropdown"), "Game");
        // KeyPlaces is taken once after the open, and every place check below reads this one
        // snapshot.
        const KeyPlaces places(rig->page());
        for (const char *key : {"Up2", "Down2", "Fwd2"})
            EXPECT_EQ(rig->keyButton(key) != nullptr, open) << key;
        const QStringList upDown = open ? QStringList{"Up1", "Down1", "Up2", "Down2"} : QStringList{"Up1", "Down1"};
        // Below the gate the Work panels and column stand while the Mode drop-down still reads
        // Game.
        const QStringList panels = open ? QStringList{"modeGame", "senseGame"} : QStringList{"modeWork", "senseWork"};
        const QStringList column = open ? QStringList{"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"}
                                        : QStringList{"P1", "Fwd", "Left", "Bwd", "Right"};
        EXPECT_EQ(places.column("Up1"), upDown);
        EXPECT_EQ(shownOf(*rig, modePanels + sensePanels), panels);
        EXPECT_EQ(places.column("P1"), column);
        EXPECT_EQ(places.of("P1").size(), open ? QSize(150, 35) : QSize(150, 40));  // the Work column is taller
        EXPECT_EQ(rig->shown("senseFwd2Dropdown") != nullptr, open);
        EXPECT_EQ(labelsIn(*rig, open ? "senseGame" : "senseWork").contains("Fwd2 Sensitivity"), open);
    }

    // The last screen left version 38; the next one's first answer is late.
    auto rig = rigFor("zorv-varrin");
    rig->firmware->version = 38;
    rig->firmware->silences.insert("version;", 1);
    // The checks after this open look at the screen while its load is still running, and settle is
    // only called once they are done.
    rig->open(false);
    // Busy after "version;" has gone out means its answer has not yet come, so the gate is still
    // closed.
    ASSERT_TRUE(waitUntil([&] { return rig->sent().contains("version;") && rig->busy(); }));
    // Handles pending events so the screen has drawn its state before the buttons and panels are
    // looked up.
    QCoreApplication::processEvents();
    // Even though the previous screen left version 38, the gate is closed while the question is
    // pending: there is no Up2 or Fwd2 button and the Work panel shows.
    EXPECT_EQ(rig->keyButton("Up2"), nullptr);
    EXPECT_EQ(rig->keyButton("Fwd2"), nullptr);
    EXPECT_EQ(shownOf(*rig, modePanels), QStringList{"modeWork"});
    // Once the late answer arrives, version 38 opens the gate, and the Game panel and Up2 appear.
    rig->settle();
    EXPECT_NE(rig->keyButton("Up2"), nullptr);
    EXPECT_EQ(shownOf(*rig, modePanels), QStringList{"modeGame"});
}

// The mode the device holds chooses the key and sensitivity panels, in either direction; a value
// with no name is drawn as the model's first panel pair (the models number their modes differently);
// nothing is written.
TEST_F(ModeChoosesPanels, TheModeTheDeviceHoldsChoosesThem)
{
    // One row per device and mode value held. It gives the panels, the column, the key size and
    // the labels expected after a read.
    struct Case {
        const char *device;
        int mode;
        const char *item;        // the Mode drop-down's ("" for none)
        const char *modePanel;
        const char *sensePanel;  // "" for none
        QStringList panelKeys;   // top to bottom
        QSize keySize;           // of the panel's keys (empty: not measured)
        std::optional<QStringList> texts;  // the labels of both panels, top to bottom
    };
    const QStringList hollinGame{"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"};
    const QStringList gameTexts{"Fwd2 Sensitivity", "Sensitivity"};
    const QStringList ostrelWork{"P2", "Fwd", "Left", "Bwd", "Right"};
    const QStringList kaddoWork{"P1", "Fwd", "Left", "Bwd", "Right"};
    // Values with no name leave the Mode drop-down empty. Hollin's 7 and 255 draw as Game, while
    // Ostrel's 4 and Kaddo's 255 and -1 draw as Work. The Ostrel numbers Work 0 and Game 1, the
    // reverse of the Hollin and Kaddo.
    const Case cases[] = {
        {"zorv-hollin", 1, "Work", "modeWork", "senseWork", {"P1", "Fwd", "Left", "Bwd", "Right"}, {150, 40}, QStringList{"Sensitivity"}},
        {"zorv-hollin", 0, "Game", "modeGame", "senseGame", hollinGame, {150, 35}, gameTexts},
        {"zorv-hollin", 2, "Mouse", "modeMouse", "", {"P1"}, {140, 35}, QStringList{}},
        {"zorv-hollin", 3, "Pad", "modePad", "sensePad", {"P1"}, {140, 35},
         QStringList{"Stick Emulation", "Sensitivity", "X ", "Y ", "Z ", "Rz"}},
        {"zorv-hollin", 7, "", "modeGame", "senseGame", hollinGame, {150, 35}, gameTexts},
        {"zorv-hollin", 255, "", "modeGame", "senseGame", hollinGame, {150, 35}, gameTexts},
        {"zorv-ostrel", 0, "Work", "modeWork", "senseWork", ostrelWork, {}, std::nullopt},
        {"zorv-ostrel", 1, "Game", "modeGame", "senseGame", {"P2", "Fwd2", "Fwd", "Left", "Bwd", "Right"}, {}, std::nullopt},
        {"zorv-ostrel", 2, "Mouse", "modeMouse", "", {"P2"}, {}, std::nullopt},
        {"zorv-ostrel", 3, "Pad", "modePad", "sensePad", {"P2"}, {}, std::nullopt},
        {"zorv-ostrel", 4, "", "modeWork", "senseWork", ostrelWork, {}, std::nullopt},
        {"zorv-kaddo", 0, "Game", "modeGame", "senseGame", {"P1", "Fwd2", "Fwd", "Left", "Bwd", "Right"}, {}, std::nullopt},
        {"zorv-kaddo", 1, "Work", "modeWork", "senseWork", kaddoWork, {}, std::nullopt},
        {"zorv-kaddo", 2, "Mouse", "modeMouse", "", {"P1"}, {}, std::nullopt},
        {"zorv-kaddo", 3, "Pad", "modePad", "sensePad", {"P1"}, {}, std::nullopt},
        {"zorv-kaddo", 255, "", "modeWork", "senseWork", kaddoWork, {}, std::nullopt},
        {"zorv-kaddo", -1, "", "modeWork", "senseWork", kaddoWork, {}, std::nullopt},
    };
    // Each device gets a rig in each of its directions, and all of that device's rows run on it in
    // order.
    for (const char *device : {"zorv-hollin", "zorv-ostrel", "zorv-kaddo"}) {
        for (const QString &direction : directionsOf(device)) {
            auto rig = rigFor(device, direction);
            rig->open();
            for (const Case &c : cases) {
                if (c.device != std::string(device))
                    continue;
                SCOPED_TRACE(std::string(device) + " " + direction.toStdString() + " mode " + std::to_string(c.mode));
                // The emulated firmware is given the mode value. Choosing unit "1" then reads the
                // device again, so the page draws from the new value and not from the previous
                // row's.
                rig->firmware->registers.insert(paramRegister(*rig, 0, "mode"), c.mode);
                rig->choose("channelDropdown", "1");  // read again
                // Only mode 3 is Pad on all three models, and no unnamed value draws as Pad. The
                // stick drop-down and picture are therefore expected only there.
                const bool pad = c.mode == 3;
                // Exactly one mode panel must be on show. Sensitivity is checked over three panels
                // only, since the Mouse rows expect no sensitivity panel at all.
                for (const char *panel : {"modeWork", "modeGame", "modeMouse", "modePad"})
                    EXPECT_EQ(rig->shown(panel) != nullptr, panel == std::string(c.modePanel)) << panel;
                for (const char *panel : {"senseWork", "senseGame", "sensePad"})
                    EXPECT_EQ(rig->shown(panel) != nullptr, panel == std::string(c.sensePanel)) << panel;
                const KeyPlaces places(rig->page());
                EXPECT_EQ(places.column(c.panelKeys.first()), c.panelKeys);
                // Only the Hollin rows give a size. Keys are 150 x 40 in Work, 150 x 35 in Game
                // and the unnamed values, and 140 x 35 for the single P1 in Mouse and Pad.
                if (!c.keySize.isEmpty()) {
                    for (const QString &key : c.panelKeys)
                        EXPECT_EQ(places.of(key).size(), c.keySize) << key.toStdString();
                }
                // Visible, non-empty labels are collected from the mode panel then the sensitivity
                // panel. A Mouse row has no sensitivity panel, and its mode panel is expected to
                // give none.
                if (c.texts) {
                    QStringList texts;
                    for (const char *panel : {c.modePanel, c.sensePanel}) {
                        QWidget *shown = *panel ? rig->shown(panel) : nullptr;
                        for (const QLabel *l : shown ? shown->findChildren<QLabel *>() : QList<QLabel *>())
                            if (l->isVisibleTo(shown) && !l->text().isEmpty())
                                texts.append(l->text());
                    }
                    EXPECT_EQ(texts, *c.texts);
                }
                // Here the four direction drop-downs are on show exactly when a sensitivity panel
                // is, so the Mouse rows expect none of them.
                for (const char *sense : {"senseFwdDropdown", "senseLeftDropdown", "senseBwdDropdown", "senseRightDropdown"})
                    EXPECT_EQ(rig->shown(sense) != nullptr, *c.sensePanel != 0) << sense;
                // The Fwd2 drop-down goes with the Game mode panel, including the Hollin's unnamed
                // values drawn as Game.
                EXPECT_EQ(rig->shown("senseFwd2Dropdown") != nullptr, c.modePanel == std::string("modeGame"));
                EXPECT_EQ(rig->shown("stickDropdown") != nullptr, pad);
                const auto *picture = qobject_cast<QLabel *>(rig->shown("stickPicture"));
                EXPECT_EQ(picture != nullptr, pad);
                // The picture must sit inside the Pad panel, hold a pixmap, and keep a fixed 120 x
                // 75 size in every direction.
                if (pad && picture) {
                    EXPECT_TRUE(rig->shown("modePad")->isAncestorOf(picture));
                    EXPECT_FALSE(picture->pixmap().isNull());
                    EXPECT_EQ(picture->size(), QSize(120, 75));
                }
                // dropdownValue returns an empty optional where the drop-down shows no item, which
                // is expected for the unnamed values.
                EXPECT_EQ(rig->dropdownValue("modeDropdown"), *c.item ? std::optional<QString>(c.item) : std::nullopt);
                // Reading a mode, even one with no name, must write nothing back to the device.
                EXPECT_TRUE(rig->writes().isEmpty());
            }
        }
    }
}

}  // namespace
