#include "tutorial/PanelHelpController.hpp"

#include "platform/Animator.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Widget.hpp"
#include "tutorial/HelpGirlController.hpp"

using platform::Node;

namespace {
// Walks a subtree and hands every widget to visit.
template <typename Visit>
void EachWidget(const Node& node, Visit&& visit) {
    for (const auto& component : node.Components())
        if (auto* widget = dynamic_cast<platform::Widget*>(component.get())) visit(*widget);
    for (const auto& child : node.Children()) EachWidget(*child, visit);
}
}  // namespace

void PanelHelpController::Awake() {
    if (Node* main = GetNode().FindRequired("Main")) animator_ = main->GetComponent<platform::Animator>();
    backgroundLabel = GetNode().FindRequired("Main/Speech");
    if (Node* text = GetNode().FindRequired("Main/Speech/Label")) label = text->GetComponent<platform::Label>();
}

void PanelHelpController::Start() {
    countClick = 0;
    if (orientationPanel != kRightToLeft) Mirror();
    if (animator_) animator_->Play(orientationPanel == kRightToLeft ? kRightToLeft : kLeftToRight);
    CollectWidgets();
}

// The template is laid out with the girl on the right; the other side is its mirror image, with
// the bubble's tail turned towards her and the words kept readable.
void PanelHelpController::Mirror() {
    Node* main = GetNode().Find("Main");
    if (!main) return;
    for (const auto& child : main->Children()) child->position.x = -child->position.x;
    if (backgroundLabel) backgroundLabel->scale.x = -backgroundLabel->scale.x;
    // The words on the mirrored bubble still read left to right.
    if (label) label->GetNode().scale.x = -label->GetNode().scale.x;
    if (Node* girl = main->Find("Girl")) girl->scale.x = -girl->scale.x;
}

void PanelHelpController::CollectWidgets() {
    widgets_.clear();
    EachWidget(GetNode(), [this](platform::Widget& widget) { widgets_.push_back(&widget); });
}

void PanelHelpController::Update() {
    if (!updateText) return;
    if (label) label->SetText(textView);
    updateText = false;
}

void PanelHelpController::SetTextView(const std::string& text) {
    textView = text;
    updateText = true;
}

void PanelHelpController::SetStatusHelp(bool isView) {
    if (widgets_.empty()) CollectWidgets();
    for (platform::Widget* widget : widgets_) widget->enabled = isView;
    shown_ = isView;
}

void PanelHelpController::BtnNext_Click() { OnClick(); }

void PanelHelpController::OnClick() {
    if (!shown_) return;
    ++countClick;
    Talk();
}

void PanelHelpController::CompleteAnimation() { Talk(); }

void PanelHelpController::Talk() {
    if (auto* girl = GetNode().GetComponentInChildren<HelpGirlController>()) girl->Talk();
}
