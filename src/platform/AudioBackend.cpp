#include "platform/AudioBackend.hpp"

#include "platform/headless/RecordingAudio.hpp"

namespace platform {

namespace {
std::unique_ptr<AudioBackend>& Slot() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

AudioBackend& AudioBackend::Current() {
    // Until a device is opened, sounds are only recorded.
    if (!Slot()) Slot() = std::make_unique<RecordingAudio>();
    return *Slot();
}

void AudioBackend::SetCurrent(std::unique_ptr<AudioBackend> backend) { Slot() = std::move(backend); }

}  // namespace platform
