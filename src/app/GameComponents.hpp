#pragma once

/// The one list of the game's components and button handlers, by the names scene files use.
class GameComponents final {
public:
    static void RegisterAll();
    /// Answers the calls that run up the layers (common/GameCalls.hpp) with the operations of the
    /// layers above; the game does it at start-up, a test of one part may do it alone.
    static void AnswerGameCalls();

private:
    static void RegisterLevel();
};
