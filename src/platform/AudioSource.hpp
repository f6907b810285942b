#pragma once

#include <filesystem>

#include "platform/Component.hpp"

namespace platform {

/// One voice on a node: a clip, a volume, looping or not. The voice ends with the node.
class AudioSource final : public Component {
public:
    void Setup(const std::filesystem::path& file, float volume, bool loop);
    void Play();
    void Stop();
    bool IsPlaying() const;
    void OnDestroy() override;

    const std::filesystem::path& File() const { return file_; }
    float Volume() const { return volume_; }
    bool Loop() const { return loop_; }

private:
    std::filesystem::path file_;
    float volume_ = 1;
    bool loop_ = false;
    int voice_ = 0;
};

}  // namespace platform
