#pragma once

#include <QCoroTask>
#include <QString>

// Copies a local file into the device's file system by the "FS:" protocol, over one port held open
// for the whole transfer. True when the device reported that the file was stored.
QCoro::Task<bool> uploadFile(QString address, QString localPath, QString remotePath);
