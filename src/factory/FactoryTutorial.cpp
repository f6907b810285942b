#include "factory/FactoryTutorial.hpp"

#include <cmath>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/TemplateNames.hpp"
#include "factory/FactoryPopups.hpp"
#include "factory/FactoryState.hpp"
#include "platform/Node.hpp"
#include "profile/ProfileState.hpp"

bool FactoryTutorial::Runs() { return factoryState.isHelp; }

bool FactoryTutorial::Runs(int mission) { return Runs() && profileState.player.mission == mission; }

int FactoryTutorial::Step() { return CreateAndControlPanelHelp::Step(); }

void FactoryTutorial::SetStep(int step) { CreateAndControlPanelHelp::SetStep(step); }

void FactoryTutorial::ShowPointer(platform::Node& owner, const std::string& kind, float scale) {
    if (owner.Find(kind)) return;
    platform::Node* pointer = FactoryPopups::Optional(TemplateName::HelpPointer(kind), &owner);
    if (!pointer) return;
    pointer->name = kind;
    pointer->scale = {scale, std::fabs(scale)};
}

void FactoryTutorial::RemovePointer(platform::Node& owner, const std::string& kind) {
    if (platform::Node* pointer = owner.Find(kind)) pointer->Destroy();
}

void FactoryTutorial::RemovePointers(platform::Node& owner) {
    for (const auto* kind : {&kCircle, &kHand, &kTapHand}) RemovePointer(owner, *kind);
}
