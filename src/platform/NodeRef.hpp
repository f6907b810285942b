#pragma once

#include <memory>

namespace platform {

class Node;

/// A handle to a node that knows when the node has died.
class NodeRef final {
public:
    NodeRef() = default;
    NodeRef(Node* node);  // NOLINT: implicit on purpose, handles are made from plain pointers

    Node* Get() const { return alive_.expired() ? nullptr : node_; }
    Node* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const NodeRef& o) const { return Get() == o.Get(); }

private:
    Node* node_ = nullptr;
    std::weak_ptr<bool> alive_;
};

}  // namespace platform
