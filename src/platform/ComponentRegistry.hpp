#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/Component.hpp"

namespace platform {

class Node;

template <typename T>
class Registration;

/// Components by type name, and handlers ("Type.Method") that buttons and animation events call.
class ComponentRegistry final {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Handler = std::function<void(Component&)>;

    /// Registers a type; its handlers follow as one chained call:
    /// Register<Panel>("Panel").Handler("Ok_Click", &Panel::Ok_Click).Handler(...);
    template <typename T>
    static Registration<T> Register(const std::string& typeName) {
        Factories()[typeName] = [] { return std::make_unique<T>(); };
        return Registration<T>(typeName);
    }
    /// A handler bound to a method without arguments of a registered component type.
    template <typename T>
    static void RegisterHandler(const std::string& typeName, const std::string& method, void (T::*function)()) {
        Handlers()[typeName + "." + method] = [function](Component& c) { (static_cast<T&>(c).*function)(); };
    }

    /// A new component of the type with its type name set, or nullptr for an unknown type.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static bool HasType(const std::string& typeName) { return Factories().count(typeName) > 0; }
    static const Handler* FindHandler(const std::string& name);
    /// Calls a handler "Type.Method" on the nearest component of that type: on the origin node
    /// or its ancestors first, then anywhere in the scene. False (and a log line) when none is found.
    static bool Invoke(const std::string& name, Node& origin);

private:
    static std::map<std::string, Factory>& Factories();
    static std::map<std::string, Handler>& Handlers();
};

/// The handlers of one registered type, added one after another.
template <typename T>
class Registration final {
public:
    explicit Registration(std::string typeName) : typeName_(std::move(typeName)) {}
    Registration& Handler(const std::string& method, void (T::*function)()) {
        ComponentRegistry::RegisterHandler<T>(typeName_, method, function);
        return *this;
    }

private:
    std::string typeName_;
};

}  // namespace platform
