#include "level/DiamondEffect.hpp"

#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/NodeRef.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

void DiamondEffect::SetData(int count, bool add) {
    Node& node = GetNode();
    const int before = profileState.player.diamond;
    VariableSystem::AddDiamond(add ? count : -count);
    if (count != 0 && profileState.player.diamond == before) {
        // The store refused the change (too few diamonds): showing it would tell the player a lie.
        platform::Log::Error("diamond effect: the change of {}{} was refused; nothing is shown", add ? "+" : "-", count);
        node.Destroy();
        return;
    }
    if (Node* label = node.FindRequired("Count"))
        if (auto* text = label->GetComponent<platform::Label>()) text->SetText((add ? "+" : "-") + std::to_string(count));
    platform::Vec3 to = node.position;
    to.y += add ? kDistance : -kDistance;
    platform::NodeRef self(&node);
    // Real time: diamonds are also spent from panels that stop the game clock.
    platform::Tween::MoveLocal(node, to, kSeconds).SetEase(platform::Ease::OutCirc).Unscaled().OnComplete([self] {
        if (Node* n = self.Get()) n->Destroy();
    });
    platform::Tween::FadeTo(node, 0, kSeconds * 0.3f).SetDelay(kSeconds * 0.7f).Unscaled();
}
