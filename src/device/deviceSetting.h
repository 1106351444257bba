#pragma once

#include <QWidget>

class BaseFrame;

// The page a device card opens for a supported device: the model's settings screen, as the
// catalogue builds it, in a page frame titled with the device name; "None" for a model whose screen
// does not exist (yet).
class DeviceSetting : public QWidget {
    Q_OBJECT
public:
    DeviceSetting(QString deviceName, QString direction, QString address, QWidget *parent = nullptr);

    const QString deviceName;  // lower case, such as "zorv-corvel"
    const QString direction;   // "std", "flip", "rh" or "lh"
    const QString address;     // the serial port name

    BaseFrame *frame() const { return _frame; }

private:
    QWidget *buildBody();

    BaseFrame *_frame;
};
