#include "platform/core/urlOpener.h"

#include <QDesktopServices>

#include <utility>

namespace {

// On Linux the desktop's opener (xdg-open and its kin); it fails when none is installed or the
// desktop has nothing for the scheme.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

std::shared_ptr<UrlOpener> desktopOpener()
{
    static const auto opener = std::make_shared<DesktopUrlOpener>();
    return opener;
}

std::shared_ptr<UrlOpener> &installedOpener()
{
    static std::shared_ptr<UrlOpener> opener = desktopOpener();
    return opener;
}

}  // namespace

std::shared_ptr<UrlOpener> urlOpener() { return installedOpener(); }

std::shared_ptr<UrlOpener> setUrlOpener(std::shared_ptr<UrlOpener> opener)
{
    return std::exchange(installedOpener(), opener ? std::move(opener) : desktopOpener());
}
