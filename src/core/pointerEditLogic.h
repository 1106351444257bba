#pragma once

#include "common/func/pageLogic.h"
#include "common/func/serialPort.h"

#include <QCoroTask>
#include <QList>
#include <QStringList>

#include <optional>

// The record page's ports: every listed name once, in the library's order, and of those the ones
// whose USB manufacturer text contains "Arduino" (the first listing of a name describes it).
struct RecordPorts {
    QStringList ports;
    QStringList arduinoPorts;
};
RecordPorts recordPortsFrom(const QList<SerialPortInfo> &listed);

// The one command of the page: A, B and ";". Nothing when a character lies above U+00FF, as it
// would reach the device as its low byte only (U+023B would arrive as ";").
std::optional<QString> recordCommand(const QString &recordA, const QString &recordB);

// The record page's state and its write.
class PointerEditLogic : public PageLogic {
    Q_OBJECT
public:
    explicit PointerEditLogic(QObject *parent = nullptr);

    QStringList ports;
    QStringList arduinoPorts;
    QString selectedPort;  // "" when no port is offered
    QString recordA;
    QString recordB;

    void changeAddress(const QString &key, const QString &value);
    // Writes A + B + ";" to the chosen port and ends it with "complete;".
    QCoro::Task<> flashEEPROM();
};
