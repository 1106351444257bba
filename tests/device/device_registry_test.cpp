/*
 * Checks lookup in the device registry by model name. get answers only an exact, case-sensitive
 * match and hands back one shared profile object per model. names lists each model of the
 * TOVRELIN_FOR_EACH_MODEL list once, in that list's order, and get finds each one. The data
 * pointers of the key-code lists tell the shared basic table apart from each extended model's own
 * copy.
 */
#include "common/const/keyCodeTables.h"
#include "device/device_models.h"
#include "device/device_registry.h"

#include <QSet>

#include <gtest/gtest.h>

TEST(DeviceRegistry, FindsANameOnlyByExactEquality)
{
    const DeviceProfile *corvel = DeviceRegistry::get("zorv-corvel");
    ASSERT_NE(corvel, nullptr);
    EXPECT_EQ(corvel->productName, "Zorv-Corvel");
    // The stored product name "Zorv-Corvel" is refused too, so the lookup key is not the display
    // name. Padding, a bare stem, a longer name, a bare prefix and the empty string all fail.
    for (const char *name : {"ZORV-CORVEL", "Zorv-Corvel", " zorv-corvel", "zorv-corvel ", "", "corvel",
                             "zorv-corvel2", "zorv-"})
        EXPECT_EQ(DeviceRegistry::get(name), nullptr) << name;
    // The two models without a device card are found like every other.
    EXPECT_NE(DeviceRegistry::get("zorv-ostrel"), nullptr);
    EXPECT_NE(DeviceRegistry::get("zorv-kaddo"), nullptr);
}

TEST(DeviceRegistry, ReturnsTheSameProfileObjectOnEveryCall)
{
    const DeviceProfile *hollin = DeviceRegistry::get("zorv-hollin");
    EXPECT_EQ(hollin, DeviceRegistry::get(QString("zorv-") + "hollin"));
    const DeviceProfile *quillet = DeviceRegistry::get("zorv-quillet");
    ASSERT_TRUE(hollin && quillet);
    // Each extended-set model holds a list of its own with the same 306 codes...
    EXPECT_EQ(hollin->keyCodes, quillet->keyCodes);
    EXPECT_NE(hollin->keyCodes.constData(), quillet->keyCodes.constData());
    // QList equality also compares order, so the extended list must be the extended table followed
    // by the Fn table, in that order.
    EXPECT_EQ(hollin->keyCodes, arrayKeyCodeExt() + arrayKeyFnCode());
    // ...while the basic-set models refer to the basic table itself.
    for (const char *name : {"zorv-corvel", "zorv-pellin", "zorv-varrin"})
        EXPECT_EQ(DeviceRegistry::get(name)->keyCodes.constData(), arrayKeyCode().constData()) << name;
}

TEST(DeviceRegistry, NamesListsEveryModelOnceAndEachIsFound)
{
    const QStringList names = DeviceRegistry::names();
// The X-macro is expanded with a helper that keeps only its first argument, giving the model names
// in the list's order.
#define TOVRELIN_NAME_OF(name, stem, Stem) QStringLiteral(name),
    EXPECT_EQ(names, QStringList({TOVRELIN_FOR_EACH_MODEL(TOVRELIN_NAME_OF)})) << "every model of the list, in its order";
#undef TOVRELIN_NAME_OF
    // A set built from the names is smaller whenever a name repeats, so equal sizes mean each name
    // appears once.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString &name : names)
        EXPECT_NE(DeviceRegistry::get(name), nullptr) << name.toStdString();
}
