#pragma once

#include <map>
#include <string>

#include "platform/AudioBackend.hpp"

struct Mix_Chunk;

namespace platform {

/// Sound on SDL_mixer: every clip is a decoded chunk; one-shots take any free channel, a voice
/// takes its own channel while it plays.
class SdlAudio final : public AudioBackend {
public:
    /// Opens the device; throws std::runtime_error when there is none.
    SdlAudio();
    ~SdlAudio() override;

    void PlayOnce(const std::filesystem::path& file, float volume) override;
    int CreateVoice(const std::filesystem::path& file, float volume, bool loop) override;
    void Play(int voice) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void DestroyVoice(int voice) override;

private:
    struct Voice {
        Mix_Chunk* chunk = nullptr;
        float volume = 1;
        bool loop = false;
        int channel = -1;
    };
    Mix_Chunk* Chunk(const std::filesystem::path& file);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace platform
