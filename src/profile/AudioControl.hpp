#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/Component.hpp"

/// The game's single sound player on the kept object "AudioControl": one-shot sounds, named
/// looping players, the sound and music switches, and the heart count with its refill deadline.
class AudioControl final : public platform::Component {
public:
    static inline const std::string key_time_add_heart = "time_add_heart";
    static inline const std::string kTag = "AudioControl";
    static inline const std::string tag_sound_playing = "SoundPlaying";
    static inline const std::string tag_music_playing = "MusicPlaying";

    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void PlaySound(const std::string& audioName);
    void PlaySoundInstance(const std::string& soundName, bool loop, bool hold, float volume);
    void PlayMusicInstance(const std::string& audioName, bool loop, bool hold, float volume);
    bool HasClip(const std::string& name) const { return dictAudio.count(name) > 0; }

    static void DPlaySound(const std::string& audioName);
    static void DPlayMusicInstance(const std::string& audioName, bool loop, bool hold, float volume);
    static void StopMusic(const std::string& audioName);
    static void StopAllSound();
    static void ResumeAllSound();
    static void StopAllMusic();
    static void ResumeAllMusic();
    static void AddHeart(int heart);
    /// The sound and music switches as the player left them (stored).
    static void LoadSwitches();
    /// Reads the refill deadline from the store; a damaged one is logged and counts as 0 (refill now),
    /// one more than a refill period ahead is logged and brought back to one period from now.
    static void LoadHeartDeadline();
    /// The player's own component on the kept object, or nullptr before it exists.
    static AudioControl* Instance();

    /// What of this class no other code can reach, back to its start (registered once in the
    /// table of process-wide values).
    static void ResetHidden();

    /// Clip name to file, built from the clip list at creation.
    std::map<std::string, std::filesystem::path> dictAudio;

private:
    static void RepairFarDeadline();
    void StartLoop(const std::string& playerName, const std::string& clip, const std::string& playerTag, bool loop, bool hold, float volume,
                   bool enabled);
    static void SetAllPlaying(const std::string& playerTag, bool playing);

    std::string clipList_ = "Sounds/Clips";
};
