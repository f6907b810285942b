#pragma once

/// The one list of the game's components and button handlers, by the names scene files use.
class GameComponents final {
public:
    static void RegisterAll();

private:
    static void RegisterLevel();
};
