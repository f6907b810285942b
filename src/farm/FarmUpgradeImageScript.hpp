#pragma once

#include <array>
#include <string>

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

/// The farm's scenery ("UI Root/Farm/Scenery"): well, dog house, house, fish pond, storehouse and
/// windmill grow finer, the dog moves and the foreground fills out as the player gets further on
/// the mission map. Chosen once when the farm scene opens.
class FarmUpgradeImageScript final : public platform::Component {
public:
    static inline const std::string kPictures = "Farm/Upgrade/nag cap/";
    static inline const std::string kGroundHolder = "Ground";
    static constexpr int kPictureCount = 8;

    /// What one stage shows.
    struct Look {
        std::array<std::string, kPictureCount> pictures;  ///< "" hides the element
        float storeScale = 1;
        platform::Vec3 sails;
        platform::Vec3 dog;
        std::string foreground;  ///< suffix of the foreground template
    };

    int levelPassed = 1;
    int levelUpgrade = 1;
    std::array<platform::NodeRef, kPictureCount> mainTextures;
    platform::NodeRef dogObject;
    platform::NodeRef groundFarm;

    /// The highest mission the player has reached on the map (an open mission), at least 1.
    static int HighestMissionReached();
    /// The scenery stage for a highest mission: 1, 2, 3, 5, 6 or 7.
    static int StageFor(int mission);
    static Look LookOf(int stage);

    void Awake() override;
    void Start() override;

private:
    void Show(const Look& look);
};
