#pragma once

#include <array>
#include <string>

#include "farm/FarmCatalogue.hpp"
#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

class FarmCenterScript;
class CameraControllerScript;

/// The farm scene's view and input, on "UI Root/Farm/PanelPlant": draws the 22 cells from the
/// farm state, opens the item frame (seeds, herds or the shovel), the growth timer and the unlock
/// pop-up, and takes the player's taps. It lives only while the farm scene is shown.
class PlantControlScript final : public platform::Component {
public:
    static inline const std::string kCellPrefix = "Cell";
    static inline const std::string kFramePath = "KhungItem";
    static inline const std::string kTimerPath = "FrameTimer";
    /// Where harvests, prices and diamonds fly: above the level frame, moving with the farm.
    static inline const std::string kEffectsPath = "Effects";
    static inline const std::string kPopupPath = "UI Root/PopupConfirmFarm";
    static constexpr float kAmbientSeconds = 4;
    static constexpr int kSelectGlideSteps = 20;
    static constexpr int kBackGlideSteps = 10;

    int indexPopup = -1;
    int ambientStep = 0;
    float ambientTime = 0;

    /// Forgets the view (the open cell is in the farm state).
    static void ResetHidden();
    /// The view of the shown farm scene, or nullptr.
    static PlantControlScript* Instance();
    /// A cell's index from its object name: the characters from the fifth on ("Cell12" is 12),
    /// -1 when they are no number.
    static int CellIndexOf(const std::string& objectName);
    /// Whether a pen holds this animal; "fish" asks for any occupied pond.
    bool CheckPlant(const std::string& name) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Handlers (cells and item slots get theirs bound by index when the view starts).
    void Cell_Click(int cell);
    void Item_click(int slot);
    void Faster_Click();
    void BG_Click();

    void UpdateImgAllCell();
    void UpdateImgCell(int cell);
    /// Fills the item frame for the selected cell.
    void GetDataBreed();
    void ShowFrame_Timer();
    void CollapseFrame_Timer();
    void CloseFrame();
    bool FrameOpen() const;
    bool TimerOpen() const;

    // Effects over a cell.
    void CreateAnimationHarvest(int idBreed, int count, int cell);
    void CreateAnimationAddValue(const std::string& name, const std::string& text, bool positive, int cell);
    void CreateAnimationDiamond(int amount, int cell);
    void CreateHeal(int cell, bool centred);

    /// The breed ids and prices the open item frame offers, by slot (0 for a slot not shown).
    std::array<int, FarmCatalogue::kMaxSlots> slotBreeds{};
    std::array<int, FarmCatalogue::kMaxSlots> slotPrices{};

private:
    FarmCenterScript* Farm() const;
    platform::Node* CellNode(int cell) const;
    platform::Node& EffectsParent() const;
    platform::Vec3 CellPosition(int cell) const;
    void BindButtons();
    void ClickClosedCell(int cell);
    void HarvestCell(int cell, bool fromClick);
    void SelectCell(int cell);
    void PlayGroupSound(int cell);
    void GlideTo(int cell);
    void Plant(int cell, int slot);
    void Shovel(int cell);
    void OpenUnlock(int cell);
    void FollowTimer();
    void PlayAmbient();
    void WatchBackAndEnd();
    void ShowText(const std::string& text, int cell);

    std::array<platform::NodeRef, 22> cells_;
    platform::NodeRef frame_;
    platform::NodeRef timer_;
    platform::NodeRef effects_;
    platform::NodeRef popup_;
    platform::NodeRef lockText_;
    std::array<FarmCatalogue::FrameLayout, FarmCatalogue::kMaxSlots> layouts_{};
    bool layoutsRead_ = false;
};
