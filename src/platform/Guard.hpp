#pragma once

#include <exception>

#include "platform/Component.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"

namespace platform {

// No exception from game code crosses a frame: whatever the engine calls (a hook, a handler, a
// callback) goes through one of these, which logs the failure and lets the caller carry on.

/// Runs one hook of a component.
template <typename F>
void GuardHook(Component& component, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{} of {} on \"{}\" failed: {}", hook, component.TypeName(), component.GetNode().Path(), error.what());
    }
}

/// Runs game code started for a node (a click, a tween's callback).
template <typename F>
void GuardCall(const char* what, const Node& node, F&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{} on \"{}\" failed: {}", what, node.Path(), error.what());
    }
}

}  // namespace platform
