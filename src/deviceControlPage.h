#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class BaseFrame;
class FilledButton;

// One square channel button that sends its channel to the port when pressed, without waiting for
// the write and showing nothing of its outcome.
FilledButton *channelChangeBtn(int channel, const QColor &colour, const QString &address);

// The manual channel page of one device: one button per channel of the model.
class DeviceControl : public QWidget {
    Q_OBJECT
public:
    DeviceControl(QString address, QString deviceName, QWidget *parent = nullptr);

    const QString address;
    const QString deviceName;
    int channelCount = 0;  // the model's, or 0 for a name outside the catalogue

    BaseFrame *frame() const { return _frame; }

private:
    BaseFrame *_frame;
};
