#pragma once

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

    // Read by the game.
    static bool PointerHeld() { return held_; }
    static bool PointerPressedThisFrame() { return pressedThisFrame_; }
    static bool PointerReleasedThisFrame() { return releasedThisFrame_; }
    static Vec2 PointerPosition() { return position_; }
    static Vec2 PointerPressPosition() { return pressPosition_; }
    static bool GetKeyDown(const std::string& key);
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

    friend class Engine;
};

}  // namespace platform
