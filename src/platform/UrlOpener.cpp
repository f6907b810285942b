#include "platform/UrlOpener.hpp"

#include "platform/headless/RecordingUrlOpener.hpp"

namespace platform {

namespace {
std::unique_ptr<UrlOpener>& Slot() {
    static std::unique_ptr<UrlOpener> opener;
    return opener;
}
}  // namespace

UrlOpener& UrlOpener::Current() {
    // Until a window is open, addresses are only recorded.
    if (!Slot()) Slot() = std::make_unique<RecordingUrlOpener>();
    return *Slot();
}

void UrlOpener::SetCurrent(std::unique_ptr<UrlOpener> opener) { Slot() = std::move(opener); }

}  // namespace platform
