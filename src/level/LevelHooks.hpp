#pragma once

#include <functional>

/// What the level asks of the screens around it (the target list, the result, the help book and
/// the settings live in the front end, above the level). The game wires them at start-up; one not
/// wired is a logged no-op.
struct LevelHooks final {
    static inline std::function<void()> ShowResult;
    static inline std::function<void()> ShowTask;
    static inline std::function<void()> ShowHelp;
    static inline std::function<void()> ShowSetting;

    /// Runs a hook, or logs that nothing answers it.
    static void Run(const std::function<void()>& hook, const char* name);
};
