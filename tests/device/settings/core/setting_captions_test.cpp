#include "device/settings/core/model_description.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct Words {
    QString english;
    QString japanese;
};

// What a user reads beside each setting's control and in a message naming it, written out here as
// the screens show it: a caption swapped between two settings, or one lost, fails below.
const std::map<QString, Words> &shownWords()
{
    static const std::map<QString, Words> words{
        {"mode", {"Mode", u"モード"_qs}},
        {"stickMode", {"Stick Emulation", u"スティック設定"_qs}},
        {"mouseVel", {"Mouse Speed", u"マウス速度"_qs}},
        {"wheelVel", {"Scroll Speed\nwhen wheel emulation", u"ホイール設定時の\nスクロール速度"_qs}},
        {"rotation", {"Rotation", u"回転使用"_qs}},
        {"led", {"LED Condition", u"LED設定"_qs}},
        {"keyboard", {"Keyboard Layout", u"キーボードレイアウト"_qs}},
        {"senseFwd", {"Fwd Sensitivity", u"Fwd 感度"_qs}},
        {"senseLeft", {"Left Sensitivity", u"Left 感度"_qs}},
        {"senseBwd", {"Bwd Sensitivity", u"Bwd 感度"_qs}},
        {"senseRight", {"Right Sensitivity", u"Right 感度"_qs}},
        {"senseFwd2", {"Fwd2 Sensitivity", u"Fwd2 感度"_qs}},
        {"ledR", {"LED Color R", u"LED色 R"_qs}},
        {"ledG", {"LED Color G", u"LED色 G"_qs}},
        {"ledB", {"LED Color B", u"LED色 B"_qs}},
    };
    return words;
}

// Every row of every model carries its own setting's words, and a setting the screens have no
// words for carries none; the preset rows made from the rows carry the same.
TEST(SettingCaptions, EveryRowCarriesItsOwnSettingsWords)
{
    const Translations &en = Translations::of(AppLocale::en);
    const Translations &ja = Translations::of(AppLocale::ja);
    std::set<QString> met;
    for (const QString &model : DeviceRegistry::names()) {
        const ModelDescription *d = modelDescription(model);
        ASSERT_NE(d, nullptr) << model.toStdString();
        for (const ModelSetting &row : d->settings) {
            const std::string at = model.toStdString() + " " + row.param.toStdString();
            const auto words = shownWords().find(row.param);
            if (words == shownWords().end()) {
                EXPECT_TRUE(row.caption.isEmpty()) << at;
                continue;
            }
            met.insert(row.param);
            EXPECT_EQ(row.caption.in(en), words->second.english) << at;
            EXPECT_EQ(row.caption.in(ja), words->second.japanese) << at;
            EXPECT_EQ(d->captionOf(row.param, en), words->second.english) << at;
            EXPECT_EQ(presetRowOf(row).caption, row.caption) << at;
        }
        EXPECT_EQ(d->captionOf(QStringLiteral("channel"), en), QString()) << "no row, no words";
    }
    for (const auto &[param, words] : shownWords())
        EXPECT_TRUE(met.count(param)) << param.toStdString() << " is the setting of no model's row";
}

// The rows a preset file is checked against carry the words of the setting of their name, so a
// message about a line of the file names the setting as the screen does.
TEST(SettingCaptions, PresetRowsNameTheirSettingAsTheScreenDoes)
{
    const Translations &en = Translations::of(AppLocale::en);
    for (const QString &model : DeviceRegistry::names()) {
        QList<PresetParamRow> rows;
        if (const FirstGenerationPresetLayout *layout = presetLayoutFor(model))
            rows = layout->paramRows;
        else if (const PresetImageRules *image = presetImageRulesFor(model))
            rows = image->paramRows;
        ASSERT_FALSE(rows.isEmpty()) << model.toStdString();
        for (const PresetParamRow &row : rows) {
            const auto words = shownWords().find(row.name);
            const QString expected = words == shownWords().end() ? QString() : words->second.english;
            EXPECT_EQ(row.caption.in(en), expected) << model.toStdString() << " " << row.name.toStdString();
        }
    }
}

}  // namespace
