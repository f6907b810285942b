#pragma once

/// Names the store's process-wide values and each counter's staff and queue for scripts and tests
/// ("ShopCenterScript.bonusCustomer", "Counter[0].state", "Customer[1][0].timeWait", ...;
/// docs/AUTOMATION.md).
void ExposeStoreValues();
