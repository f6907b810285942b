#pragma once

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

/// The farm's camera, on the panel that holds the whole farm ("UI Root/Farm"): the player drags
/// the panel within 150 pixels each way and choosing a cell glides it to that cell's group, while
/// the level frame stays put. A dragged press never clicks the cell it began on.
class CameraControllerScript final : public platform::Component {
public:
    static constexpr float kBound = 150;
    static constexpr float kDragFactor = 1.3f;
    /// Pointer moves smaller than this in both directions are a finger's jitter.
    static constexpr float kJitter = 2;

    platform::Vec2 start, stop, step;
    platform::Vec2 pstart, pstop, pstep;
    int curStep = 0;
    int maxStep = 0;
    platform::NodeRef common;
    platform::NodeRef audiocontroll;
    platform::NodeRef panelPlant;
    platform::Vec2 startPosition, stopPosition;

    static CameraControllerScript* Instance();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    bool CancelsPress() const override { return dragged_; }

    /// Glides the panel to (stopX, stopY) and the plot panel back to its origin in maxSteps frames.
    void Move(float stopX, float stopY, int maxSteps);

private:
    bool MayDrag() const;
    void Drag();

    bool dragging_ = false;
    bool pressOnWorld_ = false;
    bool dragged_ = false;
};
