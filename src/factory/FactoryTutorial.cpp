/*
 * Answers whether the factory tutorial runs from factoryState, and passes steps and pointers on to
 * the shared tutorial helpers, so it keeps no state of its own.
 */
#include "factory/FactoryTutorial.hpp"

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/TutorialPointer.hpp"
#include "factory/FactoryState.hpp"
#include "platform/Node.hpp"
#include "profile/ProfileState.hpp"

bool FactoryTutorial::Runs() { return factoryState.isHelp; }

// The mission alone is not enough: without the help flag this is false even for the right number.
bool FactoryTutorial::Runs(int mission) { return Runs() && profileState.player.mission == mission; }

int FactoryTutorial::Step() { return CreateAndControlPanelHelp::Step(); }

void FactoryTutorial::SetStep(int step) { CreateAndControlPanelHelp::SetStep(step); }

void FactoryTutorial::ShowPointer(platform::Node& owner, const std::string& kind, float scale) {
    TutorialPointer::Show(owner, kind, scale);
}

void FactoryTutorial::RemovePointer(platform::Node& owner, const std::string& kind) { TutorialPointer::Remove(owner, kind); }

void FactoryTutorial::RemovePointers(platform::Node& owner) { TutorialPointer::RemoveAll(owner); }
