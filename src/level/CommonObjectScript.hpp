#pragma once

/// The level controller. So far it holds the flag every screen reads: a modal panel is open.
class CommonObjectScript final {
public:
    static inline bool isViewPoppup = false;

    static void ResetStatics() { isViewPoppup = false; }
};
