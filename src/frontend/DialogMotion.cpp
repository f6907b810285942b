/*
 * Shared helpers without state of their own: scale animations for panels, and lookups that reach a
 * child by path and change it. The animations replace a scale tween still running on the node, and
 * the path lookups do nothing when the child or its component is missing. FindOrMake instead
 * searches by name and builds the node if needed.
 */
#include "frontend/DialogMotion.hpp"

#include <string>

#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/ScrollView.hpp"

namespace DialogMotion {

void PopIn(platform::Node& node, float seconds, Done done, float delay) {
    platform::Tween::KillAll(node, platform::Tween::Property::Scale);
    node.SetActive(true);
    // During the delay the node is active but has no size, so it stays unseen until the growth
    // begins.
    node.scale = {0, 0};
    auto& tween = platform::Tween::ScaleTo(node, {1, 1}, seconds).SetEase(platform::Ease::OutBack).SetDelay(delay).Unscaled();
    if (done) tween.OnComplete(std::move(done));
}

// The node stays active at scale 0; a caller that wants it switched off does so in done, as
// DialogResult::Close does.
void PopOut(platform::Node& node, float seconds, Done done, float delay) {
    platform::Tween::KillAll(node, platform::Tween::Property::Scale);
    auto& tween = platform::Tween::ScaleTo(node, {0, 0}, seconds).SetEase(platform::Ease::InBack).SetDelay(delay).Unscaled();
    if (done) tween.OnComplete(std::move(done));
}

void Show(platform::Node& root, const char* path, bool visible) {
    if (platform::Node* node = root.FindRequired(path)) node->SetActive(visible);
}

platform::Label* LabelAt(platform::Node& root, const char* path) {
    platform::Node* node = root.FindRequired(path);
    return node ? node->GetComponent<platform::Label>() : nullptr;
}

void SetText(platform::Node& root, const char* path, const std::string& text) {
    if (platform::Label* label = LabelAt(root, path)) label->SetText(text);
}

// Moves by rest place minus current place: a rest y of 100 and a current y of 340 give a move of
// -240.
void ResetScroll(platform::Node& root, const char* path) {
    platform::Node* node = root.FindRequired(path);
    auto* view = node ? node->GetComponent<platform::ScrollView>() : nullptr;
    // A list never shown yet stands where it was built (and knows that place only once awake).
    if (view && view->awoken) view->MoveBy({view->restPosition.x - node->position.x, view->restPosition.y - node->position.y});
}

platform::Node* FindOrMake(const char* name, const std::string& templatePath) {
    if (platform::Node* node = platform::Node::FindByName(name)) return node;
    platform::Node* parent = platform::Node::FindByName("AudioControl");
    if (!parent) parent = platform::SceneManager::SceneContainer();
    platform::Node* node = platform::SceneLoader::Instantiate(templatePath, parent);
    // The name lets the next call find this node instead of building a second one.
    node->name = name;
    return node;
}

}  // namespace DialogMotion
