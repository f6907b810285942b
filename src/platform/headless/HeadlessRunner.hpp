#pragma once

#include <iosfwd>
#include <memory>

namespace platform {

class SdlCanvas;
class ScriptDriver;

/// The game without a window: an offscreen canvas for screenshots, the recording sound device,
/// and the script driver at a fixed 1/60 s step.
class HeadlessRunner final {
public:
    HeadlessRunner();
    ~HeadlessRunner();

    ScriptDriver& Driver() { return *driver_; }
    SdlCanvas& Canvas() { return *canvas_; }
    /// Runs a script; returns 0 when every command succeeded, 1 otherwise.
    int RunScript(std::istream& in, std::ostream& out);

private:
    std::unique_ptr<SdlCanvas> canvas_;
    std::unique_ptr<ScriptDriver> driver_;
};

}  // namespace platform
