/*
 * Puts a help pointer under a control and takes it away again, with the name set in Show as the
 * link between the two.
 */
#include "common/TutorialPointer.hpp"

#include <cmath>

#include "common/TemplateNames.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"

void TutorialPointer::Show(platform::Node& owner, const std::string& kind, float scale) {
    if (owner.Find(kind)) return;
    // A DataError ends here as a log entry, so the caller carries on.
    try {
        platform::Node* pointer = platform::SceneLoader::Instantiate(TemplateName::HelpPointer(kind), &owner);
        pointer->name = kind;
        pointer->position = {};
        // Only x keeps the sign: -0.5 gives {-0.5, 0.5}.
        pointer->scale = {scale, std::fabs(scale)};
    } catch (const platform::DataError& error) {
        platform::Log::Error("the tutorial's pointer \"{}\" cannot be shown: {}", kind, error.what());
    }
}

void TutorialPointer::Remove(platform::Node& owner, const std::string& kind) {
    if (platform::Node* pointer = owner.Find(kind)) pointer->Destroy();
}

void TutorialPointer::RemoveAll(platform::Node& owner) {
    for (const char* kind : {kCircle, kHand, kTapHand}) Remove(owner, kind);
}
