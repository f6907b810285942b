#pragma once

#include "platform/UrlOpener.hpp"

namespace platform {

/// The system's browser, store or mail application, through SDL.
class SdlUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace platform
