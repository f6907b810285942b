#pragma once

#include <memory>
#include <string>

namespace platform {

/// Hands an address (a web page, a store page, a mail) to the system's own application for it.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// False when the system could not open it.
    virtual bool Open(const std::string& url) = 0;

    static UrlOpener& Current();
    static void SetCurrent(std::unique_ptr<UrlOpener> opener);
};

}  // namespace platform
