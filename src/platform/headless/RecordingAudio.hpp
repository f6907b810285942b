#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/AudioBackend.hpp"

namespace platform {

/// The headless sound device: plays nothing and remembers what it was asked to play. Of the
/// one-shot sounds it keeps how often each was played and the names of the latest few: a long
/// headless run plays a sound at every tap and every finished product, and a list of them all
/// would grow with the play.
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

    /// How many of the latest one-shot names RecentOneShots keeps.
    static constexpr std::size_t kRecentOneShots = 64;

    void PlayOnce(const std::filesystem::path& file, float volume) override;
    int CreateVoice(const std::filesystem::path& file, float volume, bool loop) override;
    void Play(int voice) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void DestroyVoice(int voice) override;

    /// Every one-shot sound played so far.
    std::size_t OneShotCount() const { return oneShotCount_; }
    /// The one-shot sounds played so far whose file name (without folder and extension) contains part.
    std::size_t TimesPlayed(std::string_view part) const;
    /// The names of the latest one-shot sounds, the last one played last.
    const std::deque<std::string>& RecentOneShots() const { return recent_; }
    const std::map<int, Voice>& Voices() const { return voices_; }

private:
    std::size_t oneShotCount_ = 0;
    std::map<std::string, std::size_t, std::less<>> timesPlayed_;  // by name: as many entries as there are sound files
    std::deque<std::string> recent_;
    std::map<int, Voice> voices_;
    int next_ = 1;
};

}  // namespace platform
