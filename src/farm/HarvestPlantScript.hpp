#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

/// One flying icon (template "Farm/HarvestPlant"): waits a moment while it swells, then flies in
/// 50 frames to its counter and makes it pulse: harvested goods to the storage button, coins
/// ("...vang") to the money, stars ("...sao") to the rating.
class HarvestPlantScript final : public platform::Component {
public:
    /// The storage button, in screen pixels, when the level frame has none.
    static constexpr platform::Vec3 kStorageButton{-570, -300, 0};

    platform::Vec3 p1 = kStorageButton;  ///< the target, in screen pixels
    std::string link;
    float maxSize = 100;
    int maxStep = 50;
    int curStep = 0;
    float speedWait = 1;
    platform::Vec3 tocdo;

    /// The storage button's and the money icon's places on the screen now.
    static platform::Vec3 StorageTarget();
    static platform::Vec3 MoneyTarget();

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The picture, the target (screen pixels) and the size to swell to; a maxSize of -1 keeps
    /// the size and the target and only sets the picture.
    void SetValue(const std::string& picture, platform::Vec3 target, float size);

private:
    void Arrive();

    bool targetSet_ = false;
};
