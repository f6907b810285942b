/*
 * Tags the music node and leaves keeping a single copy to KeptOnce, claimed in Awake and released
 * in OnDestroy.
 */
#include "frontend/AudioMenuScript.hpp"

#include "common/KeptOnce.hpp"

namespace {
KeptOnce<AudioMenuScript> kept;
}  // namespace

void AudioMenuScript::Awake() {
    GetNode().tag = "AudioMenu";
    kept.Claim(*this);
}

void AudioMenuScript::OnDestroy() { kept.Release(*this); }

void AudioMenuScript::ResetHidden() { kept.Reset(); }
