#pragma once

#include <string>

namespace platform {
class Node;
}

/// The marks a tutorial puts on the control it waits for: the ring ("Help/CircleHelp"), the hand
/// ("Help/HandHelp") and the factory's tap-and-hold hand ("Help/HandTapHelp"). Each is a child of
/// the control, named after its template, made once however often it is asked for.
class TutorialPointer final {
public:
    static constexpr const char* kCircle = "CircleHelp";
    static constexpr const char* kHand = "HandHelp";
    static constexpr const char* kTapHand = "HandTapHelp";

    /// A negative scale mirrors the pointer left to right (the hand then comes from the left).
    static void Show(platform::Node& owner, const std::string& kind, float scale);
    static void Remove(platform::Node& owner, const std::string& kind);
    static void RemoveAll(platform::Node& owner);
};
