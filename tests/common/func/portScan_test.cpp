/*
 * Tests the port scan against the emulated serial backend of the link fixture. It checks the
 * verdict classifyPort gives each port with deep seek off and on, and which ports scanPorts names
 * as device ports. It also checks which ports are probed with "ready;", the log lines written for
 * each decision, and how duplicate listings collapse. Each test first adds ports to the fixture's
 * backend, then waits on the scanPorts coroutine. fixEncoding's re-decoding of text read as
 * Latin-1 is checked separately.
 */
#include "support/linkFixture.h"

#include "common/func/portScan.h"

#include <QCoroTask>

namespace {

using PortScan = LinkFixture;

// Builds a USB port with only a name, manufacturer and description; every other field keeps its
// default, so the verdict rests on these three alone.
SerialPortInfo usbPort(const QString &name, const QString &manufacturer, const QString &description)
{
    SerialPortInfo info;
    info.name = name;
    info.transport = QStringLiteral("USB");
    info.usbManufacturer = manufacturer;
    info.description = description;
    return info;
}

// Lists every port of the emulated backend twice, as a serial library may.
class DoublingBackend : public SerialBackend {
public:
    // Holds a reference, so the emulated backend must outlive this wrapper; lookups and serial
    // numbers pass straight through.
    explicit DoublingBackend(EmulatedSerialBackend &inner) : _inner(inner) {}
    [[nodiscard]] std::shared_ptr<SerialPort> lookup(const QString &name) override { return _inner.lookup(name); }
    // Two ports COM1 and COM2 come back as COM1, COM2, COM1, COM2, which lets the scan's removal
    // of duplicates be tested.
    [[nodiscard]] QList<SerialPortInfo> listPorts() override { return _inner.listPorts() + _inner.listPorts(); }
    [[nodiscard]] QString usbSerial(const QString &name) override { return _inner.usbSerial(name); }

private:
    EmulatedSerialBackend &_inner;
};

TEST_F(PortScan, WhichPortsAreListedWithAndWithoutDeepSeek)
{
    // The verdicts are what classifyPort must return with deep seek off and on. listedDeepOn says
    // whether the deep scan must count the port as a device port, which for probed ports depends
    // on the answer.
    struct Case {
        SerialPortInfo info;
        QString answer;  // to "ready;"; null: silent
        PortVerdict deepOff;
        PortVerdict deepOn;
        bool listedDeepOn;
    };
    // Each UTF-8 byte of the text becomes one Latin-1 character, mimicking a serial layer that
    // reads a code-page description byte by byte.
    const QString japanesePort = QString::fromLatin1(QStringLiteral("標準シリアル ポート").toUtf8());
    const Case cases[] = {
        {usbPort(QStringLiteral("COM1"), QStringLiteral("Arduino LLC"), QStringLiteral("USB Serial")), {},
         PortVerdict::Listed, PortVerdict::Listed, true},
        {usbPort(QStringLiteral("COM2"), QStringLiteral("Microsoft"), QStringLiteral("Arduino Uno (COM2)")), {},
         PortVerdict::Listed, PortVerdict::Listed, true},
        {usbPort(QStringLiteral("COM3"), QStringLiteral("Raspberry Pi"), QStringLiteral("Pico2")), {},
         PortVerdict::Listed, PortVerdict::Listed, true},
        {usbPort(QStringLiteral("COM4"), QStringLiteral("arduino"), QStringLiteral("board")), QStringLiteral("zorv-corvel"),
         PortVerdict::NotMember, PortVerdict::Probe, true},  // the words are matched case-sensitively
        {usbPort(QStringLiteral("COM5"), QStringLiteral("Microsoft"), QStringLiteral("Standard Serial over Bluetooth link")),
         QStringLiteral("zorv-corvel"), PortVerdict::NotMember, PortVerdict::Forbidden, false},
        {usbPort(QStringLiteral("COM6"), QStringLiteral("Microsoft"), QStringLiteral("Communications Port (COM6)")),
         QStringLiteral("zorv-corvel"), PortVerdict::NotMember, PortVerdict::Forbidden, false},
        // A description in the system's code page, decoded byte for byte by the serial layer.
        {usbPort(QStringLiteral("COM7"), QString(), japanesePort), QStringLiteral("zorv-corvel"), PortVerdict::NotMember,
         PortVerdict::Forbidden, false},
        {usbPort(QStringLiteral("COM8"), QStringLiteral("FTDI"), QStringLiteral("USB Serial")), QString(),
         PortVerdict::NotMember, PortVerdict::Probe, false},  // silent
        {usbPort(QStringLiteral("COM9"), QStringLiteral("FTDI"), QStringLiteral("USB Serial")), QStringLiteral("zorv-hollin"),
         PortVerdict::NotMember, PortVerdict::Probe, true},
        // An answer that is only its line end names no device, as on the card.
        {usbPort(QStringLiteral("COM10"), QStringLiteral("FTDI"), QStringLiteral("USB Serial")), QStringLiteral(""),
         PortVerdict::NotMember, PortVerdict::Probe, false},
    };
    QStringList listedDeepOn;
    for (const Case &c : cases) {
        EXPECT_EQ(classifyPort(c.info, false), c.deepOff) << c.info.name.toStdString();
        EXPECT_EQ(classifyPort(c.info, true), c.deepOn) << c.info.name.toStdString();
        // The emulated device on this port answers the probe with c.answer as its name.
        ports().addPort(c.info).name = c.answer;
        if (c.listedDeepOn)
            listedDeepOn.append(c.info.name);
    }

    // All ten ports are listed, but only the three whose quick verdict is Listed count as device
    // ports.
    const PortScanResult quick = QCoro::waitFor(scanPorts(false));
    EXPECT_EQ(quick.ports.size(), 10);
    EXPECT_EQ(quick.devicePorts, (QStringList{QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3")}));
    for (const Case &c : cases)  // without deep seek nothing is asked
        EXPECT_TRUE(ports().device(c.info.name)->received().isEmpty()) << c.info.name.toStdString();

    // Device ports here are the Listed ports plus the probed ports that answer with a name: COM4
    // and COM9 are kept, while silent COM8 and COM10, whose answer is empty, are left out.
    const PortScanResult deep = QCoro::waitFor(scanPorts(true));
    EXPECT_EQ(deep.devicePorts, listedDeepOn);
    for (const Case &c : cases) {
        const bool probed = c.deepOn == PortVerdict::Probe;
        // Only ports whose deep verdict is Probe receive a command, and then exactly one "ready;".
        // Forbidden ports are never opened, even though COM5 to COM7 would answer.
        EXPECT_EQ(ports().device(c.info.name)->receivedCommands(),
                  probed ? QList<QByteArray>{"ready;"} : QList<QByteArray>{})
            << c.info.name.toStdString();
    }
    // Every port the two scans opened has been closed again.
    EXPECT_EQ(ports().openPorts(), 0);
}

TEST_F(PortScan, LogLinesOfEachDecision)
{
    // The hexadecimal ids show up in the log in decimal: 0x2341 is 9025 and 0x0069 is 105.
    SerialPortInfo arduino = usbPort(QStringLiteral("COM1"), QStringLiteral("Arduino LLC"), QStringLiteral("Zorvane(R4)"));
    arduino.usbBus = 1;
    arduino.usbAddress = 4;
    arduino.vendorId = 0x2341;
    arduino.productId = 0x0069;
    arduino.usbProduct = QStringLiteral("Zorvane(R4)");
    arduino.usbSerial = QStringLiteral("SN1");
    ports().addPort(arduino);
    SerialPortInfo bluetooth;
    bluetooth.name = QStringLiteral("COM2");
    bluetooth.transport = QStringLiteral("Bluetooth");
    bluetooth.description = QStringLiteral("Bluetooth link");
    bluetooth.bluetoothAddress = QStringLiteral("00:11:22:33:44:55");
    ports().addPort(bluetooth);
    ports().addPort(usbPort(QStringLiteral("COM3"), QStringLiteral("FTDI"), QStringLiteral("USB Serial")));  // silent

    QCoro::waitFor(scanPorts(true));
    const QStringList log = logMessages();
    // Each port gets a verdict line followed by ten detail lines. A field that is not set prints
    // as "null", and the transport prints as a number, 1 for this USB port and 2 for the Bluetooth
    // one.
    const QStringList expectedStart{
        QStringLiteral("COM1 is for MPU for Zorvane.(SerialPort(COM1))"),
        QStringLiteral("Description:Zorvane(R4)"),
        QStringLiteral("Transport:1"),
        QStringLiteral("USB Bus:1"),
        QStringLiteral("USB Device:4"),
        QStringLiteral("Vendor ID:9025"),
        QStringLiteral("Product ID:105"),
        QStringLiteral("Manufacturer:Arduino LLC"),
        QStringLiteral("Product Name:Zorvane(R4)"),
        QStringLiteral("Serial Number:SN1"),
        QStringLiteral("MAC Address:null"),
        QStringLiteral("COM2 is not member of Zorv(Bluetooth link)"),
        QStringLiteral("Description:Bluetooth link"),
        QStringLiteral("Transport:2"),
        QStringLiteral("USB Bus:null"),
        QStringLiteral("USB Device:null"),
        QStringLiteral("Vendor ID:null"),
        QStringLiteral("Product ID:null"),
        QStringLiteral("Manufacturer:null"),
        QStringLiteral("Product Name:null"),
        QStringLiteral("Serial Number:null"),
        QStringLiteral("MAC Address:00:11:22:33:44:55"),
        QStringLiteral("COM3 might be for MPU for Zorvane.(SerialPort(COM3))"),
    };
    // At least one line must follow the expected start: the lines of the probe made on COM3.
    ASSERT_GE(log.size(), expectedStart.size() + 1);
    EXPECT_EQ(log.mid(0, expectedStart.size()), expectedStart);
    // The probe's own link lines follow; a silent port ends with an empty name and no details.
    EXPECT_EQ(log.last(), QStringLiteral("DeviceName:"));
}

TEST_F(PortScan, DuplicateNamesGiveOnePortAndOneDevice)
{
    // COM1 carries a device that answers, and the doubling backend lists both ports twice. Each
    // name must still appear once in the result, and COM1's verdict must be logged only once.
    ports().addDevice(QStringLiteral("COM1"));
    ports().addPort(usbPort(QStringLiteral("COM2"), QStringLiteral("FTDI"), QStringLiteral("USB Serial")));
    setSerialBackend(std::make_shared<DoublingBackend>(ports()));
    const PortScanResult result = QCoro::waitFor(scanPorts(false));
    EXPECT_EQ(result.ports, (QStringList{QStringLiteral("COM1"), QStringLiteral("COM2")}));
    EXPECT_EQ(result.devicePorts, QStringList{QStringLiteral("COM1")});
    EXPECT_EQ(logMessages().count(QStringLiteral("COM1 is for MPU for Zorvane.(SerialPort(COM1))")), 1);
}

TEST(FixEncoding, RedecodesLatin1OnlyWhenItCan)
{
    // A null string stays null and plain ASCII comes back unchanged. UTF-8 bytes that were read as
    // Latin-1 are decoded back to the original text.
    EXPECT_EQ(fixEncoding(QString()), QString());
    EXPECT_EQ(fixEncoding(QStringLiteral("USB Serial")), QStringLiteral("USB Serial"));
    EXPECT_EQ(fixEncoding(QString::fromLatin1(QStringLiteral("ポート").toUtf8())), QStringLiteral("ポート"));
    // Already beyond Latin-1: left as it is.
    EXPECT_EQ(fixEncoding(QStringLiteral("ポート")), QStringLiteral("ポート"));
    // Bytes that are not valid in the code page: left as they are.
    EXPECT_EQ(fixEncoding(QStringLiteral("caf\u00e9")), QStringLiteral("caf\u00e9"));
}

}  // namespace
