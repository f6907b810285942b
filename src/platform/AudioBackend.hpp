#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The sound device: one-shot clips and looping voices, by file.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void PlayOnce(const std::filesystem::path& file, float volume) = 0;
    /// A voice that is stopped until Play; returns its handle (0 when the clip cannot be loaded).
    virtual int CreateVoice(const std::filesystem::path& file, float volume, bool loop) = 0;
    virtual void Play(int voice) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void DestroyVoice(int voice) = 0;
    /// Clips that will be played soon: a device that must decode a clip before it plays can do so
    /// ahead, off the frame that plays it. Nothing by default.
    virtual void Prepare(const std::vector<std::filesystem::path>& /*files*/) {}

    static AudioBackend& Current();
    static void SetCurrent(std::unique_ptr<AudioBackend> backend);
};

}  // namespace platform
