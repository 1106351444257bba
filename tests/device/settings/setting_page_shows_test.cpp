// built by one rule, shortened labels that say so, status messages that keep their time, and
// sensitivity drop-downs level with their keys.
#include "device/device_registry.h"
#include "setting_page_fixture.h"
#include "support/firstGenerationFirmware.h"
#include "support/keyPlaces.h"
#include "support/screenShots.h"
#include "support/testFiles.h"
#include "support/waitUntil.h"

#include "common/const/keyCodeConversion.h"
#include "common/func/timeSource.h"
#include "common/widget/dropdownItem.h"
#include "device/core/key_string_codes.h"
#include "device/core/preset_load_report.h"
#include "device/models/model_catalogue.h"
#include "i18n/fileTexts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>

#include <functional>

namespace {

// A screen of any family with the few firmware actions these tests need, through one interface.
struct Screen {
    std::unique_ptr<SettingsScreenRig> rig;
    std::function<void(int key, KeyCodes codes)> setKey;  // on the first unit
    std::function<void(int key)> failCodeWrite;           // the next write of the key's code fails
    std::function<void(const QString &param, int value)> setParam;
    std::function<void(bool)> silentDump;

    int keyIndex(const QString &key) const { return int(rig->page()->profile().keyNames.indexOf(key)); }
    // Reads the first unit again, as a choice of it in the unit drop-down does; on a model of one
    // unit, as the choice of its layout again does.
    void reload() const
    {
        if (rig->shown(QStringLiteral("channelDropdown")))
            rig->choose("channelDropdown", rig->page()->description().unitLabels.at(0));
        else
            rig->choose("keyboardDropdown", rig->dropdownValue("keyboardDropdown").value_or(QString()));
    }
};

class SettingPageShows : public SettingPageFixture {
protected:
    // Not yet opened.
    Screen screenOf(const QString &device, const QString &direction = QStringLiteral("std"))
    {
        const QString port = QStringLiteral("COM%1").arg(++portNumber);
        Screen s;
        auto rig = std::make_unique<SettingsScreenRig>(ports(), device, direction, port, QSize(1200, 720));
        ChannelProtocolFirmware *f = &*rig->firmware;
        s.setKey = [f](int key, KeyCodes c) {
            const DeviceKeyCode code = splitKeyCode(c.code);
            f->setKey(0, key, code.code, c.inner, c.outer, code.highFlag);
        };
        s.failCodeWrite = [f](int key) { f->failRegisterWrites(f->keyRegister(0, KeySlot::Code, key), 5); };
        s.setParam = [f, device](const QString &param, int value) {
            f->registers.insert(f->paramRegister(0, parameterOffsetOf(device, param)), value);
        };
        s.silentDump = [f](bool silent) { f->dump.silent = silent; };
        s.rig = std::move(rig);
        return s;
    }

    // The parameter's offset in the unit's block, as the model's description writes it.
    static int parameterOffsetOf(const QString &device, const QString &param)
    {
        const ModelDescription *description = modelDescription(device);
        const ModelSetting *write = description ? description->write(param) : nullptr;
        EXPECT_TRUE(write && !write->global) << param.toStdString();
        return write ? write->reg : 0;
    }
    // The codes of a key string in the layout the screen shows.
    static std::optional<KeyCodes> codesOf(const Screen &s, const QString &keyString)
    {
        const SettingsState &st = s.rig->page()->state();
        return keyStringToCodes(keyString, st.keyList, st.keyCodeExt);
    }
};

// A modifier alone ("L-Ctrl + ", code 0 with the modifier) is a key on every path, for a
// three-digit, a four-digit and an RP2354 model: written from its button as code 0 with the
// modifier, in the device's own commands; read back so, from a device that holds it and after a
// write that failed part-way; saved with its modifier (the text file's row as it stands, the
// image's lines "0", "128", "255", "255"); and that file loads again, confirmed on the RP2354.
TEST_F(SettingPageShows, AModifierAloneIsAKeyOnEveryPath)
{
    struct Case {
        const char *device;
        QList<QByteArray> writes;  // of the key at index 4 on the first unit, from its button
    };
    const Case cases[] = {
        {"zorv-varrin", {"1040;", "154128;", "4040;", "complete;"}},
        {"zorv-hollin", {"10040;", "2004128;", "70040;", "60040;", "complete;"}},
        {"zorv-pellin2", {"10040;", "2004128;", "70040;", "60040;", "complete;"}},
    };
    for (const Case &c : cases) {
        const QString device = QString::fromLatin1(c.device);
        SCOPED_TRACE(c.device);
        Screen s = screenOf(device);
        s.rig->open();
        const QStringList keyNames = s.rig->page()->profile().keyNames;
        const QString key = keyNames.at(4);
        const std::optional<KeyCodes> ctrl = codesOf(s, "L-Ctrl + c");
        ASSERT_TRUE(ctrl.has_value());
        ASSERT_EQ(ctrl->inner, 128);

        s.rig->forget();
        s.rig->pickKey(key, QStringLiteral("L-Ctrl + "));
        EXPECT_EQ(s.rig->writes(), c.writes);
        EXPECT_EQ(s.rig->lastStatus(), "<none>");
        EXPECT_EQ(s.rig->keyText(key), key + " : L-Ctrl + ");
        s.reload();
        EXPECT_EQ(s.rig->lastStatus(), text().keyUpdated);
        EXPECT_EQ(s.rig->keyText(key), key + " : L-Ctrl + ");

        // A device that holds L-Ctrl over code 0 shows it so, L-Shift and L-Ctrl over it too.
        s.setKey(0, {0, ctrl->inner, 0});
        s.setKey(1, {0, ctrl->inner, 129});
        s.reload();
        EXPECT_EQ(s.rig->keyText(keyNames.at(0)), keyNames.at(0) + " : L-Ctrl + ");
        EXPECT_EQ(s.rig->keyText(keyNames.at(1)), keyNames.at(1) + " : L-Shift + L-Ctrl + ");

        // The code's write is refused, its modifiers are written: the key read back holds L-Ctrl
        // alone, and shows it.
        s.failCodeWrite(2);
        s.rig->pickKey(keyNames.at(2), "L-Ctrl + c");
        EXPECT_EQ(s.rig->lastStatus(), text().writeError);
        EXPECT_EQ(s.rig->keyText(keyNames.at(2)), keyNames.at(2) + " : L-Ctrl + ");
        EXPECT_FALSE(s.rig->busy());

        // Saved with the modifier.
        s.rig->click("saveAsButton");
        s.rig->answerText(QStringLiteral("alone"));
        ASSERT_EQ(s.rig->lastStatus(), text().presetSaved);
        const QString folder = s.rig->page()->state().presetFolder;
        const QStringList saved = QString::fromUtf8(fileContent(QDir(folder).filePath("alone"))).split('\n');
        if (FirstGenerationFirmware::covers(device)) {
            EXPECT_EQ(saved.value(1 + 4), key + " :_ L-Ctrl + ");
            EXPECT_EQ(saved.value(1 + 1), keyNames.at(1) + " :_ L-Shift + L-Ctrl + ");
        } else {
            EXPECT_EQ((QStringList{saved.value(55), saved.value(155), saved.value(255), saved.value(355)}),
                      (QStringList{"0", "128", "255", "255"}));
            EXPECT_EQ((QStringList{saved.value(52), saved.value(152), saved.value(252), saved.value(352)}),
                      (QStringList{"0", "128", "129", "255"}));
        }

        // The file loads again onto a device whose keys were cleared, and brings the modifiers back.
        for (int k = 0; k < 5; ++k)
            s.setKey(k, {0, 0, 0});
        s.reload();
        ASSERT_EQ(s.rig->keyText(key), key + " : ");
        s.rig->forget();
        s.rig->doubleClickFile(int(s.rig->page()->state().fileList.indexOf("alone")));
        EXPECT_EQ(s.rig->lastStatus(), text().presetLoaded);
        EXPECT_EQ(s.rig->keyText(key), key + " : L-Ctrl + ");
        EXPECT_EQ(s.rig->keyText(keyNames.at(1)), keyNames.at(1) + " : L-Shift + L-Ctrl + ");
        EXPECT_EQ(s.rig->firmware->value(s.rig->firmware->keyRegister(0, KeySlot::InnerModifier, 4)), 128);
        EXPECT_EQ(s.rig->firmware->value(s.rig->firmware->keyRegister(0, KeySlot::Code, 4)), 0);
        EXPECT_FALSE(s.rig->busy());
    }
}

// A label too long for its button shows the cut mark, on every kind of button of every model, keeps
// the key's own name whole where it fits, and shows the whole label on hover; a label that fits
// shows whole and has no hover text.
class KeyButtonLabels : public SettingPageShows, public ::testing::WithParamInterface<QString> {};

TEST_P(KeyButtonLabels, AShortenedKeyLabelSaysSo)
{
    Screen s = screenOf(GetParam());
    s.rig->open();
    std::optional<KeyCodes> codes;
    for (const char *key : {"MediaPlayPause", "PageDown"}) {
        codes = codesOf(s, QStringLiteral("L-Shift + L-Ctrl + ") + QLatin1String(key));
        if (codes)
            break;
    }
    ASSERT_TRUE(codes.has_value());
    const QStringList keyNames = s.rig->page()->profile().keyNames;
    for (int key = 0; key < keyNames.size(); ++key)
        s.setKey(key, key % 2 ? *codes : KeyCodes{codes->code, 0, 0});
    s.reload();
    int shortened = 0;
    for (SettingKeyButton *b : s.rig->page()->findChildren<SettingKeyButton *>()) {
        if (!b->isVisibleTo(s.rig->page()))
            continue;
        const QString visible = b->visibleText();
        SCOPED_TRACE(b->text().toStdString() + " shown as " + visible.toStdString());
        EXPECT_LE(b->fontMetrics().horizontalAdvance(visible), b->width() - 16);
        if (visible == b->text()) {
            EXPECT_TRUE(b->toolTip().isEmpty());
            continue;
        }
        ++shortened;
        EXPECT_TRUE(visible.contains(QChar(0x2026)));
        EXPECT_TRUE(visible.startsWith(b->key + " :"));
        EXPECT_EQ(b->toolTip(), b->text());
        // The key's own name stays whole wherever it fits beside the name and the mark.
        const QString keyName = b->text().mid(b->key.size() + 3).section(QStringLiteral(" + "), -1);
        if (b->fontMetrics().horizontalAdvance(b->key + " :" + QChar(0x2026) + keyName) <= b->width() - 16) {
            EXPECT_TRUE(visible.endsWith(keyName));
        }
    }
    EXPECT_GT(shortened, 0);
}

INSTANTIATE_TEST_SUITE_P(Models, KeyButtonLabels, ::testing::ValuesIn(DeviceRegistry::names()),
                         [](const auto &info) { return info.param.mid(5).toStdString(); });

// A key string too long for its button loses its modifiers first, so the key itself stays in view;
// the whole string shows on hover. A string that fits shows whole, with no hover text.
// (On the models whose picker offers the Command keys.)
TEST_F(SettingPageShows, APickedLongAssignmentKeepsItsKeyInView)
{
    for (const char *device : {"zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"}) {
        SCOPED_TRACE(device);
        auto rig = rigFor(device);
        rig->open();
        const struct {
            const char *keyString;
            const char *key;
            std::optional<bool> shortened;  // nothing: as the model's button width has it
        } cases[] = {
            {"a", "a", false},
            {"R-Command + L-Command + MediaPlayPause", "MediaPlayPause", true},
            {"R-Shift + Macro.12", "Macro.12", std::nullopt},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.keyString);
            rig->pickKey("1", QString::fromLatin1(c.keyString));
            const SettingKeyButton *button = rig->keyButton("1");
            ASSERT_NE(button, nullptr);
            const QString whole = "1 : " + QString::fromLatin1(c.keyString);
            EXPECT_EQ(button->text(), whole);
            const QString visible = button->visibleText();
            EXPECT_TRUE(visible.startsWith("1 : ") && visible.endsWith(QLatin1String(c.key))) << visible.toStdString();
            EXPECT_LE(button->fontMetrics().horizontalAdvance(visible), button->width() - 16) << visible.toStdString();
            EXPECT_EQ(button->toolTip(), visible == whole ? QString() : whole);
            if (c.shortened) {
                EXPECT_EQ(visible != whole, *c.shortened) << visible.toStdString();
            }
        }
    }
}

// Each message stays its full time from its own start, whatever message came before it; the read
// error stays until a read succeeds.
TEST_F(SettingPageShows, EachMessageKeepsItsOwnTime)
{
    for (const char *name : {"zorv-kaddo", "zorv-varrin"}) {
        SCOPED_TRACE(name);
        Screen s = screenOf(QString::fromLatin1(name));
        s.rig->open();
        QElapsedTimer clock;
        clock.start();
        QList<std::pair<qint64, QString>> changes;
        QObject::connect(&s.rig->page()->logic(), &SettingsLogic::statusChanged, s.rig->page(),
                         [&](const QString &t) { changes.append({clock.elapsed(), t}); });

        s.rig->click("saveButton");  // no file chosen: a message at once
        ASSERT_EQ(s.rig->lastStatus(), text().errFileSelect);
        s.rig->click("saveAsButton");
        s.rig->answerText(QStringLiteral("a/b"));  // a later message while the first one shows
        ASSERT_EQ(s.rig->lastStatus(), fileTexts().nameSeparator);
        const qint64 later = changes.last().first;
        ASSERT_TRUE(waitUntil([&] { return s.rig->status().isEmpty(); }));
        EXPECT_GE(changes.last().first - later, scaledMs(5000) - 2) << "cleared with the earlier message";

        // The read error comes back after every later message, until a read succeeds. Save says
        // first that the values on show were not read: choosing a file would not let them be saved.
        s.silentDump(true);
        s.reload();
        EXPECT_EQ(s.rig->status(), text().readError);
        s.rig->click("saveButton");
        EXPECT_EQ(s.rig->stepStatus(), presetUnreadSaveText());
        ASSERT_TRUE(waitUntil([&] { return s.rig->status() != presetUnreadSaveText(); }));
        EXPECT_EQ(s.rig->status(), text().readError);
        s.silentDump(false);
        s.reload();
        EXPECT_EQ(s.rig->lastStatus(), text().keyUpdated);
        ASSERT_TRUE(waitUntil([&] { return s.rig->status().isEmpty(); }));
    }
}

// Every drop-down beside the Work and Game key columns stands level with its key (middles at most
// 3 px apart), and no heading of the panel covers a drop-down, in every mode, direction, display
// mode and language of each model with these panels.
class ModePanels : public SettingPageShows, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        applyLook({});
        SettingPageShows::TearDown();
    }
};

TEST_P(ModePanels, SensitivityDropdownsStandLevelWithTheirKeys)
{
    const QString device = QString::fromLatin1(GetParam());
    const std::pair<const char *, const char *> beside[] = {
        {"senseFwd2Dropdown", "Fwd2"}, {"senseFwdDropdown", "Fwd"},     {"senseLeftDropdown", "Left"},
        {"senseBwdDropdown", "Bwd"},   {"senseRightDropdown", "Right"},
    };
    const ShotLook looks[] = {{0, AppLocale::en}, {1, AppLocale::ja}, {1, AppLocale::en}, {0, AppLocale::ja}};
    int measured = 0;
    for (const QString &direction : directionsOf(device)) {
        for (const ShotLook &look : looks) {
            applyLook(look);
            Screen s = screenOf(device, direction);
            const QStringList modes = s.rig->page()->profile().modeLabels;
            for (int mode = 0; mode < modes.size(); ++mode) {
                SCOPED_TRACE(direction.toStdString() + " look " + std::to_string(look.displayMode) + "/"
                             + std::to_string(int(look.locale)) + " mode " + modes.at(mode).toStdString());
                s.setParam(QStringLiteral("mode"), mode);
                if (mode == 0)
                    s.rig->open();
                else
                    s.reload();
                QWidget *page = s.rig->page();
                const KeyPlaces places(page);
                for (const auto &[dropdownName, key] : beside) {
                    QWidget *dropdown = s.rig->shown(dropdownName);
                    const QRect keyPlace = places.of(key);
                    if (!dropdown || keyPlace.isEmpty())
                        continue;
                    ++measured;
                    const QRect place(dropdown->mapTo(page, QPoint(0, 0)), dropdown->size());
                    EXPECT_LE(std::abs(place.center().y() - keyPlace.center().y()), 3)
                        << dropdownName << " at " << place.top() << ".." << place.bottom() << ", " << key << " at "
                        << keyPlace.top() << ".." << keyPlace.bottom();
                    // Nothing of its panel lies over it.
                    QWidget *panel = dropdown->parentWidget();
                    for (const QLabel *label : panel->findChildren<QLabel *>()) {
                        if (!label->isVisibleTo(panel) || label->text().isEmpty())
                            continue;
                        const QRect at(label->mapTo(page, QPoint(0, 0)), label->size());
                        EXPECT_FALSE(at.intersects(place)) << label->text().toStdString() << " over " << dropdownName;
                        EXPECT_GE(label->height(), label->fontMetrics().boundingRect(label->text()).height() - 2)
                            << label->text().toStdString();
                    }
                }
            }
        }
    }
    EXPECT_GT(measured, 0);
}

INSTANTIATE_TEST_SUITE_P(Models, ModePanels,
                         ::testing::Values("zorv-ostrel", "zorv-kaddo", "zorv-varrin", "zorv-corvel", "zorv-hollin"),
                         [](const auto &info) { return std::string(info.param).substr(5); });

}  // namespace
