#include "device/core/rp2354_preset_image.h"

#include "support/qtPrinters.h"

#include "common/const/keyCodeConversion.h"
#include "common/const/keyCodeTables.h"
#include "device/core/key_string_codes.h"
#include "device/device_registry.h"
#include "device/models/model_catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const DeviceProfile &model(const QString &name) { return *DeviceRegistry::get(name); }

QStringList imageLines(const QString &device, const KeyMap &keys, const ParamMap &params)
{
    const DeviceProfile &profile = model(device);
    const QString image = saveDataMake(profile, device, params, keys, *keyNamesForLayout(KeySet::Extended, 0),
                                       profile.keyCodes);
    EXPECT_FALSE(image.endsWith('\n'));
    return image.split('\n');
}

TEST(Rp2354PresetImage, LayoutPerModel)
{
    struct Case {
        const char *device;
        int params;
        int keys;
    };
    const Case cases[] = {{"zorv-pellin2", 23, 9}, {"zorv-quillet2", 31, 35}, {"zorv-ostrel", 23, 63}, {"zorv-kaddo", 23, 32}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.device);
        const DeviceProfile &profile = model(QString::fromLatin1(c.device));
        const QStringList lines = imageLines(QString::fromLatin1(c.device), profile.defaultKeys, profile.defaultParams);
        ASSERT_EQ(lines.size(), 451);
        EXPECT_EQ(lines.at(0), QString::fromLatin1(c.device));
        for (int i = 0; i < 50; ++i) {
            const bool named = i < c.params;
            // A named parameter that the start map lacks has no value yet: "255" like an empty line.
            const QString name = named ? profile.saveParamOrder->at(i) : QString();
            const QString expected = named && profile.defaultParams.contains(name)
                                         ? QString::number(profile.defaultParams.value(name))
                                         : QStringLiteral("255");
            EXPECT_EQ(lines.at(1 + i), expected) << "parameter line " << i;
        }
        for (int k = 0; k < 100; ++k) {
            const bool key = k < c.keys;
            // An unassigned key: code "0", no modifiers, no flag.
            EXPECT_EQ(lines.at(51 + k), key ? QStringLiteral("0") : QStringLiteral("255")) << k;
            EXPECT_EQ(lines.at(151 + k), QStringLiteral("255")) << k;
            EXPECT_EQ(lines.at(251 + k), QStringLiteral("255")) << k;
            EXPECT_EQ(lines.at(351 + k), QStringLiteral("255")) << k;
        }
    }
}

TEST(Rp2354PresetImage, KeyAndParameterLines)
{
    const DeviceProfile &pellin2 = model(QStringLiteral("zorv-pellin2"));
    KeyMap keys = pellin2.defaultKeys;
    keys.insert("1", "Macro.1");
    keys.insert("2", "Pad1");
    keys.insert("3", "L-Shift + L-Ctrl + c");
    keys.insert("4", "NoSuchKey");             // no code: unassigned
    keys.insert("5", "L-Ctrl + c");
    keys.insert("6", "NoSuchKey + c");         // the modifier alone is dropped
    keys.insert("7", "L-Alt + NoSuchKey");     // no key: the modifier would make none either
    keys.insert("8", "L-Ctrl + ");             // a modifier alone: code 0 with the modifier
    keys.insert("9", "L-Shift + L-Ctrl + ");
    ParamMap params{{"mode", 3}, {"ledB", 127}, {"mouseSenseY", 9}};
    const QStringList lines = imageLines(QStringLiteral("zorv-pellin2"), keys, params);
    struct Line {
        int number;  // 1-based, as the image counts them
        const char *text;
    };
    const Line expected[] = {
        {2, "3"}, {6, "127"}, {24, "9"}, {3, "255"},          // "led" not in params: 255
        {52, "32"}, {152, "255"}, {252, "255"}, {352, "1"},   // Macro.1 = 288
        {53, "0"}, {353, "1"},                                // Pad1 = 256
        {54, "99"}, {154, "128"}, {254, "129"}, {354, "255"},
        {55, "0"}, {155, "255"}, {255, "255"}, {355, "255"},
        {56, "99"}, {156, "128"}, {256, "255"}, {356, "255"},
        {57, "99"}, {157, "255"},
        {58, "0"}, {158, "255"},                              // a modifier without its key too
        {59, "0"}, {159, "128"}, {259, "255"}, {359, "255"},
        {60, "0"}, {160, "128"}, {260, "129"}, {360, "255"},
        {61, "255"}, {151, "255"},
    };
    for (const Line &l : expected)
        EXPECT_EQ(lines.at(l.number - 1), QString::fromLatin1(l.text)) << "line " << l.number;
}


// The image of a channel read from a device: each setting at the lowest value it takes, every key
// unassigned.
QByteArray imageOf(const QString &device)
{
    const DeviceProfile &profile = model(device);
    ParamMap params;
    for (const PresetParamRow &row : presetImageRulesFor(device)->paramRows)
        params.insert(row.name, row.min);
    return saveDataMake(profile, device, params, profile.defaultKeys, arrayKeyQwertyJisExt(), profile.keyCodes).toUtf8();
}

std::string why(const std::optional<PresetRefusal> &refusal)
{
    return refusal ? presetRefusalText(*refusal, RefusalForm::OneLine, "qwerty", AppLocale::en).toStdString() : "";
}

const PresetImageRules &rulesOf(const QString &device)
{
    const PresetImageRules *rules = presetImageRulesFor(device);
    if (!rules)
        ADD_FAILURE() << "no image rules for " << device.toStdString();
    static const PresetImageRules none;
    return rules ? *rules : none;
}

// The image with its 1-based line set to the text.
QByteArray withLine(const QByteArray &image, int line, const QByteArray &text)
{
    QList<QByteArray> lines = image.split('\n');
    lines[line - 1] = text;
    return lines.join('\n');
}

TEST(Rp2354PresetImage, CheckOfAFileBeforeItIsSent)
{
    const PresetImageRules &rules = rulesOf(QStringLiteral("zorv-pellin2"));
    const QByteArray good = imageOf(QStringLiteral("zorv-pellin2"));
    QByteArray capitals = good;
    capitals.replace(0, 12, "ZORV-Pellin2");
    QByteArray huge = good;
    huge.replace(huge.lastIndexOf('\n') + 1, 3, QByteArray(17000, '1'));
    // The Pellin2's lines: ledR 4 (0 to 127), senseFwd 7 and mouseSenseY 24 (a register byte: the
    // screen shows neither), its nine keys' code lines 52 to 60, inner modifiers 152 on, outer 252
    // on, Fn flags 352 on.
    const int ledR = 4, senseFwd = 7, readOnly = 24, codeOfKey1 = 52, innerOfKey1 = 152, outerOfKey2 = 253,
              flagOfKey1 = 352;
    struct Case {
        const char *what;
        QByteArray bytes;
        std::optional<PresetFault> fault;  // none: an image for the device
        int line = 0;
    };
    const Case cases[] = {
        {"good", good, {}},
        {"one final line feed", good + "\n", {}},
        {"CR LF line ends", QByteArray(good).replace("\n", "\r\n"), {}},
        {"CR LF line ends and a final one", QByteArray(good).replace("\n", "\r\n") + "\r\n", {}},
        {"a byte order mark", "\xEF\xBB\xBF" + good, {}},
        {"capitals in the name", capitals, {}},
        {"LED red at its top", withLine(good, ledR, "127"), {}},
        {"a register byte at its top", withLine(good, readOnly, "255"), {}},
        {"a key with both modifiers", withLine(withLine(withLine(good, codeOfKey1, "99"), innerOfKey1, "128"), 252, "129"), {}},
        {"a function key", withLine(withLine(good, codeOfKey1, "32"), flagOfKey1, "1"), {}},
        {"Pad1 with a modifier", withLine(withLine(withLine(good, codeOfKey1, "0"), flagOfKey1, "1"), innerOfKey1, "128"), {}},
        {"a modifier written as 0, an Fn flag as 0", withLine(withLine(good, innerOfKey1, "0"), flagOfKey1, "0"), {}},
        {"a sensitivity the screen does not show, as the device may hold it", withLine(good, senseFwd, "255"), {}},
        {"another device", QByteArray(good).replace("zorv-pellin2", "zorv-kaddo"), PresetFault::WrongDevice, 1},
        {"450 lines", good.left(good.lastIndexOf('\n')), PresetFault::LineCount},
        {"452 lines", good + "\n255", PresetFault::LineCount},
        {"two final line feeds", good + "\n\n", PresetFault::LineCount},
        {"12a", withLine(good, 451, "12a"), PresetFault::NotNumber, 451},
        {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + good, PresetFault::WrongDevice, 1},
        {"not UTF-8", withLine(good, 3, "\xE9"), PresetFault::NotUtf8, 3},
        {"blank around a number", withLine(good, 2, " 0"), PresetFault::NotNumber, 2},
        {"a setting the screen only reads, unset", withLine(good, 2, "255"), {}},
        {"empty", QByteArray(), PresetFault::Empty},
        {"a byte order mark alone", "\xEF\xBB\xBF", PresetFault::Empty},
        {"over 16 KB", huge, PresetFault::Unreadable},
        {"LED red -5", withLine(good, ledR, "-5"), PresetFault::OutOfRange, ledR},
        {"LED red 128", withLine(good, ledR, "128"), PresetFault::OutOfRange, ledR},
        {"senseFwd 256", withLine(good, senseFwd, "256"), PresetFault::OutOfRange, senseFwd},
        {"a register byte of 256", withLine(good, readOnly, "256"), PresetFault::OutOfRange, readOnly},
        {"a number of any length", withLine(good, ledR, "99999999999999999999"), PresetFault::OutOfRange, ledR},
        {"a parameter line past the model's", withLine(good, 25, "0"), PresetFault::UnusedLine, 25},
        {"key code 99999", withLine(good, codeOfKey1, "99999"), PresetFault::NoKeyCode, codeOfKey1},
        {"key code -1", withLine(good, codeOfKey1, "-1"), PresetFault::NoKeyCode, codeOfKey1},
        {"a function code no key has", withLine(withLine(good, codeOfKey1, "27"), flagOfKey1, "1"), PresetFault::NoKeyCode,
         codeOfKey1},
        {"a modifier that is no key code", withLine(withLine(good, codeOfKey1, "99"), innerOfKey1, "300"),
         PresetFault::BadModifier, innerOfKey1},
        {"a modifier alone, as the device holds L-Ctrl over code 0", withLine(good, innerOfKey1, "128"), {}},
        {"an outer modifier alone", withLine(good, outerOfKey2, "129"), {}},
        {"an Fn flag of 2", withLine(good, flagOfKey1, "2"), PresetFault::BadFnFlag, flagOfKey1},
        {"a key line past the model's keys", withLine(good, 61, "0"), PresetFault::UnusedLine, 61},
        {"a negative number past the model's keys", withLine(good, 451, "-12"), PresetFault::UnusedLine, 451},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PresetRefusal> refusal = presetImageRefusal(c.bytes, rules);
        ASSERT_EQ(refusal.has_value(), c.fault.has_value()) << why(refusal);
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->fault, *c.fault);
        EXPECT_EQ(refusal->line, c.line);
    }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("preset");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(good);
    out.close();
    EXPECT_FALSE(presetFileRefusal(file, rules).has_value());
    EXPECT_TRUE(presetFileRefusal(file, rulesOf(QStringLiteral("zorv-ostrel"))).has_value());
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_TRUE(presetFileRefusal(dir.filePath("folder"), rules).has_value());
    EXPECT_TRUE(presetFileRefusal(dir.filePath("missing"), rules).has_value());
}

// With the layout the device holds, a key code or modifier that the layout names no key for is
// refused at its line, named with the layout: the device would hold it, and the screen show the key
// without it. Every code the layout names passes, 0 (no key, no modifier) too; without the layout
// every key code passes, as before the device said it.
TEST(Rp2354PresetImage, ACodeTheLayoutNamesNoKeyForIsRefused)
{
    const QString device = QStringLiteral("zorv-pellin2");
    const PresetImageRules &rules = rulesOf(device);
    const QByteArray good = imageOf(device);
    const int codeOfKey1 = 52, innerOfKey2 = 153, outerOfKey2 = 253, flagOfKey1 = 352;
    int unnamed = 0;
    for (int layout = 0; layout < 4; ++layout) {
        SCOPED_TRACE(layout);
        const QStringList names = *keyNamesForLayout(KeySet::Extended, layout);
        for (int code : rules.keyCodes) {
            const DeviceKeyCode stored = splitKeyCode(code);
            const QByteArray asKey = withLine(withLine(good, codeOfKey1, QByteArray::number(stored.code)), flagOfKey1,
                                              stored.highFlag == 1 ? "1" : "255");
            const bool named = code == 0 || !keyCodeToName(names, rules.keyCodes, code).value_or(QString()).isEmpty();
            unnamed += named ? 0 : 1;
            const std::optional<PresetRefusal> refusal = readPresetImage(asKey, rules, &names).refusal;
            EXPECT_EQ(refusal.has_value(), !named) << "code " << code << ": " << why(refusal);
            if (refusal) {
                EXPECT_EQ(refusal->fault, PresetFault::UnnamedKeyCode);
                EXPECT_EQ(refusal->line, codeOfKey1);
            }
            EXPECT_FALSE(readPresetImage(asKey, rules).refusal) << "code " << code;
            if (stored.highFlag == 1)
                continue;  // a modifier is a code below 256
            for (const int line : {innerOfKey2, outerOfKey2}) {
                const std::optional<PresetRefusal> modifier =
                    readPresetImage(withLine(good, line, QByteArray::number(code)), rules, &names).refusal;
                EXPECT_EQ(modifier.has_value(), !named) << "modifier " << code << " at " << line;
                if (modifier) {
                    EXPECT_EQ(modifier->fault, PresetFault::UnnamedModifier);
                    EXPECT_EQ(modifier->line, line);
                }
            }
        }
    }
    EXPECT_GT(unnamed, 0);  // qwerty names no key for code 4, say

    const QStringList qwerty = *keyNamesForLayout(KeySet::Extended, 0);
    const std::optional<PresetRefusal> four = readPresetImage(withLine(good, codeOfKey1, "4"), rules, &qwerty).refusal;
    ASSERT_TRUE(four);
    EXPECT_EQ(presetRefusalText(*four, RefusalForm::OneLine, "qwerty", AppLocale::en),
              "Error:Line 52 of the preset file: key 1 holds 4, a code that no key of the keyboard layout qwerty has.");
    EXPECT_EQ(presetRefusalText(*four, RefusalForm::OneLine, "qwerty", AppLocale::ja),
              "エラー:プリセットファイルの52行目: キー 1 の値 4 は、キーボードレイアウト qwerty のどのキーにもないコードです。");
    const std::optional<PresetRefusal> modifierFour =
        readPresetImage(withLine(withLine(good, codeOfKey1, "99"), 152, "4"), rules, &qwerty).refusal;
    ASSERT_TRUE(modifierFour);
    EXPECT_EQ(presetRefusalText(*modifierFour, RefusalForm::OneLine, "qwerty", AppLocale::en),
              "Error:Line 152 of the preset file: a modifier of key 1 is 4, a code that no key of the keyboard layout "
              "qwerty has.");
    EXPECT_EQ(presetRefusalText(*modifierFour, RefusalForm::OneLine, "qwerty", AppLocale::ja),
              "エラー:プリセットファイルの152行目: キー 1 の修飾キー 4 は、キーボードレイアウト qwerty のどのキーにもないコードです。");
}

// What the read-back's first differing line stands for: a setting of the saved order, or a key by
// its index on each of the four planes; nothing at the name line or past the model's keys.
TEST(Rp2354PresetImage, EachLineNamesItsSettingOrKey)
{
    const PresetImageRules &rules = rulesOf(QStringLiteral("zorv-pellin2"));
    const std::pair<int, PresetImagePlace> places[] = {
        {1, {}},
        {2, {rules.paramRows.first().name, {}, rules.paramRows.first().caption}},
        {1 + int(rules.paramRows.size()), {rules.paramRows.last().name, {}, rules.paramRows.last().caption}},
        {52, {{}, "1", {}}},  {60, {{}, "9", {}}}, {61, {{}, {}, {}}},
        {156, {{}, "5", {}}}, {260, {{}, "9", {}}}, {352, {{}, "1", {}}}, {451, {{}, {}, {}}},
    };
    for (const auto &[line, place] : places)
        EXPECT_EQ(presetImagePlace(line, rules), place) << "line " << line;
}

// A file as users have it goes to the device in the device's own form: line feeds between the 451
// lines, none after the last, each value in plain decimal.
TEST(Rp2354PresetImage, TheDeviceGetsItsOwnForm)
{
    const PresetImageRules &rules = rulesOf(QStringLiteral("zorv-pellin2"));
    const QByteArray good = imageOf(QStringLiteral("zorv-pellin2"));
    const QByteArray crlf = QByteArray(good).replace("\n", "\r\n");
    const QByteArray mark("\xEF\xBB\xBF");
    struct Case {
        const char *what;
        QByteArray file;
        QByteArray sent;
    };
    const Case cases[] = {
        {"as saved", good, good},
        {"a final line feed", good + "\n", good},
        {"CR LF", crlf, good},
        {"CR LF and a final one", crlf + "\r\n", good},
        {"CR alone", QByteArray(good).replace("\n", "\r"), good},
        {"a byte order mark, CR LF and a final one", mark + crlf + "\r\n", good},
        {"capitals in the name", QByteArray(good).replace("zorv-pellin2", "Zorv-Pellin2"), good},
        {"leading zeros", withLine(good, 4, "0127"), withLine(good, 4, "127")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PresetImageRead read = readPresetImage(c.file, rules);
        ASSERT_TRUE(read.image) << why(read.refusal);
        EXPECT_EQ(read.image->deviceForm(), c.sent);
    }
}

// After the device was told to apply an image, the channel read back holds it, or the first line it
// does not hold is named. A key string tells its modifiers, not which register held each, and 0 is
// the device's "none" where the image writes 255.
TEST(Rp2354PresetImage, TheChannelReadBackHoldsTheImageOrSaysWhereNot)
{
    const QString device = QStringLiteral("zorv-pellin2");
    const DeviceProfile &profile = model(device);
    const PresetImageRules &rules = rulesOf(device);
    const QStringList keyList = *keyNamesForLayout(KeySet::Extended, 1);
    KeyMap keys = profile.defaultKeys;
    keys.insert("1", "Macro.1");
    keys.insert("2", "L-Shift + L-Ctrl + c");
    keys.insert("3", "L-Alt + b");
    keys.insert("5", "L-Ctrl + ");
    ParamMap params;
    for (const PresetParamRow &row : rules.paramRows)
        params.insert(row.name, row.max);
    const QByteArray image = saveDataMake(profile, device, params, keys, keyList, profile.keyCodes).toUtf8();
    // Key "3" (index 2): its modifier on the outer plane instead.
    const QByteArray altOfKey3 = image.split('\n').at(154 - 1);
    const QByteArray outerOnly = withLine(withLine(image, 154, "255"), 254, altOfKey3);
    KeyMap otherModifiers = keys;
    otherModifiers.insert("2", "L-Ctrl + c");
    KeyMap keyLeft = keys;
    keyLeft.insert("1", "");
    KeyMap modifierLost = keys;
    modifierLost.insert("5", "");
    ParamMap otherValue = params;
    otherValue.insert("ledR", 5);
    ParamMap noMode;
    for (const auto &[name, value] : params)
        if (name != QLatin1String("mode"))
            noMode.insert(name, value);
    struct Case {
        const char *what;
        QByteArray image;
        KeyMap keys;
        ParamMap params;
        std::optional<int> line;
    };
    const Case cases[] = {
        {"held", image, keys, params, {}},
        {"none written as 0", withLine(withLine(image, 353, "0"), 155, "0"), keys, params, {}},
        {"an outer modifier alone", outerOnly, keys, params, {}},
        {"a key whose outer modifier is gone", image, otherModifiers, params, 253},
        {"a function key not taken", image, keyLeft, params, 52},
        {"a modifier alone not taken", image, modifierLost, params, 156},
        {"another LED red", image, keys, otherValue, 4},
        {"a setting the read-back lacks", image, keys, noMode, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PresetImageRead read = readPresetImage(c.image, rules);
        ASSERT_TRUE(read.image) << why(read.refusal);
        EXPECT_EQ(firstLineNotHeld(*read.image, rules, c.params, c.keys, keyList, profile.keyCodes), c.line);
    }
}

// Whatever code an image gives a key, in every keyboard layout, the key the dump rebuilds from the
// device's registers counts as holding it: no two codes read back as one key string.
TEST(Rp2354PresetImage, EveryKeyCodeReadBackCountsAsHeld)
{
    const QString device = QStringLiteral("zorv-pellin2");
    const DeviceProfile &profile = model(device);
    const PresetImageRules &rules = rulesOf(device);
    const QByteArray unassigned = imageOf(device);
    ParamMap params;  // as imageOf has them
    for (const PresetParamRow &row : rules.paramRows)
        params.insert(row.name, row.min);
    for (int layout = 0; layout < 4; ++layout) {
        SCOPED_TRACE(layout);
        const QStringList keyList = *keyNamesForLayout(KeySet::Extended, layout);
        for (int code : profile.keyCodes) {
            const DeviceKeyCode stored = splitKeyCode(code);
            const QByteArray image = withLine(withLine(unassigned, 52, QByteArray::number(stored.code)), 352,
                                              stored.highFlag == 1 ? "1" : "255");
            const PresetImageRead read = readPresetImage(image, rules);
            ASSERT_TRUE(read.image) << why(read.refusal);
            KeyMap keys = profile.defaultKeys;
            keys.insert("1", keyStringFromRegisters({stored.code, 0, 0, stored.highFlag}, keyList, profile.keyCodes));
            EXPECT_EQ(firstLineNotHeld(*read.image, rules, params, keys, keyList, profile.keyCodes), std::nullopt)
                << "code " << code << " read back as " << keys.value("1").toStdString();
        }
    }
}

// Each model's rules come from its description's rows, in the saved order: the LED sliders' range
// (0 to 127), one register byte for what the screen only reads. An image at each setting's top
// passes; one past it is refused at that setting's line.
TEST(Rp2354PresetImage, RulesFromTheDescriptions)
{
    for (const char *device : {"zorv-pellin2", "zorv-quillet2", "zorv-ostrel", "zorv-kaddo"}) {
        SCOPED_TRACE(device);
        const QString name = QString::fromLatin1(device);
        const PresetImageRules &rules = rulesOf(name);
        EXPECT_EQ(rules.keyNames, model(name).keyNames);
        ASSERT_EQ(rules.paramRows.size(), model(name).saveParamOrder->size());
        int leds = 0;
        for (qsizetype i = 0; i < rules.paramRows.size(); ++i) {
            const PresetParamRow &row = rules.paramRows.at(i);
            SCOPED_TRACE(row.name.toStdString());
            EXPECT_EQ(row.name, model(name).saveParamOrder->at(i));
            if (row.name.startsWith(QLatin1String("led")) && row.name.size() == 4) {
                EXPECT_EQ(row.max, 127);
                ++leds;
            }
            const QByteArray image = imageOf(name);
            EXPECT_FALSE(presetImageRefusal(withLine(image, 2 + int(i), QByteArray::number(row.max)), rules));
            const std::optional<PresetRefusal> past =
                presetImageRefusal(withLine(image, 2 + int(i), QByteArray::number(row.max + 1)), rules);
            ASSERT_TRUE(past);
            EXPECT_EQ(past->fault, PresetFault::OutOfRange);
            EXPECT_EQ(past->line, 2 + i);
        }
        EXPECT_EQ(leds, 3);
    }
}

}  // namespace
