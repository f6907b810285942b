#pragma once

#include "platform/Component.hpp"
#include "platform/Math.hpp"

/// A general pan-and-zoom view for a scene's world node (the world moves and scales, not a
/// camera). Holding the primary pointer pans: the farther the pointer is from where it went down,
/// the faster the view slides, within fixed bounds. Holding the right or middle mouse button zooms:
/// pointer above the press point moves the viewer closer, below moves it back, within limits.
///
/// Lengths are logical pixels of the node's parent, 100 to a world unit, at zoom 1.
class CameraDragZoom final : public platform::Component {
public:
    /// The view may move this far from the centre.
    static constexpr platform::Vec2 kBounds{160, 110};
    /// How far the viewer stands in front of the world at zoom 1 (world units).
    static constexpr float kBaseDistance = 10;

    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;
    void Update() override;
    bool CancelsPress() const override;

    /// The world point at the centre of the screen (world pixels).
    platform::Vec2 View() const;
    /// How many times larger than built the world is drawn (the node's scale).
    float Zoom() const;

    float panSpeed = -1;  ///< world units a frame per screen of pointer offset (negative: the world follows the pointer)
    float zoomSpeed = 4;  ///< world units a frame per screen of pointer offset
    float minZoom = 1;    ///< never smaller than built, so the pan bounds keep hiding the edges
    float maxZoom = 2;
    platform::Vec2 mouseOrigin;
    bool isPanning = false;
    bool isZooming = false;

private:
    void Begin();
    void End();
    void Pan(platform::Vec2 offset);
    void ZoomBy(float offsetY);
    void Place(platform::Vec2 view, float zoom);
    platform::Vec2 ViewportOffset() const;
};
