#pragma once

#include <string_view>

/// Puts every process-wide value of the game back to its initial value (start-up and every test).
class Statics final {
public:
    static void ResetAll();
    /// Only the values declared under `prefix` ("VariableSystem."), for tests of one class.
    static void Reset(std::string_view prefix);
};
