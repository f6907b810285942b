/*
 * Closes the store's pop-ups and decides, from the level's state, when they close by themselves.
 */
#include "store/StorePopup.hpp"

#include "level/LevelState.hpp"
#include "platform/Node.hpp"
#include "platform/NodeRef.hpp"

void StorePopup::Close() {
    // The node is looked up again when the hiding ends, since it may be gone by then.
    HideDialog([self = platform::NodeRef(&GetNode())] {
        if (platform::Node* node = self.Get()) node->SetActive(false);
    });
}

bool StorePopup::ClosesNow() const { return levelState.isEndGame || levelState.isViewComplete; }

bool StorePopup::CancelsOnResume() const { return !levelState.isGuide; }
