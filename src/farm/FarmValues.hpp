#pragma once

/// Names the farm's process-wide values and each cell's crop by index for scripts and tests
/// ("FarmCenterScript.isNeedWarning", "Farm[3].stage", ...; docs/AUTOMATION.md).
void ExposeFarmValues();
