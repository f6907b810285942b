/*
 * The default Configure reads nothing, so components without settings need not override it.
 */
#include "platform/Component.hpp"

namespace platform {

void Component::Configure(const pugi::xml_node&, const LoadContext&) {}

}  // namespace platform
