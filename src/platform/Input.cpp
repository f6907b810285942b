/*
 * Turns pointer, mouse button and key events into state that can be polled. Held flags and
 * positions last until a later event changes them, while presses, releases and key names gather
 * until EndFrame drops them. Button 0 goes to the pointer fields and buttons 1 and 2 to the
 * arrays, so a query reads the same store its event wrote.
 */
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
    // The press flag stays set here, so a press and release within one frame still show as both,
    // though held_ is already false.
    releasedThisFrame_ = true;
    position_ = screen;
}

void Input::KeyDown(const std::string& key) { keys_.push_back(key); }

void Input::ButtonDown(int button, Vec2 screen) {
    if (button == 0) return PointerDown(screen);
    // Guards the array index; another number is dropped before it can move position_.
    if (!Secondary(button)) return;
    buttonHeld_[static_cast<size_t>(button)] = buttonDown_[static_cast<size_t>(button)] = true;
    position_ = screen;
}

void Input::ButtonUp(int button, Vec2 screen) {
    if (button == 0) return PointerUp(screen);
    if (!Secondary(button)) return;
    buttonHeld_[static_cast<size_t>(button)] = false;
    buttonUp_[static_cast<size_t>(button)] = true;
    position_ = screen;
}

bool Input::GetMouseButton(int button) { return button == 0 ? held_ : Secondary(button) && buttonHeld_[static_cast<size_t>(button)]; }

bool Input::GetMouseButtonDown(int button) {
    return button == 0 ? pressedThisFrame_ : Secondary(button) && buttonDown_[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 ? releasedThisFrame_ : Secondary(button) && buttonUp_[static_cast<size_t>(button)];
}

bool Input::GetKeyDown(const std::string& key) { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void Input::EndFrame() {
    pressedThisFrame_ = false;
    releasedThisFrame_ = false;
    buttonDown_.fill(false);
    buttonUp_.fill(false);
    keys_.clear();
}

void Input::ResetStatics() {
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
    position_ = pressPosition_ = {};
    buttonHeld_.fill(false);
    buttonDown_.fill(false);
    buttonUp_.fill(false);
    keys_.clear();
}

}  // namespace platform
