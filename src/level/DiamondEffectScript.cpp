/*
 * Plays the falling sound on waking, takes its number and draw depth from SetValueDiamond, and
 * leaves the scene when DestroyObj is called.
 */
#include "level/DiamondEffectScript.hpp"

#include "common/SoundNames.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Panel.hpp"
#include "profile/AudioControl.hpp"

void DiamondEffectScript::Awake() { AudioControl::DPlaySound(SoundName::KimCuongRoiXuong); }

void DiamondEffectScript::SetValueDiamond(int value, int drawingDepth) {
    platform::Node& node = GetNode();
    if (platform::Node* label = node.FindRequired("Diamond/Value"))
        if (auto* text = label->GetComponent<platform::Label>()) text->SetText(std::to_string(value));
    // Looked up apart from the label, so either one is still set when the other is absent.
    if (auto* panel = node.GetComponent<platform::Panel>()) panel->depth = drawingDepth;
}

void DiamondEffectScript::DestroyObj() { GetNode().Destroy(); }
