/*
 * Tests the life of a node tree: lookups by path, name, tag and component, combined transforms,
 * the order of the hooks, and destruction that waits for the end of the frame. Trees are built
 * under AddRoot, woken with AwakeTree and moved on with Step. Probes record their hooks in a
 * shared event list, which is cleared between phases so that the next comparison can be exact.
 * Several tests have hooks that add or destroy nodes while a tree is being taken down.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/NodeRef.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/EngineFixture.hpp"

using platform::Node;
using platform::NodeRef;
using platform::SceneManager;
using testsupport::Probe;
using Strings = std::vector<std::string>;

namespace {

class NodeTest : public testsupport::EngineFixture {
protected:
    // Root/Main/Close, Root/Main/Title, Root/Side
    Node* BuildTree() {
        Node* root = AddRoot("Root");
        Node* main = root->CreateChild("Main");
        main->CreateChild("Close");
        main->CreateChild("Title");
        root->CreateChild("Side");
        // Wakes the tree as it stands; a component added later needs another AwakeTree.
        root->AwakeTree();
        return root;
    }
};

TEST_F(NodeTest, FindWalksChildPathsAndReturnsNullWhenAbsent) {
    Node* root = BuildTree();
    struct Case {
        const char* path;
        const char* expected;  // name of the found node, nullptr for none
    };
    // Each part of the path steps down one level among direct children, so "Close" alone is not
    // found from Root. An empty path is the node itself, while the empty part in "Main//Close"
    // matches no child.
    const Case cases[] = {
        {"Main", "Main"},         {"Main/Close", "Close"},
        {"Main/Title", "Title"},  {"", "Root"},
        {"Side", "Side"},         {"Close", nullptr},
        {"Main/Nope", nullptr},   {"Nope/Close", nullptr},
        {"Main//Close", nullptr}, {"Main/Close/Deeper", nullptr},
    };
    for (const auto& c : cases) {
        Node* found = root->Find(c.path);
        if (c.expected)
            EXPECT_TRUE(found && found->name == c.expected) << c.path;
        else
            EXPECT_EQ(found, nullptr) << c.path;
    }
}

TEST_F(NodeTest, FindRequiredLogsTheFullPathOfAMissingChild) {
    Node* root = BuildTree();
    // A missing child is reported in the log and returned as null, so callers must still check the
    // result.
    EXPECT_EQ(root->Find("Main")->FindRequired("Gone/Away"), nullptr);
    EXPECT_TRUE(Logged({"Root/Main/Gone/Away"}));
    EXPECT_NE(root->FindRequired("Main/Close"), nullptr);
    // The successful lookup added nothing to the log.
    EXPECT_EQ(Problems().size(), 1u);
}

TEST_F(NodeTest, PathAndSiblingIndexDescribeThePlaceInTheTree) {
    Node* root = BuildTree();
    EXPECT_EQ(root->Find("Main/Title")->Path(), "Root/Main/Title");
    EXPECT_EQ(root->Path(), "Root");
    // Counted from 0: Close comes first, Title second.
    EXPECT_EQ(root->Find("Main/Title")->SiblingIndex(), 1);
    // FindPath starts with the name of the root itself, whereas Find starts below the node it is
    // called on.
    EXPECT_EQ(SceneManager::FindPath("Root/Main/Close"), root->Find("Main/Close"));
    EXPECT_EQ(SceneManager::FindPath("Root/Main/Missing"), nullptr);
}

TEST_F(NodeTest, WorldTransformAndAlphaCombineTheParents) {
    Node* parent = AddRoot("Parent");
    parent->position = {100, 50, 0};
    parent->scale = {2, 2};
    parent->rotation = 90;
    parent->alpha = 0.5f;
    Node* child = parent->CreateChild("Child");
    child->position = {10, 0, 0};
    child->alpha = 0.5f;
    // Scale, then rotation, then position: (10, 0) doubles to (20, 0), turns by 90 degrees to (0,
    // 20), and moved by (100, 50) gives (100, 70).
    auto world = child->WorldPosition();
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 70, 1e-3);
    // Alphas multiply down the tree: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(child->WorldAlpha(), 0.25f);

    // Moving under another parent keeps the local transform.
    Node* other = AddRoot("Other");
    child->SetParent(other);
    EXPECT_EQ(child->Parent(), other);
    EXPECT_EQ(parent->Find("Child"), nullptr);
    // Other has no transform of its own, so the unchanged local position is now the world
    // position.
    EXPECT_NEAR(child->WorldPosition().x, 10, 1e-4);
    EXPECT_NEAR(child->WorldPosition().y, 0, 1e-4);
}

TEST_F(NodeTest, HooksRunInTheirOrderOfLife) {
    Node* root = AddRoot("R");
    AddProbe(*root);
    AddProbe(*root->CreateChild("C"));
    root->AwakeTree();
    // Waking goes node by node: R gets both of its hooks before C gets its first.
    EXPECT_EQ(Events(), (Strings{"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable"}));

    Events().clear();
    Step();
    // A frame goes phase by phase instead: all the Starts, then all the Updates, then all the
    // LateUpdates, parent before child in each.
    EXPECT_EQ(Events(), (Strings{"R.Start", "C.Start", "R.Update", "C.Update", "R.LateUpdate", "C.LateUpdate"}));
    Events().clear();
    Step();
    // Start does not come again on the second frame.
    EXPECT_EQ(Events(), (Strings{"R.Update", "C.Update", "R.LateUpdate", "C.LateUpdate"}));

    Events().clear();
    root->Destroy();
    Step();
    EXPECT_EQ(Count("R.OnDisable"), 1);
    EXPECT_EQ(Count("C.OnDisable"), 1);
    EXPECT_EQ(Count("R.OnDestroy"), 1);
    EXPECT_EQ(Count("C.OnDestroy"), 1);
    // The order is checked within each node, not between parent and child.
    for (const char* name : {"R", "C"}) {
        auto disable = std::find(Events().begin(), Events().end(), std::string(name) + ".OnDisable");
        auto destroy = std::find(Events().begin(), Events().end(), std::string(name) + ".OnDestroy");
        EXPECT_LT(disable, destroy) << name;
    }
}

// A node that wakes because it (or a parent) is switched on gets Awake and OnEnable once each.
TEST_F(NodeTest, SwitchingOnAHiddenNodeWakesItOnce) {
    struct Case {
        const char* what;
        bool hideParent;  // hide the parent of the probed node instead of the node itself
    };
    for (const Case& c : {Case{"the node itself", false}, Case{"its parent", true}}) {
        SCOPED_TRACE(c.what);
        Node* root = AddRoot("Root");
        Node* holder = root->CreateChild("Holder");
        Node* probed = holder->CreateChild("P");
        AddProbe(*probed);
        Node* hidden = c.hideParent ? holder : probed;
        // Hidden before the tree is woken, so waking must pass the probe over.
        hidden->SetActive(false);
        root->AwakeTree();
        Step();
        EXPECT_TRUE(Events().empty());

        hidden->SetActive(true);
        // Checked without a Step in between: SetActive wakes the node at once, and Start is left
        // for the next frame.
        EXPECT_EQ(Events(), (Strings{"P.Awake", "P.OnEnable"}));
        Events().clear();
        Step();
        EXPECT_EQ(Events(), (Strings{"P.Start", "P.Update", "P.LateUpdate"}));

        Events().clear();
        hidden->SetActive(false);
        Step();
        hidden->SetActive(true);
        // Awake is not repeated the second time, and the step taken while hidden added nothing.
        EXPECT_EQ(Events(), (Strings{"P.OnDisable", "P.OnEnable"}));
        root->Destroy();
        Step();
        // Removes the events of the teardown, because the next case begins by expecting an empty
        // list.
        Events().clear();
    }
}

TEST_F(NodeTest, AnInactiveNodeNeitherStartsNorUpdates) {
    Node* root = AddRoot("Root");
    AddProbe(*root);
    root->AwakeTree();
    root->SetActive(false);
    Events().clear();
    Step(3);
    EXPECT_TRUE(Events().empty());
    root->SetActive(true);
    Step();
    // The node was switched off before its first frame, so Start was still owed and comes now,
    // after OnEnable.
    EXPECT_EQ(Events(), (Strings{"Root.OnEnable", "Root.Start", "Root.Update", "Root.LateUpdate"}));
}

TEST_F(NodeTest, DestroyWaitsForTheEndOfTheFrame) {
    Node* root = BuildTree();
    Node* main = root->Find("Main");
    // Handles turn empty once their node is freed, so they can be asked later when the plain
    // pointer no longer may be used.
    NodeRef handle(main);
    NodeRef child(main->Find("Close"));
    AddProbe(*main);
    // BuildTree had already woken Main; this wakes the probe added since.
    main->AwakeTree();
    main->Destroy();
    // Still there (and safe to touch) until the frame ends, but no longer found.
    EXPECT_TRUE(main->IsDestroyed());
    EXPECT_EQ(handle.Get(), main);
    EXPECT_EQ(root->Find("Main"), nullptr);
    EXPECT_EQ(Node::FindByName("Main"), nullptr);
    EXPECT_EQ(Count("Main.OnDestroy"), 0);
    Step();
    EXPECT_EQ(Count("Main.OnDestroy"), 1);
    EXPECT_FALSE(handle);
    // Close was never destroyed by name; it goes together with its parent.
    EXPECT_FALSE(child);
    // Side is the child that remains.
    EXPECT_EQ(root->Children().size(), 1u);
}

TEST_F(NodeTest, DestroyingAParentAndItsChildTogetherFreesEachOnce) {
    Node* root = AddRoot("Root");
    Node* child = root->CreateChild("Child");
    AddProbe(*root);
    AddProbe(*child);
    root->AwakeTree();
    // The child is asked for first by itself and then again through its parent, so it is due twice
    // and must still be freed once.
    child->Destroy();
    root->Destroy();
    child->Destroy();  // twice is harmless
    Step();
    EXPECT_EQ(Count("Root.OnDestroy"), 1);
    EXPECT_EQ(Count("Child.OnDestroy"), 1);
    EXPECT_TRUE(SceneManager::SceneContainer()->Children().empty());
}

TEST_F(NodeTest, NodesDestroyedByADestroyHookGoInTheSameFrame) {
    Node* first = AddRoot("First");
    Node* second = AddRoot("Second");
    AddProbe(*second);
    // Destroys another node from its own OnDestroy. The check on the handle covers a node that has
    // already gone.
    struct Chain final : platform::Component {
        NodeRef next;
        void OnDestroy() override {
            if (Node* n = next.Get()) n->Destroy();
        }
    };
    // Second is a root of its own, not a child of First, so this hook is the only thing that
    // destroys it.
    first->AddComponent<Chain>()->next = second;
    first->AwakeTree();
    second->AwakeTree();
    first->Destroy();
    // A single step must be enough: the destruction has to go on until nothing more is waiting,
    // including what the hooks add.
    Step();
    EXPECT_EQ(Count("Second.OnDestroy"), 1);
    EXPECT_TRUE(SceneManager::SceneContainer()->Children().empty());
}

// Objects often leave something behind when they go (a puff, a coin); that must be safe even while
// their whole scene is being torn down.
TEST_F(NodeTest, ADestroyHookMayAddNodesWhileTheTreeIsTornDown) {
    Node* root = AddRoot("Root");
    // Eight hooks each add a node while the tree is being taken down, so the walk must bear nodes
    // appearing in the middle of it.
    for (int i = 0; i < 8; ++i) AddProbe(*root->CreateChild("Item" + std::to_string(i)))->spawnOnDestroy = true;
    root->AwakeTree();
    root->Destroy();
    Step();
    EXPECT_EQ(EventsOf("OnDestroy").size(), 8u);
    // The nodes left behind by the hooks must be gone from the scene as well.
    EXPECT_TRUE(SceneManager::SceneContainer()->Children().empty());
}

// The same when the engine shuts down: roots that leave something behind in the scene.
TEST_F(NodeTest, ADestroyHookMayAddRootsWhileTheEngineShutsDown) {
    for (int i = 0; i < 8; ++i) {
        Node* root = AddRoot("Root" + std::to_string(i));
        AddProbe(*root)->spawnOnDestroy = true;
        root->AwakeTree();
    }
    // The hooks run from the shutdown itself, without a Step.
    platform::Engine::Shutdown();
    EXPECT_EQ(EventsOf("OnDestroy").size(), 8u);
    // Brings the engine up again, so that it is running when the test ends.
    platform::Engine::Initialize();
}

TEST_F(NodeTest, ProcessWideLookupsSeeActiveLiveNodesOfTheSceneAndTheKeptObjects) {
    Node* root = BuildTree();
    root->Find("Main/Close")->tag = "Button";
    root->Find("Side")->tag = "Button";
    Node* hiddenParent = root->CreateChild("Hidden");
    hiddenParent->CreateChild("Deep")->tag = "Button";
    // Deep is active itself, but a hidden parent is enough to keep it out of the lookups.
    hiddenParent->SetActive(false);
    Node* kept = AddRoot("Keeper");
    kept->tag = "Button";
    kept->KeepAcrossLoads();

    EXPECT_EQ(Node::FindByName("Title"), root->Find("Main/Title"));
    EXPECT_EQ(Node::FindByName("Deep"), nullptr);
    EXPECT_EQ(Node::FindByName("Keeper"), kept);
    // Several nodes have the tag; the first in tree order is returned.
    EXPECT_EQ(Node::FindWithTag("Button"), root->Find("Main/Close"));
    // Close, Side and Keeper: kept objects count too, Deep does not.
    EXPECT_EQ(Node::FindAllWithTag("Button").size(), 3u);
    root->Find("Side")->Destroy();
    // The destroyed node drops out at once, before any Step.
    EXPECT_EQ(Node::FindAllWithTag("Button").size(), 2u);
    EXPECT_EQ(Node::FindWithTag("Nothing"), nullptr);
    EXPECT_EQ(Node::FindAllByName("Main").size(), 1u);
}

TEST_F(NodeTest, KeepingAChildKeepsItsWholeRoot) {
    Node* root = BuildTree();
    Node* close = root->Find("Main/Close");
    // Only a whole root can be kept, so the call moves Root with everything in it and logs the
    // names of both.
    close->KeepAcrossLoads();
    EXPECT_TRUE(Logged({"Close", "Root"}));
    EXPECT_EQ(root->Parent(), SceneManager::KeptContainer());
    EXPECT_TRUE(close->IsKept());
    EXPECT_EQ(SceneManager::FindPath("Root/Main/Close"), close);
    // The container holding the kept objects does not show in the path, so paths work as before.
    EXPECT_EQ(close->Path(), "Root/Main/Close");
    Node* plain = AddRoot("Plain");
    EXPECT_FALSE(plain->IsKept());
}

TEST_F(NodeTest, ComponentLookupsFindByClassAndByRegisteredName) {
    Node* root = AddRoot("Root");
    Node* child = root->CreateChild("Child");
    auto* label = child->AddComponent<platform::Label>();
    Probe* probe = AddProbe(*root);
    EXPECT_EQ(root->GetComponentInChildren<platform::Label>(), label);
    // GetComponent looks at the node itself, GetComponentInChildren goes further down.
    EXPECT_EQ(root->GetComponent<platform::Label>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<platform::Sprite>(), nullptr);
    // The lookup by text finds the same object as the lookup by class would, and it too stays on
    // the one node.
    EXPECT_EQ(root->GetComponentByType("Probe"), probe);
    EXPECT_EQ(child->GetComponentByType("Probe"), nullptr);
}

}  // namespace
