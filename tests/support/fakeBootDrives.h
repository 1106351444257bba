#pragma once

#include "platform/core/bootDrives.h"

#include <QStringList>

#include <memory>

// Boot drives of the test's choosing: folders that stand for mounted volumes. Installed for the life
// of the object.
class FakeBootDrivesScope {
public:
    FakeBootDrivesScope();
    ~FakeBootDrivesScope();
    FakeBootDrivesScope(const FakeBootDrivesScope &) = delete;
    FakeBootDrivesScope &operator=(const FakeBootDrivesScope &) = delete;

    void mount(const QString &folder);  // the folder shows up as a drive from now on

private:
    struct Drives;
    std::shared_ptr<Drives> _drives;
    std::shared_ptr<BootDrives> _previous;
};
