/*
 * Turns names into components and calls, using one map of factories and one of handlers. Invoke
 * looks up the handler, takes the type from the text before the first dot, finds a component of
 * that type and runs the handler on it. Registration must come before use, as unknown names give
 * nullptr or false.
 */
#include "platform/ComponentRegistry.hpp"

#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"

namespace platform {

// The map is built on the first call, so registration works even during static initialisation.
std::map<std::string, ComponentRegistry::Factory>& ComponentRegistry::Factories() {
    static std::map<std::string, Factory> factories;
    return factories;
}

std::map<std::string, ComponentRegistry::Handler>& ComponentRegistry::Handlers() {
    static std::map<std::string, Handler> handlers;
    return handlers;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) return nullptr;
    auto component = it->second();
    component->SetTypeName(typeName);
    return component;
}

const ComponentRegistry::Handler* ComponentRegistry::FindHandler(const std::string& name) {
    auto it = Handlers().find(name);
    return it == Handlers().end() ? nullptr : &it->second;
}

namespace {
// Depth first, a node before its children; a destroyed node hides its whole subtree.
Component* FindInTree(Node& node, std::string_view type) {
    if (node.IsDestroyed()) return nullptr;
    if (Component* c = node.GetComponentByType(type)) return c;
    for (const auto& child : node.Children())
        if (Component* c = FindInTree(*child, type)) return c;
    return nullptr;
}
}  // namespace

bool ComponentRegistry::Invoke(const std::string& name, Node& origin) {
    const Handler* handler = FindHandler(name);
    auto dot = name.find('.');
    if (!handler || dot == std::string::npos) {
        Log::Error("unknown handler \"{}\"", name);
        return false;
    }
    std::string type = name.substr(0, dot);
    Component* target = nullptr;
    // For "Panel.Ok_Click" this climbs from the origin to the nearest "Panel", stopping below the
    // scene containers, whose trees are searched next.
    for (Node* n = &origin; n && !target && !SceneManager::IsContainer(n); n = n->Parent()) target = n->GetComponentByType(type);
    for (Node* container : {SceneManager::SceneContainer(), SceneManager::KeptContainer()}) {
        if (target || !container) break;
        for (const auto& root : container->Children())
            if ((target = FindInTree(*root, type))) break;
    }
    if (!target) {
        Log::Error("handler \"{}\" has no {} to run on", name, type);
        return false;
    }
    (*handler)(*target);
    return true;
}

}  // namespace platform
