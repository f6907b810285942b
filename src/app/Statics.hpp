#pragma once

/// Puts every process-wide value of the game back to its initial value (start-up and every test).
class Statics final {
public:
    static void ResetAll();
};
