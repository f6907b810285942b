/*
 * Holds an on/off state and mirrors it in the active flag of the "Checkmark" node. Click goes
 * through SetValue, which updates the mark before it tells the handlers.
 */
#include "platform/widgets/Toggle.hpp"

#include "platform/ComponentRegistry.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Node.hpp"

namespace platform {

void Toggle::Configure(const pugi::xml_node& element, const LoadContext& context) {
    Widget::Configure(element, context);
    onChange = context.Text(element, "onChange");
    if (!onChange.empty() && !ComponentRegistry::FindHandler(onChange))
        context.Fail(element, "onChange", "unknown handler \"" + onChange + "\"");
    isOn = context.Bool(element, "on", isOn);
    isEnabled = context.Bool(element, "enabled", isEnabled);
}

void Toggle::Awake() { ShowCheckmark(); }

void Toggle::ShowCheckmark() {
    if (Node* mark = GetNode().Find("Checkmark")) mark->SetActive(isOn);
}

void Toggle::SetValue(bool on, bool notify) {
    isOn = on;
    ShowCheckmark();
    if (!notify) return;
    // The named handler may destroy this node, so the callback is copied first and no member is
    // read after Invoke.
    auto callback = action;
    if (!onChange.empty()) ComponentRegistry::Invoke(onChange, GetNode());
    if (callback) callback(on);
}

void Toggle::Click() {
    if (isEnabled) SetValue(!isOn, true);
}

}  // namespace platform
