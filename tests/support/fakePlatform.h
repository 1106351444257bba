#pragma once

// STAND-IN until the platform fakes of the other half of this change land; replace it with their
// own header when merging.

#include "platform/ui/appTray.h"

#include <QStringList>

struct FakePlatformState {
    QStringList calls() const { return AppTray::instance().hostCalls; }
};

class FakePlatformScope {
public:
    FakePlatformScope() { AppTray::instance().hostCalls.clear(); }
    ~FakePlatformScope()
    {
        AppTray::instance().setTrayMode(false, nullptr);
        AppTray::instance().hostCalls.clear();
    }
    FakePlatformState &state() { return _state; }

private:
    FakePlatformState _state;
};
