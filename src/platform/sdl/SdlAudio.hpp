#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AudioBackend.hpp"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

/// Sound on SDL_mixer: short clips are decoded chunks; one-shots take any free channel, a voice
/// takes its own channel while it plays. A long clip (a music track) is streamed from its file by
/// the mixer's music player instead of being decoded whole; it has one such stream, so a second
/// long voice playing at the same time falls back to a decoded chunk. Short clips prepared ahead are
/// decoded on a thread of their own, so that the frame that first plays one does not decode it.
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
    /// Decodes the short clips among `files` on a thread of its own (long ones are streamed when
    /// played); a clip asked for before its turn is decoded at once, as without preparing.
    void Prepare(const std::vector<std::filesystem::path>& files) override;
    /// Whether a clip's decoded samples are ready to play.
    bool HasDecoded(const std::filesystem::path& file) const;

private:
    struct Voice {
        std::string file;
        Mix_Chunk* chunk = nullptr;  ///< the decoded clip, shared with one-shots of the same file
        Mix_Music* music = nullptr;  ///< owned: the opened stream of a long clip
        float volume = 1;
        bool loop = false;
        int channel = -1;
    };
    Mix_Chunk* Chunk(const std::string& file);
    void DecodeAhead(std::vector<std::string> files);
    void StopDecodingAhead();
    /// True when the voice's stream is the one the mixer's music player plays now.
    bool Streaming(int id) const;
    /// Hands the playing stream to `voice` when it plays the same track the same way; false otherwise.
    bool TakeOverStream(int voice);

    mutable std::mutex chunksMutex_;  ///< the decoding thread adds to chunks_ as the main thread reads it
    std::map<std::string, Mix_Chunk*> chunks_;
    std::atomic<bool> stopDecoding_ = false;
    std::thread decoder_;
    std::map<int, Voice> voices_;
    int streamVoice_ = 0;  ///< the voice whose stream the music player last started
    int next_ = 1;
};

}  // namespace platform
