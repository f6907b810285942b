#pragma once

#include <string>

#include "common/GuideAction.hpp"

/// Where the control of a guided action is on screen: the node path a tap reaches it by (the
/// automation's `tap PATH`, the pointer placement test).
namespace GuideTargets {
/// The help panel's next button, under the panel.
inline const std::string kPanelNext = "Main/BtnNext";
/// The path of the control that performs event; "" for a tap on the panel.
std::string PathOf(const GuideEvent& event);
}  // namespace GuideTargets
