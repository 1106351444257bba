/*
 * A swappable fake BootDrives: mounted folders are listed sorted, each with a trailing slash as
 * its root, until the scope reinstalls what it replaced.
 */
#include "support/fakeBootDrives.h"

#include <algorithm>

struct FakeBootDrivesScope::Drives : BootDrives {
    QStringList mounted;
    QStringList listDrives() override
    {
        QStringList sorted = mounted;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }
    QString rootFolder(const QString &drive) const override { return drive + QLatin1Char('/'); }
};

// _drives is declared before _previous, so it already exists when setBootDrives installs it.
FakeBootDrivesScope::FakeBootDrivesScope() : _drives(std::make_shared<Drives>()), _previous(setBootDrives(_drives)) {}

FakeBootDrivesScope::~FakeBootDrivesScope() { setBootDrives(_previous); }

void FakeBootDrivesScope::mount(const QString &folder) { _drives->mounted.append(folder); }
