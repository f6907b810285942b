#pragma once

#include <array>
#include <string>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

class ShopCenterScript;
class StorePopup;

/// The store scene's staff (on "UI Root/Employee"): a figure behind each staffed counter that plays
/// its state, the care item over a staff member being cared for, the item frame of a tapped staff
/// member with its fire button (the game's confirmation box asks before firing), and the
/// weather-gift box with its chooser. Counter holders are "Counter0".."Counter2"; tapping one cares for a staff member
/// with a problem and otherwise opens or closes its frame. Frames and the gift chooser are
/// StorePopup panels: one is open at a time, and the back key closes it.
class EmployeeScript final : public platform::Component {
public:
    static constexpr int kCounters = 3;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// A tap on a counter holder (its index is its name from the eighth character on).
    void Staff_Click(platform::Node& staffObject);
    void FireStaff();
    /// The fire confirmation's answer: "Btn_Ok" fires, anything else keeps the staff member.
    void Popup_Fire(const std::string& button);
    void GiftBox_Click();
    void ItemWeather_Click(platform::Node& item);
    void ItemKem_Click();
    void ItemO_Click();
    void ItemGangtay_Click();
    void BG_Click();
    void NavigateCity();

    /// The counter whose frame is open, -1 for none.
    int OpenFrame() const;
    bool ChooserOpen() const;
    bool FirePending() const { return firePending_; }
    /// The animation state a staff state shows.
    static std::string Animation(const std::string& statement);
    /// The picture of a staff figure ("sakura0") in a state.
    static std::string FigurePicture(const std::string& figure, const std::string& statement);
    /// The care item over a staff member with that problem.
    static std::string CarePicture(const std::string& problem);

    /// The counter a fire question is about.
    int indexPopup = -1;

private:
    void WriteTexts();
    /// The notice of a store without staff: where to hire, or the mission whose town opens the staff house.
    std::string NoStaffText(bool vietnamese);
    void BuildCounter(int counter);
    static void BuildPlate(platform::Node& holder);
    void Redraw(int counter);
    void ShowFigure(int counter);
    void ShowFrame(int counter, bool open);
    /// Asks the confirmation box whether to fire the staff member of counter indexPopup.
    void AskFire();
    StorePopup* Popup(const std::string& path) const;
    StorePopup* FramePopup(int counter) const;
    void CloseEverything();
    void ShowGift();
    void ShowNotice();
    platform::Node* Holder(int counter) const { return holders_[static_cast<size_t>(counter)].Get(); }
    platform::Node* Part(const std::string& path) const;

    ShopCenterScript* shop_ = nullptr;
    std::array<platform::NodeRef, kCounters> holders_;
    std::array<std::string, kCounters> shownFigure_;
    bool firePending_ = false;
    std::string textsLanguage_;  ///< the language of the notice and the fire buttons
    int staffHouseOpens_ = 0;    ///< the mission that opens the staff house, once looked up (0: not yet or never)
};
