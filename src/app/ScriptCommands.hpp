#pragma once

/// The game's own automation commands (beside the engine's): `mission N`.
class ScriptCommands final {
public:
    static void RegisterAll();
};
