#pragma once

/// Registers the profile's components (the sound player) with the component list.
void RegisterProfileComponents();
