#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

// Copies a local file into the device's file system by the "FS:" protocol, over one port held open
// for the whole transfer. True when the device reported that the file was stored.
QCoro::Task<bool> uploadFile(QString address, QString localPath, QString remotePath);
// The same for bytes the program made (a file read and brought into the device's own form).
QCoro::Task<bool> uploadData(QString address, QByteArray data, QString remotePath);
