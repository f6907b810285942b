/*
 * A one-time question with an Ok and a Cancel action. Create attaches an instance of the template,
 * one of the ShowDialog variants stores the actions and fills in the texts, and either button goes
 * through Close, which hides the dialog, destroys its node and then runs the chosen action. A
 * further question therefore needs a new Create.
 */
#include "frontend/DialogConfirm.hpp"

#include "common/DialogAbs.hpp"
#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "level/LevelState.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Label.hpp"

using platform::Node;

namespace {
void SetLabel(Node* root, const char* path, const std::string& text) {
    if (!root) return;
    if (Node* node = root->FindRequired(path))
        if (auto* label = node->GetComponent<platform::Label>()) label->SetText(text);
}
}  // namespace

DialogConfirm* DialogConfirm::Create() {
    // The AudioControl node is the preferred parent, with the scene container as fallback; Awake
    // makes the same choice for an instance placed elsewhere.
    Node* parent = Node::FindByName("AudioControl");
    if (!parent) parent = platform::SceneManager::SceneContainer();
    Node* node = platform::SceneLoader::Instantiate(kTemplate, parent);
    return node->GetComponent<DialogConfirm>();
}

void DialogConfirm::Awake() {
    if (Node* player = Node::FindByName("AudioControl"); player && GetNode().Parent() != player) GetNode().SetParent(player);
    // Reset after the possible change of parent, so the dialog sits at the origin of its final
    // parent.
    GetNode().position = {};
    bgMain_ = GetNode().FindRequired("Main");
    bgBlack_ = GetNode().FindRequired("Black");
    if (bgMain_) bgMain_->SetActive(false);
    if (bgBlack_) bgBlack_->SetActive(false);
}

void DialogConfirm::ShowDialog(const std::string& title, const std::string& content, Action ok, Action cancel) {
    okAction_ = std::move(ok);
    cancelAction_ = std::move(cancel);
    Node* main = bgMain_.Get();
    SetLabel(main, "Logo/Title", title);
    SetLabel(main, "Ok/LabelOK", LanguageTables::Text(TextKey::Ok));
    SetLabel(main, "Cancel/LabelCancel", LanguageTables::Text(TextKey::Cancel));
    SetLabel(main, "TextShow", content);
    if (bgBlack_) bgBlack_->SetActive(true);
    DialogAbs::ShowDialog();
}

void DialogConfirm::ShowDialogHideCancel(const std::string& title, const std::string& content, Action ok, Action cancel) {
    ShowDialog(title, content, std::move(ok), std::move(cancel));
    Node* main = bgMain_.Get();
    if (!main) return;
    // With Cancel hidden, Ok moves to the centre. Both changes last, which does no harm because
    // the node is destroyed on closing.
    if (Node* okButton = main->Find("Ok")) okButton->position.x = 0;
    if (Node* cancelButton = main->Find("Cancel")) cancelButton->SetActive(false);
}

void DialogConfirm::ShowDialogInPlay(const std::string& title, const std::string& content, Action ok, Action cancel) {
    // Set before the dialog opens, so ClosesNow already answers for this question once it is
    // showing.
    closesWithPlay_ = true;
    ShowDialog(title, content, std::move(ok), std::move(cancel));
}

// Questions opened by the other two methods never report true here, even when the level has ended.
bool DialogConfirm::ClosesNow() const { return closesWithPlay_ && (levelState.isEndGame || levelState.isViewComplete); }

void DialogConfirm::Close(Action action) {
    HideDialog([this, action = std::move(action)] {
        if (bgMain_) bgMain_->SetActive(false);
        if (bgBlack_) bgBlack_->SetActive(false);
        GetNode().Destroy();
        // The action comes last, after the node has been told to go, and an empty action simply
        // closes the dialog.
        if (action) action();
    });
}

void DialogConfirm::ButtonOk() { Close(okAction_); }

void DialogConfirm::ButtonCancel() { Close(cancelAction_); }
