/*
 * Tests each hook before calling, since an empty std::function throws.
 */
#include "level/LevelHooks.hpp"

#include "level/NotYetBuilt.hpp"

void LevelHooks::Run(const std::function<void()>& hook, const char* name) {
    if (hook) hook();
    else NotYetBuilt::Call(name);
}
