/*
 * Declares an audio backend whose state can be inspected: the overrides record each request, and
 * OneShots and Voices expose the records read-only.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/AudioBackend.hpp"

namespace platform {

/// The headless sound device: plays nothing and remembers what it was asked to play.
class RecordingAudio final : public AudioBackend {
public:
    struct Voice {
        // The file name without directory or extension.
        std::string file;
        float volume = 1;
        bool loop = false;
        // Set by Play and cleared by Stop alone; a voice that doesn't loop never ends by itself.
        bool playing = false;
    };

    void PlayOnce(const std::filesystem::path& file, float volume) override;
    int CreateVoice(const std::filesystem::path& file, float volume, bool loop) override;
    void Play(int voice) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void DestroyVoice(int voice) override;

    const std::vector<std::string>& OneShots() const { return oneShots_; }
    const std::map<int, Voice>& Voices() const { return voices_; }

private:
    // In the order played, repeats included.
    std::vector<std::string> oneShots_;
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace platform
