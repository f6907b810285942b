#include "platform/sdl/SdlAudio.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Log.hpp"

namespace platform {

namespace {
constexpr int kChannels = 32;
// Clips from this size up (the music tracks, 0.7 to 0.9 MB of Vorbis, 7 to 9 MiB decoded) are
// streamed; the effects and short loops below it are decoded once and kept.
constexpr std::uintmax_t kStreamFromBytes = 256 * 1024;

int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

bool LongClip(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size >= kStreamFromBytes;
}
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(std::string("no audio: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(std::string("no audio device: ") + Mix_GetError());
    }
    Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
    StopDecodingAhead();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [_, voice] : voices_)
        if (voice.music) Mix_FreeMusic(voice.music);
    for (auto& [_, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& file) {
    std::lock_guard lock(chunksMutex_);
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Error("sound \"{}\" does not load: {}", file, Mix_GetError());
    chunks_[file] = chunk;
    return chunk;
}

void SdlAudio::Prepare(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> shortClips;
    for (const auto& file : files)
        if (!LongClip(file)) shortClips.push_back(file.string());
    StopDecodingAhead();
    stopDecoding_ = false;
    decoder_ = std::thread([this, shortClips = std::move(shortClips)]() mutable { DecodeAhead(std::move(shortClips)); });
}

void SdlAudio::DecodeAhead(std::vector<std::string> files) {
    for (const std::string& file : files) {
        if (stopDecoding_) return;
        {
            std::lock_guard lock(chunksMutex_);
            if (chunks_.contains(file)) continue;
        }
        // Decoded without the lock, so that the main thread can play what is ready meanwhile. A
        // clip that does not load is left for the main thread to find and report when it is played.
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) continue;
        std::lock_guard lock(chunksMutex_);
        // The main thread may have decoded it meanwhile, asked for it before its turn here.
        if (!chunks_.try_emplace(file, chunk).second) Mix_FreeChunk(chunk);
    }
}

void SdlAudio::StopDecodingAhead() {
    stopDecoding_ = true;
    if (decoder_.joinable()) decoder_.join();
}

bool SdlAudio::HasDecoded(const std::filesystem::path& file) const {
    std::lock_guard lock(chunksMutex_);
    auto it = chunks_.find(file.string());
    return it != chunks_.end() && it->second;
}

void SdlAudio::PlayOnce(const std::filesystem::path& file, float volume) {
    Mix_Chunk* chunk = Chunk(file.string());
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

int SdlAudio::CreateVoice(const std::filesystem::path& file, float volume, bool loop) {
    Voice voice{file.string(), nullptr, nullptr, volume, loop, -1};
    if (LongClip(file)) {
        // Opening a stream reads the file's headers only; the samples are decoded as they play.
        voice.music = Mix_LoadMUS(voice.file.c_str());
        if (!voice.music) Log::Warning("sound \"{}\" cannot be streamed ({}), it is decoded instead", voice.file, Mix_GetError());
    }
    if (!voice.music && !(voice.chunk = Chunk(voice.file))) return 0;
    int id = next_++;
    voices_[id] = voice;
    return id;
}

bool SdlAudio::Streaming(int id) const { return streamVoice_ == id && Mix_PlayingMusic(); }

void SdlAudio::Play(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || IsPlaying(voice)) return;
    Voice& v = it->second;
    if (v.music && TakeOverStream(voice)) return;
    if (v.music) {
        // One music plays at a time: a new track replaces the one playing rather than being decoded whole.
        if (Mix_PlayMusic(v.music, v.loop ? -1 : 1) == 0) {
            Mix_VolumeMusic(MixVolume(v.volume));
            streamVoice_ = voice;
            return;
        }
        Log::Warning("sound \"{}\" does not stream: {}", v.file, Mix_GetError());
    }
    // The music player refused this long voice: decode it instead.
    if (!v.chunk && !(v.chunk = Chunk(v.file))) return;
    v.channel = Mix_PlayChannel(-1, v.chunk, v.loop ? -1 : 0);
    if (v.channel >= 0) Mix_Volume(v.channel, MixVolume(v.volume));
}

bool SdlAudio::TakeOverStream(int voice) {
    auto playing = voices_.find(streamVoice_);
    if (playing == voices_.end() || !Mix_PlayingMusic()) return false;
    Voice& v = voices_.at(voice);
    if (playing->second.file != v.file || playing->second.loop != v.loop) return false;
    // The same track asked for again (a new scene's player for the music already on) plays on: the
    // new voice takes the playing stream, the old one keeps the unplayed copy to free.
    std::swap(playing->second.music, v.music);
    streamVoice_ = voice;
    Mix_VolumeMusic(MixVolume(v.volume));
    return true;
}

void SdlAudio::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !IsPlaying(voice)) return;
    if (Streaming(voice)) {
        Mix_HaltMusic();
        streamVoice_ = 0;
        return;
    }
    Mix_HaltChannel(it->second.channel);
    it->second.channel = -1;
}

bool SdlAudio::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    if (Streaming(voice)) return true;
    if (it->second.channel < 0) return false;
    // A channel is reused once its sound ends: it is ours only while it still plays our chunk.
    return Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk;
}

void SdlAudio::DestroyVoice(int voice) {
    Stop(voice);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (streamVoice_ == voice) {
        // A stream that ended by itself is still the player's current music until halted.
        Mix_HaltMusic();
        streamVoice_ = 0;
    }
    if (it->second.music) Mix_FreeMusic(it->second.music);
    voices_.erase(it);
}

}  // namespace platform
