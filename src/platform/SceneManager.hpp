#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Node.hpp"
#include "platform/NodeRef.hpp"

namespace platform {

class Node;

/// A scene load in progress: progress runs from 0 to 1, and isDone once the scene has replaced the
/// old one, or once it has failed (failed, with the old scene still in place and the reason logged).
struct AsyncLoad {
    std::string scene;
    float progress = 0;
    bool isDone = false;
    bool failed = false;
};

/// A load under way, the scene in place and the kept objects. In this order: a reset lets go
/// of the load and the pending destroys before the trees they point into.
struct SceneManagerState {
    std::shared_ptr<AsyncLoad> async;
    std::vector<std::unique_ptr<Node>> asyncBuilt;
    size_t asyncTotal = 0;
    std::vector<NodeRef> destroyQueue;
    std::unique_ptr<Node> sceneContainer;
    std::unique_ptr<Node> keptContainer;
    std::string loadedScene;
    std::string pendingScene;
};

/// The loaded scene and the kept-across-loads objects. Roots of the scene are children of an
/// invisible scene container, kept objects children of a kept container.
class SceneManager final {
public:
    static void Initialize();
    static void Shutdown();

    static Node* SceneContainer();
    static Node* KeptContainer();
    static bool IsContainer(const Node* node);

    static const std::string& LoadedSceneName() { return state_.loadedScene; }
    /// Replaces the scene at the end of this frame.
    static void LoadScene(const std::string& name);
    /// Roots an asynchronous load builds per frame: enough for a whole small scene in one frame,
    /// while a big one still spreads over frames and reports its progress.
    static constexpr size_t kRootsPerFrame = 8;
    /// Builds the scene over the next frames (a few roots per frame) and then replaces the old one.
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    static bool IsLoading() { return static_cast<bool>(state_.async) || !state_.pendingScene.empty(); }
    /// A scene asked for with LoadScene, to be put in place at the end of this frame.
    static bool LoadPending() { return !state_.pendingScene.empty(); }

    /// Moves a root (or the root of a node) to the kept objects.
    static void Keep(Node* node);
    static void ScheduleDestroy(Node* node);

    /// The node at a path whose first part names a root of the scene or a kept object.
    static Node* FindPath(std::string_view path);

    // Engine frame steps
    static void StepAsyncLoad();
    static void FlushDestroys();
    static void ApplyPendingLoad();

private:
    static void ReplaceScene(const std::string& name, std::vector<std::unique_ptr<Node>> roots);
    static void DestroyNow(Node* node);

    static inline SceneManagerState state_;
};

}  // namespace platform
