#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"
#include "platform/Routine.hpp"

namespace platform {

class Component;

/// Counts every change to the tree's shape or visibility.
struct NodeState {
    std::uint64_t treeVersion = 0;
};

/// A named scene object: tag, activity, layer, local transform, children and components.
/// A parent owns its children; Destroy() is deferred to the end of the frame.
class Node final {
public:
    explicit Node(std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Identity
    std::string name;
    std::string tag;
    int layer = 0;

    // Local transform (logical pixels, y up) and opacity that multiplies down the tree.
    Vec3 position;
    Vec2 scale{1, 1};
    float rotation = 0;  ///< degrees, counter-clockwise
    float alpha = 1;

    // Hierarchy
    Node* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    Node* AddChild(std::unique_ptr<Node> child);
    Node* CreateChild(const std::string& childName);
    /// Moves this node under another parent, keeping its local transform.
    void SetParent(Node* newParent);
    int SiblingIndex() const;
    /// Moves this node to the given place among its siblings (clamped to the list); a layout
    /// repositioned afterwards follows the new order.
    void SetSiblingIndex(int index);
    /// The child path from the roots, e.g. "Main/Close".
    std::string Path() const;

    /// Child by path ("Main/Close"); nullptr when absent.
    Node* Find(std::string_view path) const;
    /// The same, but a missing child is logged with its full path and the file it was built from.
    Node* FindRequired(std::string_view path) const;

    /// The scene or template file this node was built from (that of its nearest ancestor built from
    /// one); "" for nodes made in code.
    const std::string& SourceFile() const;
    /// Marks the root of what a scene or template file built.
    void SetSourceFile(std::shared_ptr<const std::string> file) { sourceFile_ = std::move(file); }

    // Activity
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    /// Changes whenever any tree gains or loses a node or a component, a node is shown, hidden,
    /// moved or destroyed, or a component wakes: while it holds still, what was found in the trees
    /// (and whether it was active) still stands.
    static std::uint64_t TreeVersion() { return state_.treeVersion; }
    static void NoteTreeChange() { ++state_.treeVersion; }

    // Components
    Component* AddComponent(std::unique_ptr<Component> component);
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    Component* GetComponentByType(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Transform
    Affine LocalTransform() const { return Affine::Make(position, scale, rotation); }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const;
    float WorldAlpha() const;

    // Life
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    void KeepAcrossLoads();
    bool IsKept() const;
    std::shared_ptr<bool> AliveToken() const { return alive_; }

    // Routines run every frame until they finish or this node dies.
    void StartRoutine(Routine routine);
    void StopAllRoutines() { routines_.clear(); }
    std::vector<Routine>& Routines() { return routines_; }

    // Process-wide lookups over the loaded scene and the kept objects.
    static Node* FindByName(std::string_view name);
    static Node* FindWithTag(std::string_view tag);
    static std::vector<Node*> FindAllWithTag(std::string_view tag);
    static std::vector<Node*> FindAllByName(std::string_view name);

    // Engine internals
    void AwakeTree();
    void NotifyActivation(bool nowActive);
    void RunDestroyHooks();
    std::unique_ptr<Node> DetachChild(Node* child);

private:
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Routine> routines_;
    std::shared_ptr<bool> alive_;
    std::shared_ptr<const std::string> sourceFile_;  // shared by every root one file builds
    bool active_ = true;
    bool destroyed_ = false;
    static inline NodeState state_;
};

}  // namespace platform
