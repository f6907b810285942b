#pragma once

/// Names the town's process-wide values, the research timers, each house's state, the wheel and
/// the village queue for scripts and tests ("Town.house[5]", "TimerTechnogy.timeLeft", ...;
/// docs/AUTOMATION.md).
void ExposeTownValues();
