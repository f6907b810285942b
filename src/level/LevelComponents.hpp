#pragma once

/// Registers the level's components and their handlers with the component list: the level
/// controller, storage, weather icon, the level's panels and effects, and the cameras.
void RegisterLevelComponents();
