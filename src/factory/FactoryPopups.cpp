/*
 * Builds, closes and collapses the factory's popups by template and node name. Spawn lets a
 * template error through to its caller, whereas Effect logs it and returns nullptr, so callers of
 * Effect must check the result. CloseAll destroys nodes at once; CollapseAll leaves the removal to
 * the collapsing views.
 */
#include "factory/FactoryPopups.hpp"

#include "factory/ButtonViewController.hpp"
#include "factory/FullQueueController.hpp"
#include "factory/ProductQueueController.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Widget.hpp"

using platform::Node;

namespace {
constexpr const char* kNote = "Factory/Queue/FullQueue";
constexpr float kNoteScale = 1.2f;
}  // namespace

Node* FactoryPopups::Spawn(const std::string& templatePath, Node* parent, const std::string& name, platform::Vec3 local) {
    Node* node = platform::SceneLoader::Instantiate(templatePath, parent);
    // The name matters beyond this call: CloseAll finds popups by it.
    node->name = name;
    node->position = local;
    return node;
}

Node* FactoryPopups::Effect(const std::string& templatePath, Node* parent, platform::Vec3 local) {
    try {
        Node* node = platform::SceneLoader::Instantiate(templatePath, parent);
        node->position = local;
        return node;
    } catch (const platform::DataError& error) {
        platform::Log::Error("the effect \"{}\" cannot be shown: {}", templatePath, error.what());
        return nullptr;
    }
}

void FactoryPopups::CloseAll() {
    for (const char* name : {"Cicle", "buttonView", "ProductQueue"})
        for (Node* node : Node::FindAllByName(name)) node->Destroy();
    for (Node* node : Node::FindAllWithTag("Count")) node->Destroy();
}

void FactoryPopups::CollapseAll() {
    ButtonViewController::Collapse();
    ProductQueueController::Collapse();
}

void FactoryPopups::ShowNote(Node& owner, const std::string& text, platform::NodeRef& slot, float height) {
    if (slot) return;
    Node* note = Effect(kNote, &owner, {});
    // The slot stays empty on failure, so a later call tries again.
    if (!note) return;
    note->scale = {kNoteScale, kNoteScale};
    // The note's own scale multiplies the bubble's offset, so it is divided out first: 150 / 1.2 =
    // 125, which is drawn 150 above the owner.
    if (Node* bubble = note->Find("Bubble")) bubble->position.y = height / kNoteScale;
    if (auto* controller = note->GetComponent<FullQueueController>()) controller->SetText(text);
    slot = note;
}

void FactoryPopups::SetDepth(Node& node, int depth) {
    for (const auto& component : node.Components())
        if (auto* widget = dynamic_cast<platform::Widget*>(component.get())) widget->depth = depth;
    // Recurses through nodes without a widget too, so widgets deeper down are still reached.
    for (const auto& child : node.Children()) SetDepth(*child, depth);
}
