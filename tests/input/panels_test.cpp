/*
 * Builds the key picker's panel widgets (keyboard, num pad, gamepad, macro and special panels) for
 * various device names and layouts. It checks what they show through the probe helpers shownKeys,
 * shownLineOf and layOut. Each panel reports a chosen key through its KeyCallback. The modifier
 * rows edit the string last given with setCurrentKey. The fixture calls registerKeyPickerPanels
 * before each test.
 */
#include "device/device_registry.h"
#include "input/core/pickerModel.h"
#include "input/core/uniquePanelData.h"
#include "input/deviceUnique.h"
#include "input/keyboard.h"
#include "input/macro.h"
#include "input/modifierRows.h"
#include "input/numPad.h"
#include "input/pad.h"

#include "support/keyPickerProbe.h"
#include "support/qtPrinters.h"

#include <QDesktopServices>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Callback for panels whose reports a test does not look at.
const KeyCallback ignore = [](const QString &) {};

// The parameters the panels read for layout: keyboard picks the layout (0 to 3 in these tests) and
// keyboardLength defaults to 1. The value 2 is used below for a key set the panels do not know.
ParamMap layout(int keyboard, int keyboardLength = 1)
{
    return {{"keyboard", keyboard}, {"keyboardLength", keyboardLength}};
}

bool has(const QStringList &keys, const char *key) { return keys.contains(QString::fromUtf8(key)); }

// How many keys the model's special panel holds: none for a name that is no model; a failure, not a
// crash, when the model names a panel that has no keys listed.
qsizetype specialKeyCount(const PickerModel &model)
{
    // A device name with no profile has no special panel at all.
    if (!model.profile)
        return 0;
    // Counted from the listed data rather than the widget, so the widget count in the family test
    // is checked against a separate source.
    const std::optional<UniquePanelData> panel = uniquePanelData(model.uniquePanelName());
    if (!panel) {
        ADD_FAILURE() << "no special panel listed as " << model.uniquePanelName().toStdString();
        return 0;
    }
    return panel->keys().size();
}

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override { registerKeyPickerPanels(); }
};

// What each family's panels offer, seen on the widgets.
TEST_F(PanelTest, ModelFamiliesShapeTheNumPadGamepadAndMacroTabs)
{
    struct Case {
        const char *device;
        bool avrdude;
        bool stick;
        int macros;
        const char *specialKey; // one key of the model's special panel; "" for none
    };
    // avrdude models are expected to lack the extra num-pad and gamepad keys and the macro
    // caution. stick models get three stick keys. The upper-case name must behave like the
    // lower-case one.
    const Case cases[] = {
        {"zorv-corvel", true, true, 0, "Channel-Alt"},   {"zorv-pellin", true, false, 12, "Hub5"},
        {"zorv-varrin", true, true, 12, "Channel-Alt"},  {"zorv-hollin", false, true, 60, "Ch10-Alt"},
        {"zorv-quillet", false, false, 60, "KeyMode-Alt"}, {"zorv-nembra", false, false, 20, "Ch5-Alt"},
        {"zorv-pellin2", false, false, 60, "Hub10"},     {"zorv-quillet2", false, false, 60, "KeyMode-Alt"},
        {"zorv-ostrel", false, true, 60, "Ch4-Alt"},     {"zorv-kaddo", false, true, 60, "Ch4-Alt"},
        {"ZORV-HOLLIN", false, true, 60, "Ch10-Alt"},    // looked up lower-cased
        {"zorv-unknown", false, false, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        // Each panel is built with layout 0, an empty key string and singleKey 0, so modifier rows
        // and the caution appear wherever the model allows them.
        InputNumPad numPad(ignore, "", layout(0), c.device, 0);
        InputPad pad(ignore, layout(0), c.device);
        InputMacro macro(ignore, layout(0), c.device, 0);
        const QStringList numKeys = shownKeys(&numPad);
        const QStringList padKeys = shownKeys(&pad);
        const QStringList macroKeys = shownKeys(&macro);

        for (const char *always : {"NumLock", "Num0", "L-Click", "TiltRight", "VolMute"})
            EXPECT_TRUE(has(numKeys, always)) << always;
        for (const char *extra : {"Mouse_Left", "Mouse_Down", "MediaPlayPause", "MediaRewind"})
            EXPECT_EQ(has(numKeys, extra), !c.avrdude) << extra;
        const qsizetype special = specialKeyCount(PickerModel::of(c.device));
        // Worked count: 17, 9 and 3 keys are always there, non-avrdude models add 4 and 6 more,
        // and then come the special panel's keys. zorv-corvel shows 29 plus its special keys;
        // zorv-unknown shows 39 with no special keys.
        EXPECT_EQ(numKeys.size(), 17 + 9 + 3 + (c.avrdude ? 0 : 4 + 6) + special);
        // *c.specialKey != 0 holds only for a non-empty name, and an empty one is expected not to
        // be found.
        EXPECT_EQ(has(numKeys, c.specialKey), *c.specialKey != 0);

        for (const char *always : {"Pad1", "Pad15", "PadUp", "PadDown"})
            EXPECT_TRUE(has(padKeys, always)) << always;
        for (const char *stick : {"PadSTK-L", "PadSTK-R", "PadSTK-L-and-V"})
            EXPECT_EQ(has(padKeys, stick), c.stick) << stick;
        for (const char *extra : {"Pad16", "Pad32", "PadUp2", "PadRight2"})
            EXPECT_EQ(has(padKeys, extra), !c.avrdude) << extra;
        // For example, zorv-hollin has 19 + 3 stick keys + 21 extra = 43, zorv-corvel has 19 + 3 =
        // 22, and zorv-pellin has 19.
        EXPECT_EQ(padKeys.size(), 19 + (c.stick ? 3 : 0) + (c.avrdude ? 0 : 17 + 4));

        EXPECT_EQ(macroKeys.size(), c.macros);
        if (c.macros > 0) {
            // The last macro button reports the highest number, so no macro is dropped from the
            // end.
            EXPECT_EQ(macroKeys.last(), "Macro." + QString::number(c.macros));
        }
        // The caution widget is found by object name and must exist only on models that are not
        // avrdude.
        EXPECT_EQ(macro.findChild<QWidget *>("macroCaution") != nullptr, !c.avrdude);
    }
}

TEST_F(PanelTest, ASingleKeyLeavesOutTheModifierRowsAndTheCaution)
{
    // Any nonzero singleKey, 1 or 7, counts as single-key mode.
    for (const int singleKey : {0, 1, 7}) {
        InputKeyboard keyboard(ignore, "a", layout(0), singleKey);
        InputNumPad numPad(ignore, "a", layout(0), "zorv-hollin", singleKey);
        InputMacro macro(ignore, layout(0), "zorv-hollin", singleKey);
        const bool full = singleKey == 0;
        EXPECT_EQ(keyboard.findChild<ModifierRows *>() != nullptr, full) << singleKey;
        EXPECT_EQ(numPad.findChild<ModifierRows *>() != nullptr, full) << singleKey;
        EXPECT_EQ(macro.findChild<QWidget *>("macroCaution") != nullptr, full) << singleKey;
        // The special keys stay.
        EXPECT_TRUE(shownKeys(&numPad).contains("Mode-iOS")) << singleKey;
    }
}

TEST_F(PanelTest, KeyboardRowsFollowTheLayout)
{
    struct Case {
        int keyboard;
        const char *lineOf;
        QStringList line;
    };
    const Case cases[] = {
        {0, "1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "`", "~", "-", "=", "_", "+"}},
        {1, "1", {u"半全"_qs, "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "^", "_", "~", "|", u"￥"_qs}},
        {2, "&", {"&", u"é"_qs, "\"", "'", "(", "-", u"è"_qs, "_", u"ç"_qs, u"à"_qs, u"²"_qs, ")", "=", u"°"_qs, "+"}},
        {3, "1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "^", u"°"_qs, u"ß"_qs, u"´"_qs, "?", "`"}},
        {0, "Home", {"Home", "End", "PageUp", "PageDown", "PrintScr", "ScrLock", "Pause"}},
        {1, "Home", {"Home", "End", "PageUp", "PageDown", "PrintScr", "ScrLock", "Pause", u"カひ"_qs, u"変換"_qs,
                     u"無変換"_qs}},
        {1, "L-Shift", {"L-Shift", "z", "x", "c", "v", "b", "n", "m", ",", ".", "/", "<", ">", "\\", "R-Ctrl"}},
        {2, "L-Shift", {"L-Shift", "w", "x", "c", "v", "b", "n", ",", ";", ":", "!", ".", "/", "R-Ctrl"}},
        {2, "Tab", {"Tab", "a", "z", "e", "r", "t", "y", "u", "i", "o", "p", "^", "$", "*", "Enter"}},
        {3, "Tab", {"Tab", "q", "w", "e", "r", "t", "z", "u", "i", "o", "p", u"ü"_qs, "+", "#", "Enter"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.lineOf) + " keyboard " + std::to_string(c.keyboard));
        InputKeyboard keyboard(ignore, "", layout(c.keyboard), 0);
        layOut(&keyboard);
        EXPECT_EQ(shownLineOf(&keyboard, QString::fromUtf8(c.lineOf)), c.line);
    }
}

TEST_F(PanelTest, AnUnknownKeySetHidesEveryKeyboardKeyButTheJisUnderscore)
{
    for (const int keyboard : {0, 1}) {
        InputKeyboard panel(ignore, "a", layout(keyboard, 2), 0);
        // Under keyboardLength 2 no keyboard key is shown except "_" on layout 1, yet the modifier
        // rows remain.
        EXPECT_EQ(shownKeys(&panel), keyboard == 1 ? QStringList{"_"} : QStringList{}) << keyboard;
        EXPECT_NE(panel.findChild<ModifierRows *>(), nullptr);
        InputNumPad numPad(ignore, "a", layout(keyboard, 2), "zorv-hollin", 0);
        const QStringList numKeys = shownKeys(&numPad);
        EXPECT_TRUE(numKeys.contains("Num7"));       // prefixed keys are not labelled by layout
        EXPECT_FALSE(numKeys.contains("L-Click"));   // plain ones are
    }
}

TEST_F(PanelTest, AliasesGiveEqualPanels)
{
    // Builds the profile's special panel through its registry builder and lists what it shows
    // after layout. A profile with no panel gives a marker list, so the comparison fails instead
    // of crashing.
    auto keysOfProfile = [](const char *device) {
        std::unique_ptr<QWidget> panel(DeviceRegistry::get(device)->buildUniquePanel(ignore, layout(0)));
        if (!panel)
            return QStringList{"<no panel>"};
        layOut(panel.get());
        return shownKeys(panel.get());
    };
    EXPECT_EQ(keysOfProfile("zorv-varrin"), keysOfProfile("zorv-corvel"));
    EXPECT_EQ(keysOfProfile("zorv-quillet2"), keysOfProfile("zorv-quillet"));
    EXPECT_EQ(keysOfProfile("zorv-kaddo"), keysOfProfile("zorv-ostrel"));
    EXPECT_NE(keysOfProfile("zorv-ostrel"), keysOfProfile("zorv-pellin2"));
    // The expected order is the order the laid-out panel shows.
    EXPECT_EQ(keysOfProfile("zorv-ostrel"),
              QStringList({"Ch-", "Ch+", "Ch1", "Ch2", "Ch3", "Ch4", "Mode-iOS", "Wheel2", "Wheel3", "Ch1-Alt",
                           "Ch2-Alt", "Ch3-Alt", "Ch4-Alt", "Sleep", "Mode-Game", "Mode-Work", "Mode-Mouse",
                           "Mode-Pad"}));
}

TEST_F(PanelTest, KeysReportThroughTheCallbackAndModifiersEditTheLastDrawnString)
{
    QStringList reported;
    // Records every report in order, so a click that reports nothing leaves no entry.
    const KeyCallback record = [&reported](const QString &key) { reported.append(key); };
    InputNumPad numPad(record, "", layout(2), "zorv-hollin", 0);
    layOut(&numPad);
    // An ASSERT inside the lambda returns only from the lambda, so a missing button skips that
    // click and the final comparison still runs.
    const auto click = [&numPad](const QString &objectName) {
        auto *button = numPad.findChild<QPushButton *>(objectName);
        ASSERT_NE(button, nullptr) << objectName.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    };
    click("KBC0:L-Shift"); // over the empty string: nothing
    click("KBP:NumLock");
    click("KB:Ch3-Alt");
    // The rows edit the string last set with setCurrentKey. A modifier's own report does not
    // replace it, which is why the outer press below still acts on "Ch3-Alt".
    numPad.setCurrentKey("Ch3-Alt");
    click("KBC0:L-Shift");
    click("KBC1:R-Ctrl"); // the panel still holds "Ch3-Alt": an outer modifier needs an inner one
    numPad.setCurrentKey("L-Shift + Ch3-Alt");
    click("KBC1:R-Ctrl");
    // Six clicks give five reports. Only the modifier press over the empty string is silent; the
    // outer press without an inner modifier still reports the unchanged string.
    EXPECT_EQ(reported, QStringList({"NumLock", "Ch3-Alt", "L-Shift + Ch3-Alt", "Ch3-Alt",
                                     "R-Ctrl + L-Shift + Ch3-Alt"}));
}

// Receives https URLs in place of the system handler. QDesktopServices calls the named slot, so
// the class needs Q_OBJECT and the moc include at the end of the file.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

TEST_F(PanelTest, TheHowToButtonOpensTheVideoPage)
{
    UrlCatcher catcher;
    // Installed just before the click and removed right after, so only this click's URL reaches
    // the catcher.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    InputPad pad(ignore, layout(0), "zorv-ostrel");
    layOut(&pad);
    QTest::mouseClick(pad.findChild<QPushButton *>("padHowTo"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    // Exactly one URL must be asked for: the video address.
    EXPECT_EQ(catcher.urls, QList<QUrl>({QUrl(InputPad::howToVideoAddress())}));
}

} // namespace

#include "panels_test.moc"
