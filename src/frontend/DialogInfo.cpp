/*
 * Shows the page in one of two languages between two side panels that slide in and out with the
 * dialog. Awake hides everything and writes the game version into both language versions, so
 * ShowDialog only has to choose which to show. The side panels are moved by tweens of their own,
 * started next to the base class's opening and closing. OpenAnywhere leaves a callback in
 * whenClosed_, which HideDialog runs last, after the nodes are hidden.
 */
#include "frontend/DialogInfo.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "common/GameVersion.hpp"
#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
constexpr float kSideShownY = -130;
constexpr float kLeftHiddenY = -645;
constexpr float kRightHiddenY = -650;

// The page's version lines say "{version}" where the game's own version goes.
void FillInVersion(Node& root, const char* path) {
    // A missing label, or a text without the mark, is left as it is. Only the first mark in a text
    // is replaced.
    platform::Label* label = DialogMotion::LabelAt(root, path);
    if (!label) return;
    std::string text = label->Text();
    static constexpr std::string_view kMark = "{version}";
    if (auto at = text.find(kMark); at != std::string::npos) label->SetText(text.replace(at, kMark.size(), kGameVersion));
}

// Only the height changes; x is taken from where the panel stands. The tween is unscaled, so it
// also runs while the game clock is stopped.
void SlideTo(Node& root, const char* path, float y) {
    if (Node* side = root.FindRequired(path))
        platform::Tween::MoveLocal(*side, {side->position.x, y, 0}, 0.4f).SetEase(platform::Ease::OutBack).Unscaled();
}
}  // namespace

void DialogInfo::OpenAnywhere(Callback whenClosed) {
    auto* dialog = DialogMotion::FindOrMake("DialogInfo", kTemplate)->GetComponent<DialogInfo>();
    // When the page is already open the new whenClosed is dropped and the earlier one stays.
    if (!dialog || dialog->Show) return;
    dialog->whenClosed_ = std::move(whenClosed);
    dialog->ShowDialog();
}

void DialogInfo::Awake() {
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "BgBlack", false);
    DialogMotion::Show(GetNode(), "Panel", false);
    FillInVersion(GetNode(), "Main/En/L6");
    FillInVersion(GetNode(), "Main/Vi/L6");
}

void DialogInfo::ShowDialog(Callback callBackShowDialog) {
    if (Show) return;
    DialogMotion::SetText(GetNode(), "Main/Panel/Logo/Title", LanguageTables::Text(TextKey::INFO));
    const bool vietnamese = LanguageTables::IsVietnamese(profileState.player.language);
    DialogMotion::Show(GetNode(), "Main/En", !vietnamese);
    DialogMotion::Show(GetNode(), "Main/Vi", vietnamese);
    DialogMotion::Show(GetNode(), "BgBlack", true);
    DialogMotion::Show(GetNode(), "Panel", true);
    DialogAbs::ShowDialog(std::move(callBackShowDialog));
    SlideTo(GetNode(), "Panel/Left", kSideShownY);
    SlideTo(GetNode(), "Panel/Right", kSideShownY);
}

void DialogInfo::HideDialog(Callback callBackHideDialog) {
    // The slides start before the base class is asked to close, so this check has to come first: a
    // second call during closing would otherwise start them again.
    if (!Show || Closing()) return;
    SlideTo(GetNode(), "Panel/Left", kLeftHiddenY);
    SlideTo(GetNode(), "Panel/Right", kRightHiddenY);
    DialogAbs::HideDialog([this, callBackHideDialog] {
        DialogMotion::Show(GetNode(), "BgBlack", false);
        DialogMotion::Show(GetNode(), "Panel", false);
        DialogMotion::Show(GetNode(), "Main", false);
        if (callBackHideDialog) callBackHideDialog();
        // Taken out of the member before it runs, so it cannot run twice and may itself open the
        // page again.
        if (Callback whenClosed = std::exchange(whenClosed_, {})) whenClosed();
    });
}
