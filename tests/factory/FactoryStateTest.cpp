#include <vector>

#include <gtest/gtest.h>

#include "factory/FactoryState.hpp"

namespace {

// The town's research raises a given machine's level through the factory's state: the machines
// take it on their next frame. Before the factory of a play is set up there is nothing to raise
// (the set-up reads the raised level from the mission), and an entry the mission does not give is
// refused rather than written past the list.
TEST(FactoryStateTest, ResearchRaisesAGivenMachinesLevelOnlyOnceTheFactoryIsSetUp) {
    FactoryState state;
    state.RaiseMachineLevel(0, 3);
    EXPECT_TRUE(state.ListQueue.empty());
    EXPECT_FALSE(state.isChangeLevel) << "no machine is told to change before the factory exists";

    state.ListQueue = {1, 2, 2};
    for (int entry : {-1, 3}) state.RaiseMachineLevel(entry, 4);
    EXPECT_EQ(state.ListQueue, (std::vector<int>{1, 2, 2}));
    EXPECT_FALSE(state.isChangeLevel);

    state.RaiseMachineLevel(2, 3);
    EXPECT_EQ(state.ListQueue, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(state.isChangeLevel);
}

}  // namespace
