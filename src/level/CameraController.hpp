#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

/// The factory camera, on the node that holds the whole factory floor (the "world"). The world
/// moves, not a camera: looking at world point v puts the node at -v. The player drags the view
/// within fixed bounds; tapping a machine position glides it to that position's preset view.
/// It also owns the factory's tap-versus-drag rule, so a press that turned into a drag never
/// fires the cell, machine or button it started on.
///
/// Lengths are logical pixels of the node's parent, 100 to a world unit; the node keeps scale 1.
class CameraController final : public platform::Component {
public:
    /// The view may move this far from the centre, so the 2000 x 1100 floor never shows its edge.
    static constexpr platform::Vec2 kBounds{170, 110};
    /// Glide speed in pixels per second of game time.
    static constexpr float kGlideSpeed = 400;
    /// The first mission opens a little lower, on its tutorial's machines.
    static constexpr platform::Vec2 kFirstMissionView{0, -33};

    /// The preset view of a machine position (1..6); any other number is the centre.
    static platform::Vec2 PresetView(int idPosition);
    /// The tap-versus-drag rule: a press that ends farther than the engine's drag threshold
    /// from where it began is a drag.
    static bool IsDragGesture(platform::Vec2 press, platform::Vec2 release);
    /// The press under way (or just released) is a drag: it has left the threshold at some point.
    static bool PressIsDrag();
    /// A tap on a position or a machine: glide to its view (0: back to the centre).
    static void LookAt(int idPosition);
    /// A drag on the world ended: the camera stays where the player left it, no preset view.
    static void KeepWhereDragged();
    /// The press of this frame began on the world under the node (or on nothing at all), not on
    /// a panel or button of the level frame above it.
    static bool PressBeganOn(const platform::Node& world);

    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;
    void Start() override;
    void Update() override;
    bool CancelsPress() const override;

    /// The world point at the centre of the screen.
    platform::Vec2 View() const;
    void SetView(platform::Vec2 view);

    platform::Vec2 step;                 ///< the view's move on the last drag frame
    platform::Vec2 startPosition;        ///< the pointer on the previous drag frame
    platform::Vec2 stopPosition;         ///< the pointer on this drag frame
    platform::Vec2 targetPosition;       ///< the preset view the camera glides to
    platform::NodeRef btn_Result;        ///< the factory's own result button (optional)
    platform::NodeRef commonObject;      ///< the level frame "CommonObject"
    platform::NodeRef btn_ResultCommon;  ///< the frame's "Btn_Result"

private:
    void FollowResultButton();
    void TrackPress();
    void Drag();
    void Glide();
    void EndDrag() { dragging_ = false; }

    std::string resultButtonPath_;
    bool dragging_ = false;      // a drag is in progress (startPosition holds the last pointer)
    bool pressOnWorld_ = false;  // the press under way began on the world
};
