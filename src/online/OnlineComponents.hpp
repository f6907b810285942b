#pragma once

/// Registers the pay center's screens (the deposit page, the payment host) and their handlers.
void RegisterOnlineComponents();
/// Names the pay center's values for scripts and tests (docs/AUTOMATION.md).
void ExposePayCenterValues();
