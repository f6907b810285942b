/*
 * Collects what the backends report into one shared state that game code reads until EndFrame.
 * Levels, such as a held button or the pointer position, last until another event changes them,
 * while edges, such as a press, a release, a key or a wheel turn, are wiped by EndFrame. Button 0
 * goes to the primary pointer's own fields; other numbers must pass Secondary before they index an
 * array.
 */
#include "platform/Input.hpp"

#include <algorithm>

namespace platform {

void Input::PointerDown(Vec2 screen) {
    state_.held = true;
    state_.pressedThisFrame = true;
    state_.position = state_.pressPosition = screen;
}

void Input::PointerMove(Vec2 screen) { state_.position = screen; }

void Input::PointerUp(Vec2 screen) {
    state_.held = false;
    state_.releasedThisFrame = true;
    state_.position = screen;
}

void Input::KeyDown(const std::string& key) { state_.keys.push_back(key); }

void Input::ButtonDown(int button, Vec2 screen) {
    if (button == 0) return PointerDown(screen);
    // A number outside 1 and 2, such as 3 or -1, is dropped whole: it would index past the arrays,
    // and it does not move the pointer either.
    if (!Secondary(button)) return;
    state_.buttonHeld[static_cast<size_t>(button)] = state_.buttonDown[static_cast<size_t>(button)] = true;
    state_.position = screen;
}

void Input::ButtonUp(int button, Vec2 screen) {
    if (button == 0) return PointerUp(screen);
    if (!Secondary(button)) return;
    state_.buttonHeld[static_cast<size_t>(button)] = false;
    state_.buttonUp[static_cast<size_t>(button)] = true;
    state_.position = screen;
}

bool Input::GetMouseButton(int button) {
    return button == 0 ? state_.held : Secondary(button) && state_.buttonHeld[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 ? state_.pressedThisFrame : Secondary(button) && state_.buttonDown[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 ? state_.releasedThisFrame : Secondary(button) && state_.buttonUp[static_cast<size_t>(button)];
}

bool Input::GetKeyDown(const std::string& key) { return std::find(state_.keys.begin(), state_.keys.end(), key) != state_.keys.end(); }

// Held flags and the position stay, so a long press still reads as held in the next frame.
void Input::EndFrame() {
    state_.pressedThisFrame = false;
    state_.releasedThisFrame = false;
    state_.buttonDown.fill(false);
    state_.buttonUp.fill(false);
    state_.keys.clear();
    state_.wheel = {};
}

// Adds up, so two events of one notch in a frame read as 2.
void Input::Wheel(Vec2 notches) {
    state_.wheel.x += notches.x;
    state_.wheel.y += notches.y;
}

void Input::ResetStatics() { state_ = {}; }

}  // namespace platform
