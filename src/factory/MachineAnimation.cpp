/*
 * Turns a level and a kind into up to three picture names and keeps the sprite on the right one.
 * Play rebuilds the names when the level or the kind changes, and Step advances the clock from
 * which Show works out the frame.
 */
#include "factory/MachineAnimation.hpp"

#include "platform/widgets/Sprite.hpp"

void MachineAnimation::Attach(platform::Sprite* sprite, std::string art) {
    sprite_ = sprite;
    art_ = std::move(art);
    state_.clear();
}

void MachineAnimation::Play(int level, Kind kind) {
    if (!state_.empty() && level == level_ && kind == kind_) return;
    level_ = level;
    kind_ = kind;
    std::string prefix = art_ + "_" + std::to_string(level) + "_";
    switch (kind) {
        case Kind::Idle:
            state_ = "may" + std::to_string(level) + "_idle";
            frames_[0] = prefix + "idle";
            frameCount_ = 1;
            break;
        case Kind::Working:
            state_ = "may" + std::to_string(level) + "_working";
            for (int i = 0; i < 3; ++i) frames_[static_cast<size_t>(i)] = prefix + "working_" + std::to_string(i);
            frameCount_ = 3;
            break;
        case Kind::Broken:
            state_ = "may" + std::to_string(level) + "_i";
            frames_[0] = prefix + "broken";
            frameCount_ = 1;
            break;
    }
    elapsed_ = 0;
    // No frame counts as shown now, so Show sets the picture even if the new state starts on the
    // old frame number.
    shown_ = -1;
    Show();
}

void MachineAnimation::Step(float deltaTime) {
    if (frameCount_ <= 1) return;
    elapsed_ += deltaTime;
    Show();
}

void MachineAnimation::Show() {
    if (!sprite_ || frameCount_ == 0) return;
    // At 6 frames a second, 0.4 s gives 2.4, cut to frame 2, and 0.5 s gives 3, which wraps to
    // frame 0.
    int frame = static_cast<int>(elapsed_ * kWorkingFps) % frameCount_;
    if (frame == shown_) return;
    shown_ = frame;
    sprite_->SetImage(frames_[static_cast<size_t>(frame)]);
}
