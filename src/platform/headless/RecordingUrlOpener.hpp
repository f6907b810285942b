#pragma once

#include "platform/UrlOpener.hpp"

namespace platform {

/// Without a desktop nothing is opened: the address is written to the log, and the game keeps it
/// as the last opened address for scripts and tests.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace platform
