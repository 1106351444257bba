/*
 * Serves the record page, which writes two user texts as one command to a chosen serial port.
 * recordPortsFrom reduces the library's port listing to unique names and picks the Arduino ones,
 * the constructor preselects the first of those, and flashEEPROM checks and sends the command in
 * the page's operation queue.
 */
#include "core/pointerEditLogic.h"

#include "common/func/serialLink.h"
#include "i18n/localeSettings.h"

#include <QPointer>
#include <QSet>

RecordPorts recordPortsFrom(const QList<SerialPortInfo> &listed)
{
    RecordPorts result;
    QSet<QString> seen;
    for (const SerialPortInfo &info : listed) {
        // Only a name's first listing counts, both for the port list and for the Arduino test.
        if (seen.contains(info.name))
            continue;
        seen.insert(info.name);
        result.ports.append(info.name);
        if (info.usbManufacturer.contains(QLatin1String("Arduino")))
            result.arduinoPorts.append(info.name);
    }
    return result;
}

std::optional<QString> recordCommand(const QString &recordA, const QString &recordB)
{
    const QString command = recordA + recordB + QLatin1Char(';');
    for (QChar c : command) {
        // Checked over the whole command, including the ";", before anything is sent.
        if (c.unicode() > 0xFF)
            return std::nullopt;
    }
    return command;
}

PointerEditLogic::PointerEditLogic(QObject *parent) : PageLogic(parent)
{
    const RecordPorts listed = recordPortsFrom(serialBackend().listPorts());
    ports = listed.ports;
    arduinoPorts = listed.arduinoPorts;
    // value(0) gives an empty string when no Arduino port was listed, which flashEEPROM refuses.
    selectedPort = arduinoPorts.value(0);
}

// The key is ignored; any change sets the selected port.
void PointerEditLogic::changeAddress(const QString &, const QString &value)
{
    selectedPort = value;
    emit changed();
}

QCoro::Task<> PointerEditLogic::flashEEPROM()
{
    const std::optional<QString> command = recordCommand(recordA, recordB);
    if (selectedPort.isEmpty() || !command) {
        textUpdate(texts().main2.writeError);
        co_return;
    }
    QPointer<PointerEditLogic> self(this);
    // Copied so that changing the selection while this write waits does not redirect it.
    const QString port = selectedPort;
    OperationQueue::Turn turn = co_await queue.turn();
    const bool written = co_await SerialWriteCheck(0, port, *command);
    // "complete;" follows only a taken write, and its own result does not change the message.
    if (written)
        co_await SerialWrite(port, QStringLiteral("complete;"));
    if (!self)
        co_return;
    if (written)
        textUpdate(QStringLiteral("Done."), 3);
    else
        textUpdate(texts().main2.writeError);
}
