/*
 * Keeps the scene tree: a node owns its children and components, points back to its parent, and
 * derives its path, activity, transform and alpha by walking up. Adding a node or component only
 * stores it; hooks start when AwakeTree or a change of activity reaches it in an active branch.
 * Destroy only marks and schedules, and RunDestroyHooks later says goodbye to the components.
 * Changes to the tree's make-up raise a shared version number, by which the engine can tell that a
 * list it gathered is out of date.
 */
#include "platform/Node.hpp"

#include <algorithm>

#include "platform/Component.hpp"
#include "platform/Guard.hpp"
#include "platform/Log.hpp"
#include "platform/SceneManager.hpp"

namespace platform {

NodeRef::NodeRef(Node* node) : node_(node) {
    if (node) alive_ = node->AliveToken();
}

Node::Node(std::string nodeName) : name(std::move(nodeName)), alive_(std::make_shared<bool>(true)) {}

// No hooks run here; RunDestroyHooks is the place for them. Routines go first, while the children
// and components they may refer to still exist.
Node::~Node() {
    ++state_.treeVersion;
    routines_.clear();
    children_.clear();
    components_.clear();
}

// The returned pointer stays good when the vector grows, because only the owning pointers move.
// Nothing is woken here.
Node* Node::AddChild(std::unique_ptr<Node> child) {
    ++state_.treeVersion;
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

Node* Node::CreateChild(const std::string& childName) { return AddChild(std::make_unique<Node>(childName)); }

// The caller becomes the owner, and dropping the result destroys the branch. A node that is not a
// direct child gives nullptr.
std::unique_ptr<Node> Node::DetachChild(Node* child) {
    ++state_.treeVersion;
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Node::SetParent(Node* newParent) {
    // A node without a parent has no owner here to take it from, so a root is left as it is.
    if (!newParent || newParent == parent_ || !parent_) return;
    // Must be read before the detach, because activity depends on the ancestors. Hooks run only if
    // the move changes it, for example from a hidden panel to a shown one.
    bool wasActive = ActiveInHierarchy();
    auto owned = parent_->DetachChild(this);
    newParent->AddChild(std::move(owned));
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) NotifyActivation(nowActive);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto last = static_cast<int>(siblings.size()) - 1;
    const auto to = siblings.begin() + std::clamp(index, 0, last);
    // Rotating shifts the nodes between the two places by one and keeps their order. In A B C D,
    // moving A to 2 gives B C A D, and moving D to 1 gives A D B C. Indexes out of range were
    // clamped to the ends.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else if (to < from)
        std::rotate(to, from, from + 1);
}

std::string Node::Path() const {
    // The scene containers are left out, so a path begins at the root node below them.
    if (!parent_ || SceneManager::IsContainer(parent_)) return name;
    return parent_->Path() + "/" + name;
}

// Walks down one name at a time and takes the first child that matches and is not destroyed;
// hidden children count too. It does not go back to try a later sibling of the same name. An empty
// path gives this node.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        auto part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name == part && !child->destroyed_) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node* Node::FindRequired(std::string_view path) const {
    Node* found = Find(path);
    if (found) return found;
    if (const std::string& file = SourceFile(); !file.empty())
        Log::Error("missing child \"{}/{}\" (built from \"{}\")", Path(), path, file);
    else
        Log::Error("missing child \"{}/{}\"", Path(), path);
    return nullptr;
}

const std::string& Node::SourceFile() const {
    for (const Node* node = this; node; node = node->parent_)
        if (node->sourceFile_) return *node->sourceFile_;
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return none;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    ++state_.treeVersion;
    // A node outside any tree (still being built by the loader) tells nobody: it wakes once placed.
    bool parentActive = parent_ && parent_->ActiveInHierarchy();
    active_ = active;
    // Under a hidden parent the node was not active before and is not now, so no hook is due.
    if (parentActive) NotifyActivation(active);
}

namespace {
// A component's first time in the live tree: Awake, then OnEnable when it is enabled.
void Wake(Node& node, Component& component) {
    // Set before the hook, so a tree change made inside Awake cannot wake the component again. An
    // Awake that throws a standard exception is logged and not retried.
    component.awoken = true;
    Node::NoteTreeChange();
    GuardHook(component, "Awake", [&] { component.Awake(); });
    // Checked after Awake, which may have disabled the component or hidden the node.
    if (component.enabled && node.ActiveInHierarchy()) GuardHook(component, "OnEnable", [&] { component.OnEnable(); });
}
}  // namespace

void Node::NotifyActivation(bool nowActive) {
    // By index throughout: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        // The plain pointer survives growth of the vector during a hook; a reference to the
        // vector's entry would not.
        Component* component = components_[i].get();
        if (nowActive && !component->awoken) {
            // Shown for the first time: waking enables it, so it must not be enabled twice.
            if (!destroyed_) Wake(*this, *component);
            continue;
        }
        if (!component->awoken || !component->enabled) continue;
        if (nowActive)
            GuardHook(*component, "OnEnable", [&] { component->OnEnable(); });
        else
            GuardHook(*component, "OnDisable", [&] { component->OnDisable(); });
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        Node* child = children_[i].get();
        // A child switched off itself stays inactive whatever its ancestors do, so its whole
        // branch is skipped.
        if (child->active_) child->NotifyActivation(nowActive);
    }
}

// Can be called again on the same tree: components already awoken are passed over. A node's own
// components wake before those of its children.
void Node::AwakeTree() {
    if (!ActiveInHierarchy() || destroyed_) return;
    for (size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->awoken) Wake(*this, *components_[i]);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->AwakeTree();
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
    ++state_.treeVersion;
    component->Attach(this);
    components_.push_back(std::move(component));
    return components_.back().get();
}

Component* Node::GetComponentByType(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

Affine Node::WorldTransform() const {
    Affine local = LocalTransform();
    return parent_ ? parent_->WorldTransform() * local : local;
}

Vec2 Node::WorldPosition() const { return WorldTransform().Apply({0, 0}); }

// Alphas multiply up to the root: 0.5 under a parent of 0.5 gives 0.25.
float Node::WorldAlpha() const {
    float a = 1;
    for (const Node* n = this; n; n = n->parent_) a *= n->alpha;
    return a;
}

void Node::Destroy() {
    if (destroyed_) return;
    ++state_.treeVersion;
    // Set at once, so searches pass over the node while it still waits to be removed. A second
    // call returns early and does not schedule it twice.
    destroyed_ = true;
    SceneManager::ScheduleDestroy(this);
}

// Children finish before their parent's components. A component that never woke gets no farewell,
// and OnDisable comes first only if the component was enabled and active.
void Node::RunDestroyHooks() {
    // By index: a destroy hook may leave something behind (a child, a component) while the tree goes.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->RunDestroyHooks();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].get();
        if (!component->awoken) continue;
        if (component->enabled && ActiveInHierarchy()) GuardHook(*component, "OnDisable", [&] { component->OnDisable(); });
        GuardHook(*component, "OnDestroy", [&] { component->OnDestroy(); });
    }
    routines_.clear();
    *alive_ = false;
    // Whoever got the old flag finds it false or gone. The replacement starts false, so the node
    // cannot pass for alive afterwards.
    alive_.reset();
    alive_ = std::make_shared<bool>(false);
    destroyed_ = true;
}

void Node::KeepAcrossLoads() { SceneManager::Keep(this); }

// Climbs to the root below a container, since being kept is decided by where the whole branch
// hangs.
bool Node::IsKept() const {
    const Node* n = this;
    while (n->parent_ && !SceneManager::IsContainer(n->parent_)) n = n->parent_;
    return n->parent_ == SceneManager::KeptContainer();
}

void Node::StartRoutine(Routine routine) { routines_.push_back(std::move(routine)); }

namespace {
// Visits a node before its children, and leaves out a destroyed or inactive node with all below
// it. With firstOnly, a non-empty result is the signal to stop.
template <typename Pred>
void Collect(Node* node, Pred& pred, std::vector<Node*>& out, bool firstOnly) {
    if (node->IsDestroyed() || !node->ActiveSelf()) return;
    if (pred(*node)) {
        out.push_back(node);
        if (firstOnly) return;
    }
    for (const auto& child : node->Children()) {
        if (firstOnly && !out.empty()) return;
        Collect(child.get(), pred, out, firstOnly);
    }
}

template <typename Pred>
std::vector<Node*> Search(Pred pred, bool firstOnly) {
    std::vector<Node*> out;
    // The scene is searched before the kept nodes, so a scene node wins when both have a match.
    for (Node* container : {SceneManager::SceneContainer(), SceneManager::KeptContainer()}) {
        for (const auto& root : container->Children()) {
            Collect(root.get(), pred, out, firstOnly);
            if (firstOnly && !out.empty()) return out;
        }
    }
    return out;
}
}  // namespace

Node* Node::FindByName(std::string_view wanted) {
    auto found = Search([&](const Node& n) { return n.name == wanted; }, true);
    return found.empty() ? nullptr : found.front();
}

Node* Node::FindWithTag(std::string_view wanted) {
    auto found = Search([&](const Node& n) { return n.tag == wanted; }, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Node::FindAllByName(std::string_view wanted) {
    return Search([&](const Node& n) { return n.name == wanted; }, false);
}

// Matches come in tree order, and a match's children are searched as well.
std::vector<Node*> Node::FindAllWithTag(std::string_view wanted) {
    return Search([&](const Node& n) { return n.tag == wanted; }, false);
}

}  // namespace platform
