/*
 * Checks two functions. recordPortsFrom turns serial port listings into port names and the names
 * offered as Arduino boards. recordCommand joins two texts into one command ending in ";", or
 * gives none.
 */
#include "core/pointerEditLogic.h"

#include "support/qtPrinters.h"

#include <gtest/gtest.h>

namespace {

SerialPortInfo port(const char *name, const char *manufacturer)
{
    SerialPortInfo info;
    info.name = QLatin1String(name);
    info.usbManufacturer = QLatin1String(manufacturer);
    return info;
}

TEST(RecordPorts, EachNameOnceAndOnlyArduinoPortsOffered)
{
    const RecordPorts listed = recordPortsFrom({
        port("COM3", "Arduino LLC"), port("COM1", "Raspberry Pi"), port("COM3", "Other"),
        port("COM7", ""), port("COM5", "arduino"), port("COM4", "Genuino/Arduino (www.arduino.cc)"),
        port("COM1", "Arduino LLC"),
    });
    // Duplicate names are dropped, and names keep the order in which they first appear.
    EXPECT_EQ(listed.ports, (QStringList{"COM3", "COM1", "COM7", "COM5", "COM4"}));
    // The first listing of a name describes it; the match is case-sensitive.
    EXPECT_EQ(listed.arduinoPorts, (QStringList{"COM3", "COM4"}));
    EXPECT_TRUE(recordPortsFrom({}).arduinoPorts.isEmpty());
}

TEST(RecordPorts, TheCommandTravelsByteForByteOrNotAtAll)
{
    struct Case {
        QString a;
        QString b;
        std::optional<QString> command;
    };
    // Text passes through untouched, spaces and semicolons included. A character up to U+00FF
    // travels as it is, and one beyond it refuses the whole command.
    const Case cases[] = {
        {"0105", "3", QStringLiteral("01053;")},
        {"", "", QStringLiteral(";")},
        {"a b", " ;", QStringLiteral("a b ;;")},
        {QStringLiteral("\u00ff"), "1", QStringLiteral("\u00ff1;")},
        {QStringLiteral("0105\u023b"), "", std::nullopt},  // it would arrive as "0105;;"
        {"0105", QStringLiteral("\u3042"), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(recordCommand(c.a, c.b), c.command) << c.a.toStdString() << "|" << c.b.toStdString();
}

}  // namespace
