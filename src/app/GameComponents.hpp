#pragma once

/// The game's parts put together: each subsystem's components and handlers (one register
/// function per subsystem), and the answers to the calls that run up the layers.
class GameComponents final {
public:
    static void RegisterAll();
    /// Answers the calls that run up the layers (common/GameCalls.hpp) with the operations of the
    /// layers above; the game does it at start-up, a test of one part may do it alone.
    static void AnswerGameCalls();
};
