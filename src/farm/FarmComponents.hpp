#pragma once

/// Registers the farm's components and their handlers with the component list.
void RegisterFarmComponents();
