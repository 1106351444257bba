#pragma once

#include <QCoroTask>
#include <QString>

// The automatic channel change for one foreground application: every serial port that has a channel
// file gets the channel its file gives the application, one port after the other (each port's writes
// end before the next port's file is read). Diagnostics go to the console only.
QCoro::Task<> _executeChannelChange(QString name);
