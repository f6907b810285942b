/*
 * Changes how nodes of the town's panels look: texts, pictures, visibility, animation, and the
 * locked or selected state of buttons. The first three helpers reach a child by its path, the
 * others start from the node they are given, and an absent component just skips that part of the
 * change. SetLocked and SetSelected both write the sprite's colour and the press effect, so on one
 * button the later call decides them.
 */
#include "town/TownUi.hpp"

#include "platform/Animator.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"
#include "town/CreateTownScenesController.hpp"
#include "town/TownScenesController.hpp"

namespace TownUi {

void SetLabel(platform::Node& root, const std::string& path, const std::string& text) {
    if (platform::Node* node = root.FindRequired(path))
        if (auto* label = node->GetComponent<platform::Label>()) label->SetText(text);
}

void SetImage(platform::Node& root, const std::string& path, const std::string& image) {
    if (platform::Node* node = root.FindRequired(path))
        if (auto* sprite = node->GetComponent<platform::Sprite>()) sprite->SetImage(image);
}

void SetActive(platform::Node& root, const std::string& path, bool active) {
    if (platform::Node* node = root.FindRequired(path)) node->SetActive(active);
}

void Play(platform::Node& root, const std::string& state) {
    if (auto* animator = root.GetComponent<platform::Animator>()) animator->Play(state);
}

// Leaves isEnabled as it was, so locking alone does not block presses; TownsController::Tap
// answers those on a locked house with its note.
void SetLocked(platform::Node& button, bool locked) {
    // Colour channels run from 0 to 1: 70 of 255 is about 0.27.
    constexpr float kGrey = 70 / 255.0f;
    if (auto* sprite = button.GetComponent<platform::Sprite>())
        sprite->color = locked ? platform::Color{kGrey, kGrey, kGrey, 1} : platform::Color{1, 1, 1, 1};
    if (auto* press = button.GetComponent<platform::Button>()) press->pressScaleEnabled = !locked;
    if (platform::Node* lock = button.Find("Lock")) lock->SetActive(locked);
}

// Writes both cases in full, so deselecting also undoes the scale and the disabled press.
void SetSelected(platform::Node& button, bool selected) {
    if (auto* sprite = button.GetComponent<platform::Sprite>())
        sprite->color = selected ? platform::Color{183 / 255.0f, 163 / 255.0f, 123 / 255.0f, 1} : platform::Color{1, 1, 1, 1};
    if (auto* press = button.GetComponent<platform::Button>()) {
        press->isEnabled = !selected;
        press->pressScaleEnabled = !selected;
    }
    button.scale = selected ? platform::Vec2{1.1f, 1.1f} : platform::Vec2{1, 1};
}
}  // namespace TownUi
