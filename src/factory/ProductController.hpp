#pragma once

#include "platform/Component.hpp"
#include "platform/Math.hpp"

/// A finished product's trip ("Factory/Product/Product"): from its machine it jumps onto the
/// belt below the machine's position, rides the belt to the turning point, then the exit belt to
/// the hatch, and goes. Only a picture: the stock was counted when the machine finished it.
class ProductController final : public platform::Component {
public:
    /// Belt speed in world units per second.
    static constexpr float kSpeed = 1.5f;
    static constexpr float kJumpSeconds = 1.5f;

    platform::Vec2 changePointPosition;
    platform::Vec2 changeEndPosition;
    bool isMove = false;
    bool isTurnRight = false;
    int countPosition = 0;
    int sortingLayerID = 15;
    int IDProduct = 0;

    /// Where a position's products land on the belt (world units).
    static platform::Vec2 EntryPoint(int position);
    static platform::Vec2 TurningPoint(int position);
    static platform::Vec2 EndPoint();
    /// Puts a finished product on the factory floor at start (floor pixels); nullptr outside the factory.
    static ProductController* Launch(int productId, int position, platform::Vec3 start);

    void Start() override;
    void Update() override;

private:
    void Ride();
    void SetDepth(int depth);
};
