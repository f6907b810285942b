/*
 * Checks that a holder keeps the first object to claim it and has a later claimant's node
 * destroyed. Bring puts a LongLived on a new root node and wakes it, which makes the claim;
 * destroying the node and running a frame leads to the release. The holder is static and shared by
 * the tests, so TearDown has to empty it.
 */
#include <gtest/gtest.h>

#include "common/KeptOnce.hpp"
#include "platform/Engine.hpp"
#include "support/EngineFixture.hpp"

namespace {

/// A long-lived object as the game writes one: claims the holder when it wakes, lets go when it dies.
class LongLived final : public platform::Component {
public:
    static inline KeptOnce<LongLived> kept;
    void Awake() override { kept.Claim(*this); }
    void OnDestroy() override { kept.Release(*this); }
};

class KeptOnceTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        LongLived::kept.Reset();
        EngineFixture::TearDown();
    }
    LongLived* Bring(const std::string& name) {
        platform::Node* node = AddRoot(name);
        auto* object = node->AddComponent<LongLived>();
        // Waking makes the claim, so the returned object may already sit on a node marked as
        // destroyed.
        node->AwakeTree();
        return object;
    }
};

TEST_F(KeptOnceTest, TheFirstCopyIsKeptAndALaterOneIsDestroyed) {
    LongLived* first = Bring("First");
    EXPECT_EQ(LongLived::kept.Get(), first);
    EXPECT_TRUE(first->GetNode().IsKept());

    LongLived* second = Bring("Second");
    platform::Node& secondNode = second->GetNode();
    EXPECT_TRUE(secondNode.IsDestroyed());
    EXPECT_EQ(secondNode.name, "Second (duplicate)") << "lookups by name find the kept one until the frame ends";
    // The second node is inspected before this frame and not touched after it.
    platform::Engine::Frame(kStep);
    EXPECT_EQ(LongLived::kept.Get(), first) << "a duplicate going away leaves the kept one in place";
    EXPECT_TRUE(first->GetNode().IsKept());
}

TEST_F(KeptOnceTest, TheHolderIsEmptyWhenTheKeptCopyGoesAndTheNextCopyIsKept) {
    LongLived* first = Bring("First");
    first->GetNode().Destroy();
    platform::Engine::Frame(kStep);
    EXPECT_EQ(LongLived::kept.Get(), nullptr);

    LongLived* next = Bring("Next");
    EXPECT_EQ(LongLived::kept.Get(), next);
    EXPECT_FALSE(next->GetNode().IsDestroyed());
}

}  // namespace
