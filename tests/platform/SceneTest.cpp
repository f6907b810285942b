/*
 * Checks that scene data turns into the right node tree and that one scene replaces another
 * without a half-loaded state showing. The loader tests build nodes and templates, then compare
 * either the tree or the error text with what the data asks for. The manager tests request a load
 * and step frames by hand, since the swap happens during a later step. Order is proved through the
 * fixture's event log, which collects events for a whole test, so a test clears it before the part
 * it wants to compare exactly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/DataError.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/EngineFixture.hpp"

using platform::DataError;
using platform::Node;
using platform::SceneLoader;
using platform::SceneManager;
using Strings = std::vector<std::string>;

namespace {

class SceneLoaderTest : public testsupport::EngineFixture {
protected:
    /// Builds every root of a scene the way a load does, and returns the error text ("" for none).
    static std::string BuildError(const std::string& scene) {
        // Only DataError becomes text. An exception of another type escapes and fails the test, so
        // it can't pass for a proper message.
        try {
            // Reading the scene and building its roots both sit inside the try, so an absent scene
            // reports the same way as a bad element in one.
            for (const auto& element : SceneLoader::SceneRoots(scene)) SceneLoader::BuildSceneRoot(scene, element);
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(SceneLoaderTest, NodeAttributesSetTheTransformAndIdentity) {
    Load("Attributes");
    Node* full = At("Full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->tag, "Enemy");
    EXPECT_EQ(full->layer, 3);
    EXPECT_FLOAT_EQ(full->position.x, 10.5f);
    EXPECT_FLOAT_EQ(full->position.y, -20);
    EXPECT_FLOAT_EQ(full->position.z, 2);
    // Equal axes here and 2 by 3 on Stretched: the second pair would catch a loader that copies
    // one axis to the other.
    EXPECT_FLOAT_EQ(full->scale.x, 2);
    EXPECT_FLOAT_EQ(full->scale.y, 2);
    EXPECT_FLOAT_EQ(full->rotation, 45);
    EXPECT_FLOAT_EQ(full->alpha, 0.25f);
    Node* stretched = full->Find("Stretched");
    EXPECT_FLOAT_EQ(stretched->scale.x, 2);
    EXPECT_FLOAT_EQ(stretched->scale.y, 3);
    EXPECT_FALSE(full->Find("Hidden")->ActiveSelf());
    EXPECT_NE(full->GetComponentByType("Probe"), nullptr);
    EXPECT_EQ(Count("ByType.Awake"), 1);
}

TEST_F(SceneLoaderTest, AnInstanceBuildsItsTemplateAndOverridesTheRoot) {
    Load("Attributes");
    Node* renamed = At("Full/Renamed");
    ASSERT_NE(renamed, nullptr);
    // Only x comes from the instance. Position is overridden axis by axis, not replaced as a
    // whole.
    EXPECT_FLOAT_EQ(renamed->position.x, 100);
    EXPECT_FLOAT_EQ(renamed->position.y, 7);  // kept from the template
    EXPECT_EQ(renamed->tag, "Loot");
    EXPECT_NE(renamed->Find("Icon")->GetComponent<platform::Sprite>(), nullptr);
    // Without a name the template's own name stays; templates nest.
    EXPECT_NE(At("Full/Item/Icon"), nullptr);
    EXPECT_NE(At("Full/Outer/Inner/Icon"), nullptr);
    // The event carries the instance's own name, so the override has to be in place before Awake
    // runs.
    EXPECT_EQ(Count("Renamed.Awake"), 1);
    EXPECT_EQ(Count("Inner.Awake"), 1);
}

TEST_F(SceneLoaderTest, InstantiateBuildsUnderAParentAndWakesOnlyWhenActive) {
    Node* root = AddRoot("Root");
    // Root is awake and active before the item goes in, so the item wakes inside Instantiate, with
    // no frame step.
    root->AwakeTree();
    Node* item = SceneLoader::Instantiate("Templates/Item", root);
    EXPECT_EQ(item->Parent(), root);
    EXPECT_EQ(Events(), (Strings{"Item.Awake", "Item.OnEnable"}));

    Events().clear();
    Node* shelf = root->CreateChild("Shelf");
    shelf->SetActive(false);
    Node* later = SceneLoader::Instantiate("Templates/Item", shelf);
    EXPECT_EQ(later->Path(), "Root/Shelf/Item");
    EXPECT_TRUE(Events().empty());
    // Waking was only put off: switching the parent on runs it at once, still with Awake before
    // OnEnable.
    shelf->SetActive(true);
    EXPECT_EQ(Events(), (Strings{"Item.Awake", "Item.OnEnable"}));
}

// A template whose root starts hidden and is shown by the scene wakes with the scene, in tree order.
TEST_F(SceneLoaderTest, AnInstanceShownByTheSceneWakesWithTheScene) {
    Load("Override");
    // The whole log is compared, so waking Shown too early, twice or ahead of Root would all fail
    // here.
    EXPECT_EQ(Events(), (Strings{"Root.Awake", "Root.OnEnable", "Shown.Awake", "Shown.OnEnable"}));
    EXPECT_TRUE(At("Root/Shown")->ActiveInHierarchy());
}

TEST_F(SceneLoaderTest, BadDataNamesTheFileTheLineAndWhatIsWrong) {
    struct Case {
        const char* scene;
        std::vector<const char*> pieces;
    };
    // These call the loader directly, so errors are thrown rather than logged as they are through
    // SceneManager. Template faults name the template, not the scene that asked for it, and a
    // template that contains itself ends in an error instead of endless recursion.
    const Case cases[] = {
        {"BadType", {"Scenes/BadType", "line 3", "Nonsense"}},
        {"BadComponent", {"Scenes/BadComponent", "line 3", "\"type\"", "Missing"}},
        {"BadHandler", {"Scenes/BadHandler", "line 3", "onClick", "Probe.Nope"}},
        {"BadNumber", {"Scenes/BadNumber", "line 2", "\"x\"", "ten"}},
        {"Broken", {"Scenes/Broken", "line 4", "malformed"}},
        {"MissingTemplate", {"Templates/Absent", "missing"}},
        {"Recursive", {"Templates/Loop", "too deeply"}},
        {"Nowhere", {"Scenes/Nowhere", "missing"}},
        {"MisspeltAttribute", {"Scenes/MisspeltAttribute", "Sprite (line 3)", "\"widht\"", "unknown attribute"}},
        {"MisspeltNodeAttribute", {"Scenes/MisspeltNodeAttribute", "Node (line 2)", "\"sclae\"", "unknown attribute"}},
        {"MisspeltComponentAttribute", {"Scenes/MisspeltComponentAttribute", "Component (line 3)", "\"colour\"", "Probe"}},
    };
    for (const auto& c : cases) {
        std::string error = BuildError(c.scene);
        ASSERT_FALSE(error.empty()) << c.scene << " loaded without an error";
        // Pieces are looked up one by one, so the wording between them and their order are free to
        // change.
        for (const char* piece : c.pieces) EXPECT_NE(error.find(piece), std::string::npos) << c.scene << ": " << error;
    }
}

class SceneManagerTest : public testsupport::EngineFixture {
protected:
    // Position of the first match in the log, or -1 if there is none. Since -1 is below every real
    // position, A.LateUpdate is tested for >= 0 before it is compared.
    long IndexOf(const std::string& event) const {
        auto it = std::find(Events().begin(), Events().end(), event);
        return it == Events().end() ? -1 : it - Events().begin();
    }
};

TEST_F(SceneManagerTest, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
    Load("Hooks");
    EXPECT_EQ(SceneManager::LoadedSceneName(), "Hooks");
    Node* a = At("A");
    ASSERT_NE(a, nullptr);
    // This only files a request. Until the next step the old scene must stay as it was, down to
    // the same node pointer for A.
    SceneManager::LoadScene("Other");
    EXPECT_TRUE(SceneManager::IsLoading());
    EXPECT_EQ(SceneManager::LoadedSceneName(), "Hooks");
    EXPECT_EQ(At("A"), a);
    Events().clear();
    Step();
    EXPECT_EQ(SceneManager::LoadedSceneName(), "Other");
    EXPECT_FALSE(SceneManager::IsLoading());
    EXPECT_EQ(At("A"), nullptr);
    EXPECT_NE(At("Other"), nullptr);
    // The old scene ran this frame, and said goodbye before the new one woke.
    EXPECT_GE(IndexOf("A.LateUpdate"), 0);
    EXPECT_LT(IndexOf("A.LateUpdate"), IndexOf("A.OnDestroy"));
    EXPECT_LT(IndexOf("A1.OnDestroy"), IndexOf("Other.Awake"));
    EXPECT_LT(IndexOf("B.OnDestroy"), IndexOf("Other.Awake"));
}

TEST_F(SceneManagerTest, KeptObjectsSurviveLoads) {
    Load("Hooks");
    Node* a = At("A");
    a->KeepAcrossLoads();
    // Each Load runs a frame, so these two give A the two updates counted below.
    Load("Other");
    Load("Three");
    // Comparing pointers shows that A itself survived, not a rebuilt node of the same name.
    EXPECT_EQ(At("A"), a);
    EXPECT_EQ(At("A/A1")->Path(), "A/A1");
    EXPECT_EQ(Count("A.OnDestroy"), 0);
    EXPECT_EQ(Count("A1.OnDestroy"), 0);
    EXPECT_EQ(Count("B.OnDestroy"), 1);
    EXPECT_EQ(Count("Other.OnDestroy"), 1);
    EXPECT_EQ(Count("A.Update"), 2);  // one per frame since it woke
}

TEST_F(SceneManagerTest, AFailedLoadKeepsTheCurrentSceneAndLogsWhy) {
    Load("Hooks");
    for (const char* bad : {"BadType", "Nowhere", "ConfigureThrows"}) {
        SCOPED_TRACE(bad);
        // The manager catches the loader's error and logs it, so game code that asks for a bad
        // scene keeps running.
        EXPECT_NO_THROW(Load(bad));
        EXPECT_EQ(SceneManager::LoadedSceneName(), "Hooks");
        EXPECT_NE(At("A"), nullptr);
        EXPECT_TRUE(Logged({bad}));
    }
    // No failed load may start tearing down the old scene before the new one is known to be good.
    EXPECT_EQ(Count("A.OnDestroy"), 0);
}

// Scenes/Many has 20 roots: more than one frame's share, so the load spreads over frames.
TEST_F(SceneManagerTest, LoadSceneAsyncBuildsOverFramesAndReportsProgress) {
    constexpr size_t kRoots = 20;
    const size_t perFrame = SceneManager::kRootsPerFrame;
    // With a share of 20 or more the load would fit into one building frame and the test would no
    // longer show any spreading.
    ASSERT_LT(perFrame, kRoots);
    Load("Other");
    auto load = SceneManager::LoadSceneAsync("Many");
    ASSERT_TRUE(load);
    EXPECT_FLOAT_EQ(load->progress, 0);
    Events().clear();
    std::vector<float> progress;
    // The limit of 30 frames makes a load that never ends fail at the assertion below instead of
    // hanging the run.
    for (int frame = 0; frame < 30 && !load->isDone; ++frame) {
        Step();
        progress.push_back(load->progress);
        if (!load->isDone) {
            EXPECT_EQ(SceneManager::LoadedSceneName(), "Other");
            EXPECT_NE(At("Other"), nullptr);
            EXPECT_TRUE(EventsOf("Awake").empty()) << "frame " << frame;
        }
    }
    ASSERT_TRUE(load->isDone);
    // Rounds up, so a part-filled last frame counts. With a share of 8 this is (20 + 7) / 8 = 3
    // building frames, and one more frame does the swap.
    size_t buildFrames = (kRoots + perFrame - 1) / perFrame;
    ASSERT_EQ(progress.size(), buildFrames + 1);
    for (size_t i = 0; i < buildFrames; ++i) {
        float built = static_cast<float>(std::min(kRoots, (i + 1) * perFrame));
        // Building fills the first 0.9 of the progress and the swap the rest. With a share of 8
        // the values are 0.36, 0.72 and 0.9, then 1; the min above keeps the last building frame
        // from counting 24 roots.
        EXPECT_NEAR(progress[i], 0.9f * built / kRoots, 1e-4) << i;
    }
    EXPECT_FLOAT_EQ(progress.back(), 1);
    EXPECT_FALSE(load->failed);
    EXPECT_EQ(SceneManager::LoadedSceneName(), "Many");
    Strings awake;
    for (size_t i = 0; i < kRoots; ++i) awake.push_back("Root" + std::to_string(i) + ".Awake");
    EXPECT_EQ(EventsOf("Awake"), awake);
    EXPECT_EQ(Count("Other.OnDestroy"), 1);
    EXPECT_FALSE(SceneManager::IsLoading());
}

TEST_F(SceneManagerTest, AsyncLoadWakesNothingOfTheNewSceneBeforeTheSwap) {
    Load("Other");
    Events().clear();
    auto load = SceneManager::LoadSceneAsync("Override");
    // Even a scene that fits one frame's share needs two steps: one builds the roots, the next
    // swaps them in.
    Step();
    EXPECT_FALSE(load->isDone);
    EXPECT_TRUE(EventsOf("Awake").empty());
    EXPECT_TRUE(EventsOf("OnEnable").empty());
    Step();
    ASSERT_TRUE(load->isDone);
    EXPECT_EQ(EventsOf("Awake"), (Strings{"Root.Awake", "Shown.Awake"}));
    EXPECT_EQ(EventsOf("OnEnable"), (Strings{"Root.OnEnable", "Shown.OnEnable"}));
}

TEST_F(SceneManagerTest, ASecondAsyncLoadTakesOverFromTheFirst) {
    Load("Other");
    auto first = SceneManager::LoadSceneAsync("Many");
    // One step leaves Many partly built, because its 20 roots exceed a frame's share.
    Step();
    auto second = SceneManager::LoadSceneAsync("Hooks");
    // The first load ends inside the second call, before any step, so code waiting on its isDone
    // is released.
    EXPECT_TRUE(first->isDone);
    EXPECT_TRUE(first->failed);
    for (int frame = 0; frame < 10 && !second->isDone; ++frame) Step();
    EXPECT_TRUE(second->isDone);
    EXPECT_FALSE(second->failed);
    EXPECT_EQ(SceneManager::LoadedSceneName(), "Hooks");
    // Roots already built for the dropped load must not reach the tree, nor have woken on the way.
    EXPECT_EQ(At("Root0"), nullptr);
    EXPECT_EQ(Count("Root0.Awake"), 0);
}

TEST_F(SceneManagerTest, AFailedAsyncLoadEndsAndKeepsTheScene) {
    Load("Other");
    for (const char* bad : {"Nowhere", "BadType"}) {
        SCOPED_TRACE(bad);
        auto load = SceneManager::LoadSceneAsync(bad);
        Step(3);
        EXPECT_TRUE(load->isDone);
        // A failed load is also done, so isDone alone doesn't mean success. Its progress stays
        // below 1.
        EXPECT_TRUE(load->failed);
        EXPECT_LT(load->progress, 1);
        EXPECT_FALSE(SceneManager::IsLoading());
        EXPECT_EQ(SceneManager::LoadedSceneName(), "Other");
        EXPECT_TRUE(Logged({bad}));
    }
}

}  // namespace
