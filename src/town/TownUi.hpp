#pragma once

#include <string>

namespace platform {
class Node;
}

/// Small helpers of the town's panels: texts, pictures and animation states by child path. A
/// missing child is a fault of the template: it is logged and the panel goes on.
namespace TownUi {
void SetLabel(platform::Node& root, const std::string& path, const std::string& text);
void SetImage(platform::Node& root, const std::string& path, const std::string& image);
void SetActive(platform::Node& root, const std::string& path, bool active);
/// Plays an animation state of the root's animator (or shows the node when it has none).
void Play(platform::Node& root, const std::string& state);
}  // namespace TownUi

namespace TownUi {
/// The look of a house, form or type button: open (white, press effect on) or locked (grey (70,
/// 70, 70), press effect off, its child "Lock" shown when it has one).
void SetLocked(platform::Node& button, bool locked);
/// The selected look of a form or type button (tan (183, 163, 123), scale 1.1, no press) or the
/// normal one again.
void SetSelected(platform::Node& button, bool selected);
}  // namespace TownUi
