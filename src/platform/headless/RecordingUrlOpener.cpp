/*
 * Answers true for whatever address it is given, after logging it.
 */
#include "platform/headless/RecordingUrlOpener.hpp"

#include "platform/Log.hpp"

namespace platform {

bool RecordingUrlOpener::Open(const std::string& url) {
    Log::Info("headless: not opening {}", url);
    return true;
}

}  // namespace platform
