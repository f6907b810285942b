#include "frontend/AudioMenuScript.hpp"

#include "platform/Node.hpp"

void AudioMenuScript::Awake() {
    GetNode().tag = "AudioMenu";
    for (platform::Node* other : platform::Node::FindAllWithTag("AudioMenu")) {
        if (other != &GetNode() && other->IsKept()) {
            GetNode().Destroy();
            return;
        }
    }
    GetNode().KeepAcrossLoads();
}
