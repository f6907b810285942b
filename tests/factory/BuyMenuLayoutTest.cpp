/*
 * Gives a mission two to five machines to sell, opens the buy menu on one cell and checks that the
 * price tags on screen keep clear of each other. The list is rewritten between starting the
 * mission and walking into the factory, so the scene is entered with the new entries.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "factory/FactoryFixture.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Sprite.hpp"

namespace {

using factorytest::FactoryFixture;

// The buy menu of an open cell with one to five machines to choose from: every machine's price
// tag can be read whole, none lies on another.
class BuyMenuLayout : public FactoryFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BuyMenuLayout, ThePriceTagsDoNotOverlap) {
    const int machines = GetParam();
    StartMission(12);
    auto& entries = missionState.records.factoryDataMission.machinedatas;
    ASSERT_FALSE(entries.empty());
    // A copy, because clear() destroys the element that front() refers to.
    MachineInData first = entries.front();
    entries.clear();
    for (int i = 0; i < machines; ++i) {
        MachineInData entry = first;
        entry.iDMachine = MachineInData::kFirstType + i % MachineInData::kLastType;
        entry.startNumber = 0;
        entries.push_back(entry);
    }
    WalkIntoFactory();
    ASSERT_TRUE(Press(Cell(3)));
    StepSeconds(0.5f);
    std::vector<platform::Rect> tags;
    for (platform::Node* tag : platform::Node::FindAllWithTag("Count"))
        if (auto* sprite = tag->GetComponent<platform::Sprite>(); sprite && tag->ActiveInHierarchy())
            tags.push_back(sprite->ScreenBounds());
    // Without this count an empty list of tags would slip through the pair loop below.
    ASSERT_EQ(static_cast<int>(tags.size()), machines);
    for (size_t a = 0; a < tags.size(); ++a)
        for (size_t b = a + 1; b < tags.size(); ++b)
            EXPECT_TRUE(tags[a].Intersect(tags[b]).Empty()) << "tags " << a << " and " << b << " of " << machines;
}

INSTANTIATE_TEST_SUITE_P(Machines, BuyMenuLayout, ::testing::Values(2, 3, 4, 5));

}  // namespace
