/*
 * Ties two camera classes to their names in the component registry, which must happen before
 * either name is looked up.
 */
#include "level/CameraComponents.hpp"

#include "level/CameraController.hpp"
#include "level/CameraDragZoom.hpp"
#include "platform/ComponentRegistry.hpp"

void RegisterCameraComponents() {
    platform::ComponentRegistry::Register<CameraController>("CameraController");
    platform::ComponentRegistry::Register<CameraDragZoom>("CameraDragZoom");
}
