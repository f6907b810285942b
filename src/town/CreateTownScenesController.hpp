#pragma once

#include "platform/Component.hpp"

/// The town scene's owner of the level's town data and of the result queue: on each visit it
/// makes the town controller when the level has none, and each frame it shows the next finished
/// research while no popup of the town is open.
class CreateTownScenesController final : public platform::Component {
public:
    /// Makes the town controller from its template unless the level's town data are loaded.
    static void CreateTownController();

    void Start() override;
    void Update() override;
};
