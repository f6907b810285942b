/*
 * Forwards to the current audio backend through an integer voice handle. A handle of 0 means no
 * voice, so playing and stopping do nothing and IsPlaying is false before Setup and after
 * OnDestroy.
 */
#include "platform/AudioSource.hpp"

#include "platform/AudioBackend.hpp"

namespace platform {

void AudioSource::Setup(const std::filesystem::path& file, float volume, bool loop) {
    // The old voice goes first, because its handle is overwritten below.
    if (voice_) AudioBackend::Current().DestroyVoice(voice_);
    file_ = file;
    volume_ = volume;
    loop_ = loop;
    voice_ = AudioBackend::Current().CreateVoice(file, volume, loop);
}

void AudioSource::Play() {
    if (voice_) AudioBackend::Current().Play(voice_);
}

void AudioSource::Stop() {
    if (voice_) AudioBackend::Current().Stop(voice_);
}

bool AudioSource::IsPlaying() const { return voice_ && AudioBackend::Current().IsPlaying(voice_); }

void AudioSource::OnDestroy() {
    if (voice_) AudioBackend::Current().DestroyVoice(voice_);
    voice_ = 0;
}

}  // namespace platform
