#include "platform/SceneLoader.hpp"

#include <algorithm>
#include <map>

#include "platform/ComponentRegistry.hpp"
#include "platform/DataError.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"
#include "platform/Resources.hpp"
#include "platform/XmlText.hpp"

namespace platform {

struct SceneLoader::Source {
    std::string resource;
    std::shared_ptr<const std::string> file;  // the resource, for the nodes built from it
    // Stays next to the document because each LoadContext here gets a pointer to it; load_buffer
    // parses a copy and leaves this text as it was.
    std::string text;
    pugi::xml_document document;
};

namespace {
std::map<std::string, std::unique_ptr<SceneLoader::Source>>& Cache() {
    static std::map<std::string, std::unique_ptr<SceneLoader::Source>> cache;
    return cache;
}
// A template nests templates; a template that reaches itself would never end.
int& InstanceDepth() {
    // Counts the BuildInstance calls now on the stack, across all files.
    static int depth = 0;
    return depth;
}
}  // namespace

void SceneLoader::ClearCache() { Cache().clear(); }

const SceneLoader::Source& SceneLoader::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return *it->second;
    auto source = std::make_unique<Source>();
    source->resource = resourcePath;
    source->file = std::make_shared<const std::string>(resourcePath);
    source->text = Resources::RequireText(resourcePath);
    XmlText::Parse(source->document, resourcePath, source->text);
    auto& stored = cache[resourcePath];
    stored = std::move(source);
    return *stored;
}

// Runs on a new node, and once more on a template's root with the attributes of its Instance. Each
// read takes the node's present value as its default, so a template root with x="5" keeps 5 when
// the Instance gives no x.
void SceneLoader::ApplyNodeAttributes(Node& node, const pugi::xml_node& element, const Source& source) {
    LoadContext context(source.resource, &source.text);
    if (auto name = element.attribute("name")) node.name = name.value();
    context.Accept(element, "name");
    node.tag = context.Text(element, "tag", node.tag);
    node.layer = context.Int(element, "layer", node.layer);
    node.position.x = context.Float(element, "x", node.position.x);
    node.position.y = context.Float(element, "y", node.position.y);
    node.position.z = context.Float(element, "z", node.position.z);
    float uniform = context.Float(element, "scale", 0);
    // Must come before scaleX and scaleY, which then override one axis: scale="2" scaleX="3" gives
    // (3, 2).
    if (element.attribute("scale")) node.scale = {uniform, uniform};
    node.scale.x = context.Float(element, "scaleX", node.scale.x);
    node.scale.y = context.Float(element, "scaleY", node.scale.y);
    node.rotation = context.Float(element, "rotation", node.rotation);
    node.alpha = context.Float(element, "alpha", node.alpha);
    if (element.attribute("active")) node.SetActive(context.Bool(element, "active", true));
    // BuildInstance read this attribute through a context of its own, so this one has to be told
    // about it before RefuseUnread.
    if (std::string_view(element.name()) == "Instance") context.Accept(element, "template");
    context.RefuseUnread(element, std::string("a <") + element.name() + ">");
}

std::unique_ptr<Node> SceneLoader::BuildInstance(const pugi::xml_node& element, const Source& source) {
    LoadContext context(source.resource, &source.text);
    std::string path = context.RequireText(element, "template");
    if (InstanceDepth() > 32) context.Fail(element, "template", "templates nest too deeply (a template includes itself?)");
    ++InstanceDepth();
    struct Leave {
        ~Leave() { --InstanceDepth(); }
    } leave;
    const Source& inner = Load(path);
    auto root = inner.document.document_element();
    auto nodeElement = root.child("Node");
    if (!nodeElement) throw DataError(path, root.name(), "", "a template holds one <Node>");
    auto node = Build(nodeElement, inner);
    node->SetSourceFile(inner.file);
    ApplyNodeAttributes(*node, element, source);
    return node;
}

// The tree under construction is held by unique_ptr, so an exception at any depth frees what was
// built so far.
std::unique_ptr<Node> SceneLoader::Build(const pugi::xml_node& element, const Source& source) {
    LoadContext context(source.resource, &source.text);
    if (std::string_view(element.name()) == "Instance") return BuildInstance(element, source);
    auto node = std::make_unique<Node>(context.Text(element, "name", "Node"));
    ApplyNodeAttributes(*node, element, source);
    for (auto child : element.children()) {
        // Skips comments and loose text between the elements.
        if (child.type() != pugi::node_element) continue;
        std::string_view kind = child.name();
        if (kind == "Node" || kind == "Instance") {
            node->AddChild(Build(child, source));
            continue;
        }
        std::string type = kind == "Component" ? context.RequireText(child, "type") : std::string(kind);
        auto component = ComponentRegistry::Create(type);
        if (!component) context.Fail(child, kind == "Component" ? "type" : "", "unknown component type \"" + type + "\"");
        Component* added = node->AddComponent(std::move(component));
        // At this point the component is on its node, but the node has no parent yet and siblings
        // further down the file do not exist. Configure has to run before RefuseUnread, which
        // checks for settings nobody read.
        added->Configure(child, context);
        if (kind == "Component") context.Accept(child, "type");
        context.RefuseUnread(child, "the component " + type);
    }
    return node;
}

Node* SceneLoader::Instantiate(const std::string& templatePath, Node* parent) {
    const Source& source = Load(templatePath);
    auto root = source.document.document_element();
    auto nodeElement = root.child("Node");
    if (!nodeElement) throw DataError(templatePath, root.name(), "", "a template holds one <Node>");
    auto built = Build(nodeElement, source);
    built->SetSourceFile(source.file);
    Node* node = parent->AddChild(std::move(built));
    node->AwakeTree();
    return node;
}

// The handles point into the cached document and become invalid with ClearCache.
std::vector<pugi::xml_node> SceneLoader::SceneRoots(const std::string& sceneName) {
    const Source& source = Load("Scenes/" + sceneName);
    std::vector<pugi::xml_node> roots;
    for (auto child : source.document.document_element().children())
        if (child.type() == pugi::node_element) roots.push_back(child);
    return roots;
}

std::unique_ptr<Node> SceneLoader::BuildSceneRoot(const std::string& sceneName, const pugi::xml_node& element) {
    const Source& source = Load("Scenes/" + sceneName);
    auto root = Build(element, source);
    // A root that places a template already names the template, whose nodes it holds.
    if (root->SourceFile().empty()) root->SetSourceFile(source.file);
    return root;
}

}  // namespace platform
