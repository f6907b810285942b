#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

#include "platform/Log.hpp"

namespace platform {

namespace {
constexpr int kChannels = 32;
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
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
    Mix_HaltChannel(-1);
    for (auto& [_, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::filesystem::path& file) {
    auto key = file.string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) Log::Error("sound \"{}\" does not load: {}", key, Mix_GetError());
    chunks_[key] = chunk;
    return chunk;
}

void SdlAudio::PlayOnce(const std::filesystem::path& file, float volume) {
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

int SdlAudio::CreateVoice(const std::filesystem::path& file, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk) return 0;
    int id = next_++;
    voices_[id] = {chunk, volume, loop, -1};
    return id;
}

void SdlAudio::Play(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || IsPlaying(voice)) return;
    Voice& v = it->second;
    v.channel = Mix_PlayChannel(-1, v.chunk, v.loop ? -1 : 0);
    if (v.channel >= 0) Mix_Volume(v.channel, MixVolume(v.volume));
}

void SdlAudio::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !IsPlaying(voice)) return;
    Mix_HaltChannel(it->second.channel);
    it->second.channel = -1;
}

bool SdlAudio::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.channel < 0) return false;
    // A channel is reused once its sound ends: it is ours only while it still plays our chunk.
    return Mix_Playing(it->second.channel) && Mix_GetChunk(it->second.channel) == it->second.chunk;
}

void SdlAudio::DestroyVoice(int voice) {
    Stop(voice);
    voices_.erase(voice);
}

}  // namespace platform
