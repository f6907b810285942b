#pragma once

#include <string>

#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Sprite.hpp"

namespace leveltest {

/// The pieces of the level's frame (kept on "CommonObject") that cover the top of every place.
inline const char* const kFramePieces[] = {"FrameObject/Fr_days",
                                           "FrameObject/Fr_dollar",
                                           "FrameObject/Fr_diamond",
                                           "FrameObject/Fr_star",
                                           "FrameObject/Fr_weather",
                                           "Btn_Diamond",
                                           "Btn_Pause"};

/// The first frame piece that the sprite on `node` lies under, or the empty text.
inline std::string FramePieceOver(const platform::Node& node) {
    const platform::Rect shown = node.GetComponent<platform::Sprite>()->ScreenBounds();
    for (const char* piece : kFramePieces) {
        platform::Node* part = platform::SceneManager::FindPath(std::string("CommonObject/") + piece);
        if (!part) return std::string(piece) + " (missing)";
        if (!shown.Intersect(part->GetComponent<platform::Sprite>()->ScreenBounds()).Empty()) return piece;
    }
    return {};
}

}  // namespace leveltest
