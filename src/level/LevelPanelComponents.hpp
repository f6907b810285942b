#pragma once

/// Registers the level's shared panels, pop-ups and effects with the component list.
void RegisterLevelPanelComponents();
