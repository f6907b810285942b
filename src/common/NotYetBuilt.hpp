#pragma once

#include <string>

/// Calls into parts of the game that are not built yet (the tutorial guides' lines, the in-app
/// purchase dialog, asking friends for hearts, a factory popup whose template is missing). Each
/// such call is a no-op that says so in the log, once per name and run, so a play never breaks on
/// a missing piece and the gap stays visible.
class NotYetBuilt final {
public:
    static void Call(const std::string& name);
    static bool WasCalled(const std::string& name);
    /// What of this class no other code can reach, back to its start (registered once in the
    /// table of process-wide values).
    static void ResetHidden();
};
