#pragma once

// STAND-IN until the tray layer of the other half of this change lands; replace it with that
// layer's own header when merging. It only remembers what the host would have been told.

#include <QStringList>

class QWidget;

class AppTray {
public:
    static AppTray &instance()
    {
        static AppTray tray;
        return tray;
    }
    void setTrayMode(bool on, QWidget *)
    {
        if (on == _on)
            return;
        _on = on;
        hostCalls.append(on ? QStringLiteral("setTrayMode true") : QStringLiteral("setTrayMode false"));
    }
    bool hasTray() const { return _on; }
    QStringList hostCalls;

private:
    bool _on = false;
};
