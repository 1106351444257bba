#include "device/core/rp2354_preset_image.h"

#include "support/qtPrinters.h"

#include "common/const/keyCodeTables.h"
#include "device/device_registry.h"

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
    keys.insert("7", "L-Alt + NoSuchKey");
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
        {58, "0"}, {158, "130"},
        {61, "255"}, {151, "255"},
    };
    for (const Line &l : expected)
        EXPECT_EQ(lines.at(l.number - 1), QString::fromLatin1(l.text)) << "line " << l.number;
}

QByteArray goodImage()
{
    const DeviceProfile &pellin2 = model(QStringLiteral("zorv-pellin2"));
    return saveDataMake(pellin2, QStringLiteral("zorv-pellin2"), pellin2.defaultParams, pellin2.defaultKeys,
                        arrayKeyQwertyJisExt(), pellin2.keyCodes)
        .toUtf8();
}

TEST(Rp2354PresetImage, CheckOfAFileBeforeItIsSent)
{
    const QByteArray good = goodImage();
    QByteArray capitals = good;
    capitals.replace(0, 12, "ZORV-Pellin2");
    QByteArray letters = good;
    letters.replace(letters.lastIndexOf('\n') + 1, 3, "12a");
    QByteArray negative = good;
    negative.replace(negative.lastIndexOf('\n') + 1, 3, "-12");
    QByteArray huge = good;
    huge.replace(huge.lastIndexOf('\n') + 1, 3, QByteArray(17000, '1'));
    struct Case {
        const char *what;
        QByteArray bytes;
        bool ok;
    };
    const Case cases[] = {
        {"good", good, true},
        {"one final line feed", good + "\n", true},
        {"capitals in the name", capitals, true},
        {"a negative number", negative, true},
        {"another device", QByteArray(good).replace("zorv-pellin2", "zorv-kaddo"), false},
        {"450 lines", good.left(good.lastIndexOf('\n')), false},
        {"452 lines", good + "\n255", false},
        {"two final line feeds", good + "\n\n", false},
        {"12a", letters, false},
        {"CR line ends", QByteArray(good).replace("\n", "\r\n"), false},
        {"blank around a number", QByteArray(good).replace("\n255\n", "\n 255\n"), false},
        {"empty", QByteArray(), false},
        {"over 16 KB", huge, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isPresetImageFor(c.bytes, QStringLiteral("zorv-pellin2")), c.ok) << c.what;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("preset");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(good);
    out.close();
    EXPECT_TRUE(isPresetFileFor(file, QStringLiteral("zorv-pellin2")));
    EXPECT_FALSE(isPresetFileFor(file, QStringLiteral("zorv-ostrel")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    EXPECT_FALSE(isPresetFileFor(dir.filePath("folder"), QStringLiteral("zorv-pellin2")));
    EXPECT_FALSE(isPresetFileFor(dir.filePath("missing"), QStringLiteral("zorv-pellin2")));
}

}  // namespace
