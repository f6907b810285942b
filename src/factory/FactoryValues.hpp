#pragma once

/// Names the factory's process-wide values and each machine's state by position for scripts and
/// tests ("FactoryScenesController.isCreat", "Machine[6].timeLeft", ...; docs/AUTOMATION.md).
void ExposeFactoryValues();
