#include "platform/SceneManager.hpp"

#include <algorithm>
#include <exception>

#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"

namespace platform {

namespace {
// A scene that does not build leaves the current one in place; the log says which and why.
// Game components may fail with any exception while they read their settings, not only a DataError.
void LogFailedLoad(const std::string& scene, const std::exception& error) {
    Log::Error("scene \"{}\" does not load: {}", scene, error.what());
}
}  // namespace

void SceneManager::Initialize() {
    Shutdown();
    state_.sceneContainer = std::make_unique<Node>("<scene>");
    state_.keptContainer = std::make_unique<Node>("<kept>");
}

void SceneManager::Shutdown() {
    // By index: a destroy hook may add a root (a sound player, a leftover) while they go.
    for (auto* container : {state_.sceneContainer.get(), state_.keptContainer.get()})
        if (container)
            for (size_t i = 0; i < container->Children().size(); ++i) container->Children()[i]->RunDestroyHooks();
    state_ = {};
}

Node* SceneManager::SceneContainer() { return state_.sceneContainer.get(); }
Node* SceneManager::KeptContainer() { return state_.keptContainer.get(); }
bool SceneManager::IsContainer(const Node* node) {
    return node && (node == state_.sceneContainer.get() || node == state_.keptContainer.get());
}

void SceneManager::LoadScene(const std::string& name) { state_.pendingScene = name; }

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    // A load still under way is given up for the new one: whoever waits on it must not wait forever.
    if (state_.async) state_.async->isDone = state_.async->failed = true;
    state_.asyncBuilt.clear();
    state_.async = std::make_shared<AsyncLoad>();
    state_.async->scene = name;
    state_.asyncTotal = 0;
    try {
        state_.asyncTotal = SceneLoader::SceneRoots(name).size();
    } catch (const std::exception& error) {
        LogFailedLoad(name, error);
        state_.async->isDone = state_.async->failed = true;
        auto failed = state_.async;
        state_.async.reset();
        return failed;
    }
    return state_.async;
}

void SceneManager::StepAsyncLoad() {
    if (!state_.async) return;
    auto load = state_.async;
    try {
        auto roots = SceneLoader::SceneRoots(load->scene);
        if (state_.asyncBuilt.size() < roots.size()) {
            for (size_t built = 0; built < kRootsPerFrame && state_.asyncBuilt.size() < roots.size(); ++built)
                state_.asyncBuilt.push_back(SceneLoader::BuildSceneRoot(load->scene, roots[state_.asyncBuilt.size()]));
            load->progress = 0.9f * static_cast<float>(state_.asyncBuilt.size()) / static_cast<float>(roots.size());
            return;
        }
    } catch (const std::exception& error) {
        LogFailedLoad(load->scene, error);
        state_.asyncBuilt.clear();
        state_.async.reset();
        load->isDone = load->failed = true;
        return;
    }
    state_.async.reset();
    ReplaceScene(load->scene, std::move(state_.asyncBuilt));
    state_.asyncBuilt.clear();
    load->progress = 1.0f;
    load->isDone = true;
}

void SceneManager::ApplyPendingLoad() {
    if (state_.pendingScene.empty()) return;
    std::string name = std::exchange(state_.pendingScene, "");
    std::vector<std::unique_ptr<Node>> roots;
    try {
        for (const auto& element : SceneLoader::SceneRoots(name)) roots.push_back(SceneLoader::BuildSceneRoot(name, element));
    } catch (const std::exception& error) {
        LogFailedLoad(name, error);
        return;
    }
    ReplaceScene(name, std::move(roots));
}

void SceneManager::ReplaceScene(const std::string& name, std::vector<std::unique_ptr<Node>> roots) {
    // The old scene goes first, so that its objects' last words run before the new scene wakes.
    std::vector<Node*> old;
    for (auto& root : state_.sceneContainer->Children()) old.push_back(root.get());
    for (Node* root : old) DestroyNow(root);
    state_.loadedScene = name;
    std::vector<Node*> added;
    for (auto& root : roots) added.push_back(state_.sceneContainer->AddChild(std::move(root)));
    for (Node* root : added)
        if (!root->IsDestroyed()) root->AwakeTree();
}

void SceneManager::Keep(Node* node) {
    Node* root = node;
    while (root->Parent() && !IsContainer(root->Parent())) root = root->Parent();
    if (root != node) Log::Warning("\"{}\" is kept across loads together with its root \"{}\"", node->name, root->name);
    if (root->Parent() == state_.keptContainer.get() || !root->Parent()) return;
    root->SetParent(state_.keptContainer.get());
}

void SceneManager::ScheduleDestroy(Node* node) { state_.destroyQueue.push_back(node); }

void SceneManager::DestroyNow(Node* node) {
    node->RunDestroyHooks();
    if (Node* parent = node->Parent()) parent->DetachChild(node);
}

void SceneManager::FlushDestroys() {
    // A destroy hook may destroy more nodes; keep going until the queue is empty.
    while (!state_.destroyQueue.empty()) {
        auto queue = std::move(state_.destroyQueue);
        state_.destroyQueue.clear();
        std::vector<Node*> alive;
        for (auto& ref : queue)
            if (Node* node = ref.Get()) alive.push_back(node);
        // Nodes whose ancestor is also queued are freed with the ancestor.
        std::vector<NodeRef> targets;
        for (Node* node : alive) {
            bool ancestorQueued = false;
            for (Node* p = node->Parent(); p && !ancestorQueued; p = p->Parent())
                ancestorQueued = std::find(alive.begin(), alive.end(), p) != alive.end();
            if (!ancestorQueued) targets.emplace_back(node);
        }
        for (auto& target : targets)
            if (Node* node = target.Get()) DestroyNow(node);
    }
}

Node* SceneManager::FindPath(std::string_view path) {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Node* container : {state_.sceneContainer.get(), state_.keptContainer.get()}) {
        if (!container) continue;
        for (auto& root : container->Children()) {
            if (root->name != first || root->IsDestroyed()) continue;
            if (rest.empty()) return root.get();
            if (Node* found = root->Find(rest)) return found;
        }
    }
    return nullptr;
}

}  // namespace platform
