#pragma once

#include <string>

#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Node;
}

/// What the factory's popups share: building them from their templates, the rule of one popup at
/// a time, collapsing the open one, the short notes, and the effects that must never stop the
/// action that shows them.
class FactoryPopups final {
public:
    /// A copy of a template under parent, named and placed (local, floor pixels).
    static platform::Node* Spawn(const std::string& templatePath, platform::Node* parent, const std::string& name, platform::Vec3 local);
    /// An effect: a template that cannot be built is logged and skipped.
    static platform::Node* Effect(const std::string& templatePath, platform::Node* parent, platform::Vec3 local);

    /// Closes every open popup at once: the rings "Cicle", the views "buttonView", the queue
    /// displays "ProductQueue" and the price labels tagged "Count".
    static void CloseAll();
    /// The open view and queue display shrink away (the trigger "Collape").
    static void CollapseAll();
    /// Where a note's bubble floats above its owner: over a machine's body, or over a pad.
    static constexpr float kNoteOverMachine = 150;
    static constexpr float kNoteOverCell = 100;
    /// A note with one text on owner, unless the last note kept in slot is still shown.
    static void ShowNote(platform::Node& owner, const std::string& text, platform::NodeRef& slot, float height);

    /// Every widget of a subtree draws at this depth (the machine's draw layer), keeping tree order.
    static void SetDepth(platform::Node& node, int depth);
};
