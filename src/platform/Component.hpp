#pragma once

#include <string>

namespace pugi {
class xml_node;
}

namespace platform {

class Node;
class LoadContext;

/// Behaviour on a node. Hooks in order of life: Awake, Start (first frame), Update and LateUpdate
/// (every frame), OnEnable/OnDisable, OnApplicationPause, OnDestroy.
class Component {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }
    const std::string& TypeName() const { return typeName_; }

    /// Reads the component's settings from its element in a scene or template file.
    virtual void Configure(const pugi::xml_node& element, const LoadContext& context);
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}
    /// Asked while a press on a button or toggle at or below this node is held, and when it is
    /// released: true takes the press back, so it clicks nothing (a camera being dragged says so).
    virtual bool CancelsPress() const { return false; }

    bool enabled = true;

    // Engine internals
    void Attach(Node* node) { node_ = node; }
    void SetTypeName(std::string typeName) { typeName_ = std::move(typeName); }
    bool awoken = false;
    bool started = false;

private:
    Node* node_ = nullptr;
    std::string typeName_;
};

}  // namespace platform
