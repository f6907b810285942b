/*
 * Runs one power-up tile: its number comes from the node's name, its selection from frontendState
 * and its purchase from missionState. ButtonSelect writes the shared selected id and every tile
 * compares it with its own in Update, so the former tile drops its frame without being told.
 * SetBuy marks the tile and sets the flag for the play; it takes no diamonds itself, so payment is
 * the caller's part.
 */
#include "frontend/ItemPowerUp.hpp"

#include <algorithm>
#include <charconv>

#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/FrontendState.hpp"
#include "mission/MissionState.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/Tween.hpp"
#include "profile/AudioControl.hpp"

using platform::Node;

// Gives a reference, so SetBuy can write through it as well as CheckItemBuy read it. Any id
// outside 1..5 lands on FillRateMeter, not just 6.
bool& ItemPowerUp::Flag(int id) {
    switch (id) {
        case 1: return missionState.powerUps.MoreMoney;
        case 2: return missionState.powerUps.MoreTime;
        case 3: return missionState.powerUps.DoubleMoney;
        case 4: return missionState.powerUps.PriceDrop;
        case 5: return missionState.powerUps.CustomerIncrease;
        default: return missionState.powerUps.FillRateMeter;
    }
}

const char* ItemPowerUp::DescriptionKey(int id) {
    static constexpr std::array<const char*, kCount> kKeys{TextKey::Description_item_powerup_1, TextKey::Description_item_powerup_2,
                                                           TextKey::Description_item_powerup_3, TextKey::Description_item_powerup_4,
                                                           TextKey::Description_item_powerup_5, TextKey::Description_item_powerup_6};
    // Ids count from 1 and the table from 0; the clamp gives id 0 the first key and id 9 the
    // sixth.
    return kKeys[static_cast<std::size_t>(std::clamp(id, 1, kCount) - 1)];
}

void ItemPowerUp::Awake() {
    const std::string& name = GetNode().name;
    int parsed = 0;
    // Parsing starts after the four letters of "Item", or at the end of a shorter name. "Item3"
    // gives 3; "Item7" and "Item3b" are logged and leave Id unchanged.
    auto [end, error] = std::from_chars(name.data() + std::min<std::size_t>(4, name.size()), name.data() + name.size(), parsed);
    if (name.rfind("Item", 0) == 0 && error == std::errc() && end == name.data() + name.size() && parsed >= 1 && parsed <= kCount)
        Id = parsed;
    else
        platform::Log::Error("power-up \"{}\" is not named Item1 to Item6", GetNode().Path());
    DialogMotion::Show(GetNode(), "Select", false);
    DialogMotion::Show(GetNode(), "Bought", false);
}

void ItemPowerUp::Update() {
    if (frontendState.missionRightPowerUp == Id) {
        // SetBuy hides the frame while this tile may still be the selected one; without the check
        // the next frame would show it again.
        if (!isBought) DialogMotion::Show(GetNode(), "Select", true);
    } else {
        DialogMotion::Show(GetNode(), "Select", false);
    }
}

void ItemPowerUp::ButtonSelect() {
    AudioControl::DPlaySound(SoundName::Click1);
    if (!isBought) DialogMotion::Show(GetNode(), "Select", true);
    frontendState.missionRightPowerUp = Id;
}

void ItemPowerUp::SetBuy() {
    Node* parent = GetNode().Parent();
    if (parent) {
        Node* cost = platform::SceneLoader::Instantiate(kSubDiamond, parent);
        cost->position = GetNode().position;
        DialogMotion::SetText(*cost, "Count", "-" + std::to_string(Price));
        // The node may be gone before the half second is over, so the callback holds a reference
        // it can test instead of a bare pointer.
        platform::NodeRef ref(cost);
        platform::Tween::MoveLocal(*cost, {cost->position.x, cost->position.y - 60, 0}, 0.5f)
            .SetEase(platform::Ease::OutSine)
            .Unscaled()
            .OnComplete([ref] {
                if (Node* node = ref.Get()) node->Destroy();
            });
    }
    DialogMotion::Show(GetNode(), "Select", false);
    DialogMotion::Show(GetNode(), "Bought", true);
    isBought = true;
    Flag(Id) = true;
}

void ItemPowerUp::CheckItemBuy() {
    // The flag decides, not the tile: a tile made anew shows an earlier purchase, and a cleared
    // flag takes the mark away.
    isBought = Flag(Id);
    DialogMotion::Show(GetNode(), "Bought", isBought);
}
