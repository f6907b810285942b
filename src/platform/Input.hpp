#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

namespace platform {

/// This frame's input, as the backends fed it.
struct InputState {
    static constexpr int kButtons = 3;
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Vec2 position;
    Vec2 pressPosition;
    std::vector<std::string> keys;
    /// The mouse wheel's turn this frame, in notches (x to the right, y away from the player).
    Vec2 wheel;
    // Buttons 1 and 2 (entry 0 is unused: the primary pointer has its own fields).
    std::array<bool, kButtons> buttonHeld{};
    std::array<bool, kButtons> buttonDown{};
    std::array<bool, kButtons> buttonUp{};
};

/// This frame's input: the primary pointer, the back key, keys by letter, and the
/// application's pause and resume. Backends feed it; game code reads it.
class Input final {
public:
    // Fed by the backends (and by scripts in headless mode).
    static void PointerDown(Vec2 screen);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen);
    static void KeyDown(const std::string& key);  ///< "Escape", "Enter", "Left", "x", "F11", ...
    static void Wheel(Vec2 notches);
    /// Mouse buttons by number (0 the primary pointer, 1 right, 2 middle); 0 is PointerDown/Up.
    static void ButtonDown(int button, Vec2 screen);
    static void ButtonUp(int button, Vec2 screen);

    // Read by the game.
    static bool PointerHeld() { return state_.held; }
    static bool PointerPressedThisFrame() { return state_.pressedThisFrame; }
    static bool PointerReleasedThisFrame() { return state_.releasedThisFrame; }
    static Vec2 PointerPosition() { return state_.position; }
    static Vec2 PointerPressPosition() { return state_.pressPosition; }
    static bool GetKeyDown(const std::string& key);
    /// Held, pressed this frame, released this frame, for mouse buttons 0..2 (false for others).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool BackPressed() { return GetKeyDown("Escape"); }
    static bool ConfirmPressed() { return GetKeyDown("Enter"); }
    static Vec2 WheelThisFrame() { return state_.wheel; }

    /// Clears the per-frame flags; called by the engine at the end of each frame.
    static void EndFrame();
    static void ResetStatics();

private:
    static constexpr int kButtons = InputState::kButtons;
    static inline InputState state_;
    static bool Secondary(int button) { return button > 0 && button < kButtons; }

    friend class Engine;
};

}  // namespace platform
