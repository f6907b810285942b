#pragma once

/// Registers the farm's components and their handlers with the component list.
void RegisterFarmComponents();

/// Puts every process-wide value of the farm back as at start-up.
void ResetFarmStatics();
