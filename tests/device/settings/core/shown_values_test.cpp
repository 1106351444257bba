// What the first generation keeps of what a screen showed belongs to one device: its model, its port
// and the port's USB serial number. Where ports have no serial number, model and port tell devices
// apart.
#include "device/settings/core/shown_values.h"

#include "device/models/model_catalogue.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Device {
    const char *model;
    const char *port;
    const char *serial;  // "" for a port without one
};

std::shared_ptr<ShownValues> valuesOf(const Device &d)
{
    return shownValuesOf(*modelDescription(QString::fromLatin1(d.model)), QString::fromLatin1(d.port),
                         QString::fromLatin1(d.serial));
}

QString firstKey(const char *model) { return modelDescription(QString::fromLatin1(model))->profile.keyNames.first(); }

// What a screen of the device showed: its first key and the layout the keys were read in.
void show(const Device &d, const QString &keyString)
{
    ShownValues &values = *valuesOf(d);
    values.keys.insert(firstKey(d.model), keyString);
    values.layout.index = startLayout + 1;
}

// The device's values are those that screen showed, or its model's start maps.
void expectValues(const Device &d, const std::optional<QString> &shownKey)
{
    const ModelDescription &description = *modelDescription(QString::fromLatin1(d.model));
    const ShownValues &values = *valuesOf(d);
    if (shownKey) {
        EXPECT_EQ(values.keys.value(firstKey(d.model)), *shownKey);
        EXPECT_EQ(values.layout.index, startLayout + 1);
    } else {
        EXPECT_EQ(values.keys, *description.startKeys);
        EXPECT_EQ(values.params, *description.startParams);
        EXPECT_EQ(values.layout.index, startLayout);
    }
}

// One device's screen showed a key; the next screen, of that device or of another, starts from it
// only where it is the same device.
TEST(ShownValues, OnlyTheSameDeviceStartsFromWhatItsScreenShowed)
{
    struct Case {
        const char *what;
        Device shown;
        Device next;
        bool sameDevice;
    };
    const Case cases[] = {
        {"the same device again", {"zorv-hollin", "COM1", "A-1"}, {"zorv-hollin", "COM1", "A-1"}, true},
        {"another one replugged on its port", {"zorv-hollin", "COM1", "A-1"}, {"zorv-hollin", "COM1", "B-2"}, false},
        {"one with a serial number where one without was", {"zorv-hollin", "COM1", ""}, {"zorv-hollin", "COM1", "B-2"},
         false},
        {"one without a serial number where one with was", {"zorv-hollin", "COM1", "A-1"}, {"zorv-hollin", "COM1", ""},
         false},
        {"the same device on another port", {"zorv-hollin", "COM1", "A-1"}, {"zorv-hollin", "COM2", "A-1"}, false},
        {"another model on the port", {"zorv-hollin", "COM1", ""}, {"zorv-quillet", "COM1", ""}, false},
        {"the same model again where ports have no serial numbers", {"zorv-hollin", "COM1", ""},
         {"zorv-hollin", "COM1", ""}, true},
        {"a three-digit model replugged", {"zorv-varrin", "COM1", "A-1"}, {"zorv-varrin", "COM1", "B-2"}, false},
        {"a three-digit model again", {"zorv-varrin", "COM1", "A-1"}, {"zorv-varrin", "COM1", "A-1"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        forgetShownValues();
        show(c.shown, QStringLiteral("c"));
        expectValues(c.next, c.sameDevice ? std::optional(QStringLiteral("c")) : std::nullopt);
        expectValues(c.shown, QStringLiteral("c"));  // the first device's own stay
    }
    forgetShownValues();
}

// Two devices of one model that swapped ports start from their model's start maps on each other's
// port, and back on their own from what their screens showed there.
TEST(ShownValues, TwoDevicesThatSwappedPortsKeepTheirOwn)
{
    forgetShownValues();
    const Device aOnOne{"zorv-hollin", "COM1", "A-1"}, bOnTwo{"zorv-hollin", "COM2", "B-2"};
    const Device bOnOne{"zorv-hollin", "COM1", "B-2"}, aOnTwo{"zorv-hollin", "COM2", "A-1"};
    show(aOnOne, QStringLiteral("c"));
    show(bOnTwo, QStringLiteral("d"));
    expectValues(bOnOne, std::nullopt);
    expectValues(aOnTwo, std::nullopt);
    show(bOnOne, QStringLiteral("e"));
    expectValues(aOnOne, QStringLiteral("c"));
    expectValues(bOnTwo, QStringLiteral("d"));
    forgetShownValues();
}

// The RP2354 models start from their profile on every screen: they keep nothing.
TEST(ShownValues, TheRp2354ModelsKeepNothing)
{
    for (const char *model : {"zorv-kaddo", "zorv-ostrel", "zorv-pellin2", "zorv-quillet2"})
        EXPECT_EQ(valuesOf({model, "COM1", "A-1"}), nullptr) << model;
}

}  // namespace
