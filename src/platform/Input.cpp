#include "platform/Input.hpp"

#include <algorithm>

namespace platform {

void Input::PointerDown(Vec2 screen) {
    held_ = true;
    pressedThisFrame_ = true;
    position_ = pressPosition_ = screen;
}

void Input::PointerMove(Vec2 screen) { position_ = screen; }

void Input::PointerUp(Vec2 screen) {
    held_ = false;
    releasedThisFrame_ = true;
    position_ = screen;
}

void Input::KeyDown(const std::string& key) { keys_.push_back(key); }

bool Input::GetKeyDown(const std::string& key) { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void Input::EndFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    keys_.clear();
}

void Input::ResetStatics() {
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
    position_ = pressPosition_ = {};
    keys_.clear();
}

}  // namespace platform
