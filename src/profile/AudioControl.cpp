#include "profile/AudioControl.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "common/DString.hpp"
#include "common/KeptOnce.hpp"
#include "platform/AudioBackend.hpp"
#include "platform/AudioSource.hpp"
#include "platform/DataError.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/Resources.hpp"
#include "platform/SceneManager.hpp"
#include "platform/WallClock.hpp"
#include "platform/XmlText.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"
#include "profile/SaveFailureNotice.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
KeptOnce<AudioControl> kept;

// The deadline is written by the game as plain decimal seconds; anything else is refused whole.
std::optional<std::int64_t> ParseDeadline(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "600"
    // is accepted, while "600s", "-5" and an empty text are refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

void AudioControl::LoadHeartDeadline() {
    const std::string text = platform::Preferences::GetString(key_time_add_heart, "0");
    if (const auto deadline = ParseDeadline(text)) {
        profileState.audio.time_add_heart = *deadline;
        RepairFarDeadline();
        return;
    }
    platform::Log::Error("{}: the stored deadline \"{}\" is not a number of seconds; the hearts refill now", key_time_add_heart, text);
    profileState.audio.time_add_heart = 0;
}

void AudioControl::RepairFarDeadline() {
    // The game never sets the next heart more than one period ahead; a deadline beyond that (a
    // clock that was set back, a damaged store) would hold the refill back for as long as it says.
    const std::int64_t latest = std::int64_t{DString::GetTimeNow()} + std::max(1, profileState.audio.max_time_receive_heat);
    if (profileState.audio.time_add_heart <= latest) return;
    platform::Log::Error("{}: the stored deadline {} is more than one refill period ahead; the next heart comes at {}", key_time_add_heart,
                         profileState.audio.time_add_heart, latest);
    profileState.audio.time_add_heart = latest;
    platform::Preferences::SetString(key_time_add_heart, std::to_string(profileState.audio.time_add_heart));
}

void AudioControl::ResetHidden() { kept.Reset(); }

AudioControl* AudioControl::Instance() { return kept.Get(); }

void AudioControl::Configure(const pugi::xml_node& element, const platform::LoadContext& context) {
    clipList_ = context.Text(element, "clips", clipList_);
}

void AudioControl::Awake() {
    // A scene that brings its own sound player meets the one already kept: the kept one stays.
    if (!kept.Claim(*this)) return;
    GetNode().tag = kTag;
    std::string text = platform::Resources::RequireText(clipList_);
    pugi::xml_document document;
    platform::XmlText::Parse(document, clipList_, text);
    for (auto clip : document.document_element().children("Clip")) {
        std::string name = clip.attribute("name").value();
        std::string file = clip.attribute("file").value();
        auto found = platform::Resources::Find(file, {".ogg", ".wav"});
        if (name.empty() || !found)
            throw platform::DataError(clipList_, "Clip", name.empty() ? "name" : "file", "no clip file for \"" + name + "\"");
        dictAudio[name] = *found;
    }
    // Any scene may play any of them at a tap: they are made ready once, off the frames that play them.
    std::vector<std::filesystem::path> files;
    for (const auto& [_, file] : dictAudio) files.push_back(file);
    platform::AudioBackend::Current().Prepare(files);
    SaveFailureNotice::Install();
    LoadHeartDeadline();
}

void AudioControl::Update() {
    // Panels parented under the player expect it at the origin.
    if (platform::SceneManager::IsLoading()) GetNode().position = {};
}

void AudioControl::OnDestroy() {
    if (kept.Get() != this) return;
    kept.Release(*this);
    // A run that ended before it loaded the profile (a failed start, a quit before the first
    // frame) has nothing of its own to write back.
    if (VariableSystem::IsLoaded()) {
        platform::Preferences::Transaction save;
        VariableSystem::SaveData();
        DataCache::SaveAchievementCache(false);
    }
    SaveFailureNotice::Remove();
}

void AudioControl::PlaySound(const std::string& audioName) {
    if (!profileState.audio.soundEnable) return;
    auto it = dictAudio.find(audioName);
    if (it == dictAudio.end()) {
        platform::Log::Error("no sound named \"{}\" in \"{}\"", audioName, clipList_);
        return;
    }
    platform::AudioBackend::Current().PlayOnce(it->second, 1.0f);
}

void AudioControl::StartLoop(const std::string& playerName, const std::string& clip, const std::string& playerTag, bool loop, bool hold,
                             float volume, bool playNow) {
    auto it = dictAudio.find(clip);
    if (it == dictAudio.end()) {
        platform::Log::Error("no sound named \"{}\" in \"{}\"", clip, clipList_);
        return;
    }
    // A name never plays twice: the old player goes at once, not at the end of the frame.
    while (Node* old = Node::FindByName(playerName)) {
        old->name += " (replaced)";
        old->Destroy();
    }
    Node* player = platform::SceneManager::SceneContainer()->CreateChild(playerName);
    player->tag = playerTag;
    auto* source = player->AddComponent<platform::AudioSource>();
    source->SetTypeName("AudioSource");
    player->AwakeTree();
    source->Setup(it->second, volume, loop);
    if (hold) player->KeepAcrossLoads();
    if (playNow) source->Play();
}

void AudioControl::PlaySoundInstance(const std::string& soundName, bool loop, bool hold, float volume) {
    StartLoop("SoundLoopInstance(" + soundName + ")", soundName, tag_sound_playing, loop, hold, volume, profileState.audio.soundEnable);
}

void AudioControl::PlayMusicInstance(const std::string& audioName, bool loop, bool hold, float volume) {
    StartLoop("MusicLoopInstance(" + audioName + ")", audioName, tag_music_playing, loop, hold, volume, profileState.audio.musicEnable);
}

void AudioControl::DPlaySound(const std::string& audioName) {
    if (AudioControl* player = kept.Get())
        player->PlaySound(audioName);
    else
        platform::Log::Warning("sound \"{}\" asked for before the sound player exists", audioName);
}

void AudioControl::DPlayMusicInstance(const std::string& audioName, bool loop, bool hold, float volume) {
    if (AudioControl* player = kept.Get())
        player->PlayMusicInstance(audioName, loop, hold, volume);
    else
        platform::Log::Warning("music \"{}\" asked for before the sound player exists", audioName);
}

// Does nothing when no such music is playing. The rename frees the name at once for a new player
// of the same clip.
void AudioControl::StopMusic(const std::string& audioName) {
    if (Node* player = Node::FindByName("MusicLoopInstance(" + audioName + ")")) {
        player->name += " (stopped)";
        player->Destroy();
    }
}

void AudioControl::SetAllPlaying(const std::string& playerTag, bool playing) {
    for (Node* player : Node::FindAllWithTag(playerTag)) {
        // A node already marked as destroyed can still turn up in the search, and must not be
        // started again.
        if (player->IsDestroyed()) continue;
        if (auto* source = player->GetComponent<platform::AudioSource>()) playing ? source->Play() : source->Stop();
    }
}

void AudioControl::LoadSwitches() {
    profileState.audio.soundEnable = platform::Preferences::GetInt("sound_enable", 1) == 1;
    profileState.audio.musicEnable = platform::Preferences::GetInt("music_enable", 1) == 1;
}

void AudioControl::StopAllSound() {
    SetAllPlaying(tag_sound_playing, false);
    platform::Preferences::SetInt("sound_enable", 0);
    profileState.audio.soundEnable = false;
}

void AudioControl::ResumeAllSound() {
    SetAllPlaying(tag_sound_playing, true);
    platform::Preferences::SetInt("sound_enable", 1);
    profileState.audio.soundEnable = true;
}

void AudioControl::StopAllMusic() {
    SetAllPlaying(tag_music_playing, false);
    platform::Preferences::SetInt("music_enable", 0);
    profileState.audio.musicEnable = false;
}

void AudioControl::ResumeAllMusic() {
    SetAllPlaying(tag_music_playing, true);
    platform::Preferences::SetInt("music_enable", 1);
    profileState.audio.musicEnable = true;
}

void AudioControl::AddHeart(int heart) {
    // Counted in 64 bits; a count above five becomes five.
    const std::int64_t count = std::int64_t{profileState.player.heart} + heart;
    platform::Preferences::Transaction hearts;
    profileState.player.heart =
        static_cast<int>(std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), VariableSystem::kMaxHearts));
    // The clock starts when the first heart below the maximum is used.
    if (heart < 0 && profileState.player.heart == 4) {
        profileState.audio.time_add_heart = static_cast<std::int64_t>(DString::GetTimeNow()) + profileState.audio.max_time_receive_heat;
        platform::Preferences::SetString(key_time_add_heart, std::to_string(profileState.audio.time_add_heart));
    }
    platform::Preferences::SetInt("heart", profileState.player.heart);
}
