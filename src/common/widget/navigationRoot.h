#pragma once

#include <QCoroTask>

// What a page may ask of the bottom page of its navigation stack (the home screen), so that a page
// never depends on the screen it was opened from.
class NavigationRoot {
public:
    // The serial ports are scanned again and every device card is made anew.
    virtual QCoro::Task<> refreshPorts() = 0;

protected:
    ~NavigationRoot() = default;
};
