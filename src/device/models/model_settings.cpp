/*
 * Builds the setting rows that the model descriptions list. Every row starts in readOnlySetting,
 * which sets its caption, name and register. The other helpers each take a row by value and add
 * one thing to it: a choice range, a label list, the LED close or the all-units flag. Because each
 * returns the changed copy, the calls nest: the keyboard row is global over listSetting over
 * rangeSetting over readOnlySetting, with reading from a dump then switched off. captionOf matches
 * names exactly, so a name it doesn't know gets an empty caption.
 */
#include "device/models/model_settings.h"

#include "common/const/keyCodeTables.h"

namespace ModelSettings {

// The direction and component names are built and compared whole. For example, "senseFwd2" gives
// the sensitivity words with the prefix "Fwd2 ", and "ledG" gives the LED colour words with the
// suffix " G". Plain "led" matches none of these and falls through to the table below.
SettingCaption captionOf(const QString &param)
{
    using M = StringsMain2;
    // The sensitivities' directions, each named by the key beside its drop-down; the LED
    // components, each by its letter.
    for (const char *direction : {"Fwd", "Left", "Bwd", "Right", "Fwd2"})
        if (param == QStringLiteral("sense") + QLatin1String(direction))
            return {&M::sensitivity, QLatin1String(direction) + QLatin1Char(' '), {}};
    for (const char *component : {"R", "G", "B"})
        if (param == QStringLiteral("led") + QLatin1String(component))
            return {&M::ledColor, {}, QLatin1Char(' ') + QLatin1String(component)};
    const std::pair<const char *, QString M::*> words[] = {
        {"mode", &M::mode},           {"stickMode", &M::stickEmulation}, {"mouseVel", &M::mouseSpeed},
        {"wheelVel", &M::scrollSpeed}, {"rotation", &M::rotation},        {"led", &M::ledCondition},
        {"keyboard", &M::keyboardLayout},
    };
    for (const auto &[name, member] : words)
        if (param == QLatin1String(name))
            return {member, {}, {}};
    return {};
}

// For example, three labels give 2, so the list row's choices run from 0 to 2.
int lastOf(const QStringList &labels) { return int(labels.size()) - 1; }

ModelSetting listSetting(QString param, int reg, const QStringList &labels)
{
    ModelSetting row = rangeSetting(std::move(param), reg, lastOf(labels));
    row.labels = labels;
    return row;
}

ModelSetting rangeSetting(QString param, int reg, int highest)
{
    ModelSetting row = readOnlySetting(std::move(param), reg);
    row.choices = ValueRange{0, highest};
    return row;
}

ModelSetting ledSetting(QString param, int reg, int highest)
{
    ModelSetting row = rangeSetting(std::move(param), reg, highest);
    row.after = AfterWrite::LedColor;
    return row;
}

ModelSetting keyboardSetting(int reg)
{
    ModelSetting row = global(listSetting(QStringLiteral("keyboard"), reg, arrayKeyboard()));
    row.read = false;
    return row;
}

ModelSetting readOnlySetting(QString param, int reg)
{
    ModelSetting row;
    // captionOf has to read param before the next line moves it into the row, since a moved-from
    // QString may be empty.
    row.caption = captionOf(param);
    row.param = std::move(param);
    row.reg = reg;
    return row;
}

QList<ModelSetting> readOnlySettings(int firstReg, std::initializer_list<const char *> params)
{
    QList<ModelSetting> rows;
    // The post-increment gives each name the next register: firstReg 8 with three names gives 8, 9
    // and 10.
    for (const char *param : params)
        rows.append(readOnlySetting(QString::fromLatin1(param), firstReg++));
    return rows;
}

ModelSetting translated(ModelSetting row, std::function<int(int value)> translate)
{
    row.translate = std::move(translate);
    return row;
}

ModelSetting global(ModelSetting row)
{
    row.global = true;
    return row;
}

}  // namespace ModelSettings
