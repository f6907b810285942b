#include "town/TownUi.hpp"

#include "level/CommonObjectScript.hpp"
#include "platform/Animator.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "town/CreatTownScenesController.hpp"

namespace TownUi {
namespace {
platform::Node* Child(platform::Node& root, const std::string& path) {
    platform::Node* node = root.Find(path);
    if (!node) platform::Log::Error("{} has no child \"{}\"", root.Path(), path);
    return node;
}
}  // namespace

void SetLabel(platform::Node& root, const std::string& path, const std::string& text) {
    if (platform::Node* node = Child(root, path))
        if (auto* label = node->GetComponent<platform::Label>()) label->SetText(text);
}

void SetImage(platform::Node& root, const std::string& path, const std::string& image) {
    if (platform::Node* node = Child(root, path))
        if (auto* sprite = node->GetComponent<platform::Sprite>()) sprite->SetImage(image);
}

void SetActive(platform::Node& root, const std::string& path, bool active) {
    if (platform::Node* node = Child(root, path)) node->SetActive(active);
}

void Play(platform::Node& root, const std::string& state) {
    if (auto* animator = root.GetComponent<platform::Animator>()) animator->Play(state);
}

void PopupClosed() {
    CommonObjectScript::isViewPoppup = false;
    CreatTownScenesController::isDenyContinue = false;
}
}  // namespace TownUi
