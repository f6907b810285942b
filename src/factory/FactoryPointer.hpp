#pragma once

#include "platform/Math.hpp"

namespace platform {
class Node;
}

/// The factory's controls act on press, hold and release, not on a click: this tells them which
/// control the press of this frame landed on (the nearest working button above the topmost widget
/// under the pointer, as the engine decides), and whether a release ends a tap or a drag (the
/// camera's rule, so that a drag of the floor never also taps what it started on).
class FactoryPointer final {
public:
    /// The control the press of this frame landed on; nullptr on other frames and when none took it.
    static platform::Node* PressedThisFrame();
    static bool PressedOn(const platform::Node& node) { return PressedThisFrame() == &node; }
    static bool ReleasedThisFrame();
    enum class Touch { None, Pressed, Released };
    /// Follows one control's press: Pressed on the frame a press lands on it, Released on the frame
    /// that press ends; held remembers between the two.
    static Touch Follow(const platform::Node& node, bool& held);
    static platform::Vec2 Position();
    /// The press being released did not turn into a drag, and the play goes on.
    static bool IsTap();
    /// False once the play has ended: the factory's controls then act on no press.
    static bool Answers();
    /// What of this class no other code can reach, back to its start (registered once in the
    /// table of process-wide values).
    static void ResetHidden();
};
