/*
 * Plays one achievement banner from sound to removal: ShowPopup fills in the texts, slides the
 * node down, and chains the slide back up and the node's destruction onto the tween callbacks.
 */
#include "frontend/PopupAchievement.hpp"

#include "common/SoundNames.hpp"
#include "frontend/DialogMotion.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"
#include "profile/AudioControl.hpp"

void PopupAchievement::ShowPopup(const std::string& title, const std::string& detail) {
    AudioControl::DPlaySound(SoundName::DanhHieuMoi);
    DialogMotion::SetText(GetNode(), "Title", title);
    DialogMotion::SetText(GetNode(), "Detail", detail);
    platform::Node& node = GetNode();
    // The callbacks run later, when the banner may be gone, so they ask this reference again each
    // time.
    platform::NodeRef self(&node);
    platform::Tween::MoveLocal(node, {0, kShownY, 0}, 0.5f).SetEase(platform::Ease::OutCubic).Unscaled().OnComplete([self] {
        platform::Node* banner = self.Get();
        if (!banner) return;
        // Total life is 0.5 + 2.5 + 0.5 = 3.5 seconds, unaffected by the game's time scale.
        platform::Tween::MoveLocal(*banner, {0, kHiddenY, 0}, 0.5f)
            .SetEase(platform::Ease::InCubic)
            .SetDelay(2.5f)
            .Unscaled()
            .OnComplete([self] {
                if (platform::Node* gone = self.Get()) gone->Destroy();
            });
    });
}
