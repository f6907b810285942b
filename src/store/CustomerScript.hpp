#pragma once

#include <array>
#include <string>

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Sprite;
}

/// The store scene's customers (on "UI Root/PanelCustomer"): the figures of every queue, the
/// service bubble of each counter with the asked product and four patience stars, the rewards of a
/// sale. The store state calls it while the store is shown; on start it draws what the state holds.
/// Patience lowers a customer's rating only here, where the player sees it.
class CustomerScript final : public platform::Component {
public:
    static constexpr int kCounters = 3;
    static constexpr int kPlaces = 5;
    static constexpr int kPatienceStars = 4;
    static constexpr float kAngryBelow = 10;
    static constexpr float kChatterSeconds = 10;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Shows a customer arriving at a place; sound plays the door bell.
    void CreateCustomer(int counter, int place, int kind, int product, bool sound);
    /// The first customer of a counter leaves (paid when money > 0); the others move up.
    void UpdatedRow(int counter, int star, int money, bool isBonus);
    /// Every customer of the counter goes (its staff member was fired).
    void DeleteColumn(int counter);
    void UpdatePopupService(int counter);
    void UpdatePositionPopupService(int counter);
    /// The "+money" and "+stars" rewards over the counter, with the tip of the weather gift.
    void CreateAnimationAddValue(int counter, int money, int star, bool isBonus);
    /// Coins or stars fly from the counter to the frame's money or star meter.
    void CreateAnimationHarvest(int counter, const char* picture, int count, platform::Vec3 to);

    /// The picture of a customer of a kind, calm or angry.
    static std::string FigurePicture(int kind, bool angry);

    platform::Node* PlaceNode(int counter, int place) const { return places_[static_cast<size_t>(counter * kPlaces + place)].Get(); }
    platform::Node* Figure(int counter, int place) const;

private:
    void BuildPlaces();
    void BuildBubble(int counter);
    void ShowPatience(int counter);
    platform::Node* MakeFigure(platform::Node& place, int kind);

    std::array<platform::NodeRef, kCounters * kPlaces> places_;
    std::array<platform::NodeRef, kCounters> bubbles_;
    /// What each bubble and first figure show now (-1: to be drawn), so a frame changes only what moved.
    std::array<int, kCounters> shownStars_{-1, -1, -1};
    std::array<int, kCounters> shownAngry_{-1, -1, -1};
    float chatterTime_ = 0;
};
