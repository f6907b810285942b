/*
 * Installs the recording sound and address devices and an offscreen canvas, then hands scripts to
 * a driver working on that canvas.
 */
#include "platform/headless/HeadlessRunner.hpp"

#include "platform/AudioBackend.hpp"
#include "platform/Engine.hpp"
#include "platform/headless/RecordingAudio.hpp"
#include "platform/headless/RecordingUrlOpener.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace platform {

HeadlessRunner::HeadlessRunner() : canvas_(SdlCanvas::CreateOffscreen()) {
    AudioBackend::SetCurrent(std::make_unique<RecordingAudio>());
    UrlOpener::SetCurrent(std::make_unique<RecordingUrlOpener>());
    Engine::SetCanvas(canvas_.get());
    driver_ = std::make_unique<ScriptDriver>(*canvas_);
}

// The engine was given a plain pointer, so it is cleared before the canvas is destroyed with the
// members.
HeadlessRunner::~HeadlessRunner() { Engine::SetCanvas(nullptr); }

int HeadlessRunner::RunScript(std::istream& in, std::ostream& out) { return driver_->Run(in, out) == 0 ? 0 : 1; }

}  // namespace platform
