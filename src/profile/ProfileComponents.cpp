/*
 * Enters AudioControl in the component registry under its own name.
 */
#include "profile/ProfileComponents.hpp"

#include "platform/ComponentRegistry.hpp"
#include "profile/AudioControl.hpp"

void RegisterProfileComponents() { platform::ComponentRegistry::Register<AudioControl>("AudioControl"); }
