#pragma once

/// Registers the scene cameras with the component list: "CameraController" (the factory view)
/// and "CameraDragZoom" (a general pan-and-zoom view).
void RegisterCameraComponents();
