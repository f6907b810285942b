/*
 * Stands in for a sound device with bookkeeping alone: one-shots update counters and a short list
 * of names, while voices are entries whose playing flag Play and Stop switch.
 */
#include "platform/headless/RecordingAudio.hpp"

namespace platform {

void RecordingAudio::PlayOnce(const std::filesystem::path& file, float) {
    std::string name = file.stem().string();
    ++oneShotCount_;
    ++timesPlayed_[name];
    // Dropping the oldest before adding keeps the list at 64 names at most.
    if (recent_.size() == kRecentOneShots) recent_.pop_front();
    recent_.push_back(std::move(name));
}

std::size_t RecordingAudio::TimesPlayed(std::string_view part) const {
    std::size_t times = 0;
    // With "tap" played 3 times and "tap_big" twice, "tap" gives 5.
    for (const auto& [name, count] : timesPlayed_)
        if (name.find(part) != std::string::npos) times += count;
    return times;
}

int RecordingAudio::CreateVoice(const std::filesystem::path& file, float volume, bool loop) {
    // Numbers are not reused, so a destroyed voice's id can't reach a newer one.
    int id = next_++;
    voices_[id] = {file.stem().string(), volume, loop, false};
    return id;
}

void RecordingAudio::Play(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.playing = true;
}

void RecordingAudio::Stop(int voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.playing = false;
}

bool RecordingAudio::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing;
}

void RecordingAudio::DestroyVoice(int voice) { voices_.erase(voice); }

}  // namespace platform
