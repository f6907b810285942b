#pragma once

#include <array>
#include <string>

namespace platform {
class Sprite;
}

/// The machine's animation states, "may" + level + "_idle", "_working" and "_i" (broken), drawn
/// from the machine art "<art>_<level>_idle", "<art>_<level>_working_0..2" (a loop) and
/// "<art>_<level>_broken". The pictures change only when the state or the frame does.
class MachineAnimation final {
public:
    enum class Kind { Idle, Working, Broken };
    static constexpr float kWorkingFps = 6;

    void Attach(platform::Sprite* sprite, std::string art);
    void Play(int level, Kind kind);
    void Step(float deltaTime);
    /// "may2_working" and so on; "" before the first Play.
    const std::string& State() const { return state_; }

private:
    void Show();

    platform::Sprite* sprite_ = nullptr;
    std::string art_;
    std::string state_;
    std::array<std::string, 3> frames_;
    int frameCount_ = 0;
    int level_ = 0;
    Kind kind_ = Kind::Idle;
    float elapsed_ = 0;
    int shown_ = -1;
};
