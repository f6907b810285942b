#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/Node.hpp"
#include "support/GameFixture.hpp"

namespace {

class GameFixtureTest : public testsupport::GameFixture {
protected:
    static inline GameFixtureTest* current = nullptr;
    static void Check() { current->FailOnUnexpectedErrors(); }
};

// A renamed node in a template logs "missing child" and the game plays on; the test must fail.
TEST_F(GameFixtureTest, AnErrorTheGameLogsFailsTheTestUnlessTheTestExpectsIt) {
    current = this;
    platform::Node* player = platform::Node::FindByName("AudioControl");
    ASSERT_NE(player, nullptr);
    player->FindRequired("Renamed/Close");
    EXPECT_NONFATAL_FAILURE(Check(), "missing child");
    ExpectError("Renamed/Close");
    Check();  // now expected: no failure
}

}  // namespace
