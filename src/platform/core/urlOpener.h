#pragma once

#include <QUrl>

#include <memory>

// The system's way of opening an address: the web browser, or the program set up for the address's
// scheme. Tests put a fake in its place.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when nothing could be started for the address.
    virtual bool open(const QUrl &url) = 0;
};

std::shared_ptr<UrlOpener> urlOpener();
// Returns the previous opener; nullptr restores the system's own.
std::shared_ptr<UrlOpener> setUrlOpener(std::shared_ptr<UrlOpener> opener);
