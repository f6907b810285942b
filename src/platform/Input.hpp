#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

namespace platform {

/// This frame's input: the primary pointer, the back key, keys by letter, and the
/// application's pause and resume. Backends feed it; game code reads it.
class Input final {
public:
    // Fed by the backends (and by scripts in headless mode).
    static void PointerDown(Vec2 screen);
    static void PointerMove(Vec2 screen);
    static void PointerUp(Vec2 screen);
    static void KeyDown(const std::string& key);  ///< "Escape", "x", "F11", ...
    /// Mouse buttons by number (0 the primary pointer, 1 right, 2 middle); 0 is PointerDown/Up.
    static void ButtonDown(int button, Vec2 screen);
    static void ButtonUp(int button, Vec2 screen);

    // Read by the game.
    static bool PointerHeld() { return held_; }
    static bool PointerPressedThisFrame() { return pressedThisFrame_; }
    static bool PointerReleasedThisFrame() { return releasedThisFrame_; }
    static Vec2 PointerPosition() { return position_; }
    static Vec2 PointerPressPosition() { return pressPosition_; }
    static bool GetKeyDown(const std::string& key);
    /// Held, pressed this frame, released this frame, for mouse buttons 0..2 (false for others).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool BackPressed() { return GetKeyDown("Escape"); }

    /// Clears the per-frame flags; called by the engine at the end of each frame.
    static void EndFrame();
    static void ResetStatics();

private:
    static inline bool held_ = false;
    static inline bool pressedThisFrame_ = false;
    static inline bool releasedThisFrame_ = false;
    static inline Vec2 position_;
    static inline Vec2 pressPosition_;
    static inline std::vector<std::string> keys_;
    // Buttons 1 and 2 (entry 0 is unused: the primary pointer has its own fields).
    static constexpr int kButtons = 3;
    static inline std::array<bool, kButtons> buttonHeld_{};
    static inline std::array<bool, kButtons> buttonDown_{};
    static inline std::array<bool, kButtons> buttonUp_{};
    static bool Secondary(int button) { return button > 0 && button < kButtons; }

    friend class Engine;
};

}  // namespace platform
