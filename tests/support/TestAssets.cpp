#include <gtest/gtest.h>

#include "platform/Resources.hpp"

namespace {

// The game looks for its resources under "assets" in the working folder; a test run from anywhere
// but the build folder (a single test from an editor, the binary from the source tree) would find
// none. Every test starts with the source tree's assets; one that needs other files points the
// root elsewhere in its own set-up.
class TestAssets final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { platform::Resources::SetRoot(COBBLEFIELD_ASSETS); }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestAssets);  // the listener list owns it
    return true;
}();

}  // namespace
