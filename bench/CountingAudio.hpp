#pragma once

#include <filesystem>

#include "platform/AudioBackend.hpp"
#include "platform/headless/RecordingAudio.hpp"

namespace bench {

/// A silent sound device for long runs: like the headless one, except that it counts the one-shot
/// sounds instead of keeping every name (the headless device keeps them all for the tests to
/// check, a list that grows with every sound played). Voices are kept as the headless device keeps them.
class CountingAudio final : public platform::AudioBackend {
public:
    void PlayOnce(const std::filesystem::path&, float) override { ++oneShots_; }
    int CreateVoice(const std::filesystem::path& file, float volume, bool loop) override { return voices_.CreateVoice(file, volume, loop); }
    void Play(int voice) override { voices_.Play(voice); }
    void Stop(int voice) override { voices_.Stop(voice); }
    bool IsPlaying(int voice) const override { return voices_.IsPlaying(voice); }
    void DestroyVoice(int voice) override { voices_.DestroyVoice(voice); }

    long OneShots() const { return oneShots_; }
    std::size_t Voices() const { return voices_.Voices().size(); }

private:
    platform::RecordingAudio voices_;
    long oneShots_ = 0;
};

}  // namespace bench
