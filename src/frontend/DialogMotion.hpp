#pragma once

#include <functional>
#include <string>

namespace platform {
class Node;
class Label;
}  // namespace platform

/// The moves every dialog makes, all on real time so they run while the game clock is stopped:
/// the main panel pops in (scale to 1, ease-out-back) and shrinks away (scale to 0, ease-in-back).
namespace DialogMotion {
using Done = std::function<void()>;

/// Shows the node at scale 0 and grows it to 1.
void PopIn(platform::Node& node, float seconds, Done done = {}, float delay = 0);
/// Shrinks the node to 0; done runs at the end.
void PopOut(platform::Node& node, float seconds, Done done = {}, float delay = 0);
/// Shows or hides the child at path (a missing child is logged).
void Show(platform::Node& root, const char* path, bool visible);
/// The label at path, or nullptr (logged) when the child or its label is missing.
platform::Label* LabelAt(platform::Node& root, const char* path);
/// Writes a text into the label at path.
void SetText(platform::Node& root, const char* path, const std::string& text);
/// Brings the scroll view at path back to where its content starts (a list opened anew).
void ResetScroll(platform::Node& root, const char* path);
/// The node of that name on the screen, or else a new one from the template under the sound
/// player (dialogs the map holds and a level opens from its pause panel).
platform::Node* FindOrMake(const char* name, const std::string& templatePath);
}  // namespace DialogMotion
