#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace platform {

class Node;

/// Builds node trees from scene files (assets/Scenes/NAME.xml) and templates (assets/PATH.xml).
/// One format: nested <Node> elements with name, tag, active, x, y, z, scale, scaleX, scaleY,
/// rotation, alpha and layer attributes; <Instance template="PATH"/> places a template (its own
/// attributes override the template root's); every other child element is a component by type
/// name (also <Component type="NAME"/>). Unknown types are errors naming the file and the line.
class SceneLoader final {
public:
    /// Builds a template and places it under parent (awake when the parent is active).
    static Node* Instantiate(const std::string& templatePath, Node* parent);
    /// The root elements of a scene, parsed and cached.
    static std::vector<pugi::xml_node> SceneRoots(const std::string& sceneName);
    /// Builds one root element of a scene (not yet awake).
    static std::unique_ptr<Node> BuildSceneRoot(const std::string& sceneName, const pugi::xml_node& element);
    /// Forgets the parsed files (tests that rewrite content).
    static void ClearCache();

    struct Source;

private:
    static const Source& Load(const std::string& resourcePath);
    static std::unique_ptr<Node> Build(const pugi::xml_node& element, const Source& source);
    static std::unique_ptr<Node> BuildInstance(const pugi::xml_node& element, const Source& source);
    static void ApplyNodeAttributes(Node& node, const pugi::xml_node& element, const Source& source);
};

}  // namespace platform
