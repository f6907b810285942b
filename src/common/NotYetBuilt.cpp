/*
 * Remembers the names it was called with in one process-wide set, so a name is logged only the
 * first time until ResetHidden clears the set.
 */
#include "common/NotYetBuilt.hpp"

#include <set>

#include "platform/Log.hpp"

namespace {
std::set<std::string>& Called() {
    static std::set<std::string> called;
    return called;
}
}  // namespace

void NotYetBuilt::Call(const std::string& name) {
    if (Called().insert(name).second) platform::Log::Info("{} is not part of the game yet; nothing happens", name);
}

bool NotYetBuilt::WasCalled(const std::string& name) { return Called().count(name) > 0; }

void NotYetBuilt::ResetHidden() { Called().clear(); }
