/*
 * Runs the lucky wheel from the drawing of its goods to the handing over of the prize. Open
 * chooses the goods, SpinWheelLuck settles the price and StartSpin fixes the stopping angle;
 * UpdateDialog turns the wheel each frame until EndSpin reads the segment under the pointer.
 * ViewAward then either frees the button at once or shows a prize that ItemAward_Click must
 * collect. The shared isSpinning flag stays up from the start until that collection, blocking both
 * a new spin and the close button.
 */
#include "town/LotteryController.hpp"

#include <cmath>

#include "common/SoundNames.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "level/StorageController.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/Random.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/DiamondStoreLink.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownUi.hpp"

namespace {
constexpr int kLotteryAchievement = 6;
constexpr float kBlinkSeconds = 0.25f;

const char* PrizePicture(int prize) {
    switch (prize) {
        case LotteryController::kDiamonds3: return "Town/ImageLoteryItem/0";
        case LotteryController::kMoney500: return "Town/ImageLoteryItem/1";
        case LotteryController::kDiamonds5: return "Town/ImageLoteryItem/2";
        case LotteryController::kMoney300: return "Town/ImageLoteryItem/3";
        default: return "Town/ImageLoteryItem/4";
    }
}
}  // namespace

// Draws without putting back: each pick is erased from the local copy, so no list entry is used
// twice. A short list gives fewer products than there are segments.
std::vector<int> LotteryController::DrawWheelProducts(std::vector<int> products) {
    std::vector<int> drawn;
    while (drawn.size() < kProductSegments && !products.empty()) {
        int k = platform::Random::Range(0, 999) % static_cast<int>(products.size());
        drawn.push_back(products[static_cast<size_t>(k)]);
        products.erase(products.begin() + k);
    }
    return drawn;
}

int LotteryController::SegmentAt(float angle) const {
    // The segments run clockwise from the top, where the pointer stands. The wheel turns by angle
    // counter-clockwise (negative: clockwise), which brings the segment that started angle degrees
    // clockwise from the top under the pointer.
    float underPointer = std::fmod(angle, 360.0f);
    // fmod keeps the sign, and spins end at negative angles, so a turn is added. A stop at -2400
    // leaves -240, which becomes 120, and 120 / 30 gives index 4.
    if (underPointer < 0) underPointer += 360;
    // The modulo also catches a tiny negative angle that rounds to exactly 360 when the turn is
    // added.
    int segment = static_cast<int>(underPointer / 30.0f) % static_cast<int>(kWheel.size());
    int id = kWheel[static_cast<size_t>(segment)];
    if (id > 0) return id;
    // Negative entries stand for the drawn goods: -1 is the first, -2 the second. An entry of 0
    // would wrap to a huge index, and that, like a segment left without a product, counts as
    // kNothing.
    size_t product = static_cast<size_t>(-id - 1);
    return product < resultRandomProduct.size() ? resultRandomProduct[product] : kNothing;
}

int LotteryController::QuantityOf(int prize) {
    switch (prize) {
        case kDiamonds3: return 3;
        case kMoney500: return 500;
        case kDiamonds5: return 5;
        case kMoney300: return 300;
        case kDiamonds1: return 1;
        // Goods come in a random amount from 1 to 10, so each call may answer differently;
        // ViewAward calls this once and keeps the result.
        default: return platform::Random::Range(0, 999) % 10 + 1;
    }
}

void LotteryController::GivePrize(int prize, int quantity) {
    auto* level = CommonObjectScript::Instance();
    // Ids 7 to 22 are goods and go to the storage. Diamonds and money have ids of their own, and
    // an id matching no branch gives nothing.
    if (prize >= 7 && prize <= 22) {
        AddProduct(levelState, prize, quantity);
    } else if (prize == kDiamonds3 || prize == kDiamonds5 || prize == kDiamonds1) {
        // A running level adds the diamonds itself; outside one they go straight to the profile's
        // amount.
        if (level)
            level->AddDiamond(quantity);
        else
            VariableSystem::AddDiamond(quantity);
    } else if (prize == kMoney500 || prize == kMoney300) {
        CommonObjectScript::AddDollarStatic(quantity);
    }
}

void LotteryController::Open() {
    IDAllowViewProductInMarket.clear();
    for (const auto& product : missionState.records.shopDataMission.listProducts) IDAllowViewProductInMarket.push_back(product.idProduct);
    // The draw must come before ShowWheel, which paints these goods; SegmentAt reads the same list
    // at the stop, so picture and prize agree.
    resultRandomProduct = DrawWheelProducts(IDAllowViewProductInMarket);
    ShowWheel();
}

void LotteryController::Start() {
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text(TownTextKey::LOTTERY));
    SetViewLabelButtonSpin();
}

void LotteryController::ShowWheel() {
    for (int i = 0; i < kProductSegments; ++i) {
        std::string segment = "Main/Wheel/Product" + std::to_string(i);
        // A segment without a product is hidden, and SegmentAt treats it as kNothing.
        bool filled = i < static_cast<int>(resultRandomProduct.size());
        TownUi::SetActive(GetNode(), segment, filled);
        if (filled) TownUi::SetImage(GetNode(), segment, "Goods/product/" + std::to_string(resultRandomProduct[static_cast<size_t>(i)]));
    }
}

void LotteryController::SetViewLabelButtonSpin() {
    // countSpin is both the number of spins counted so far and the price of the next in diamonds,
    // so zero means free. isAgain marks a free spin won on the wheel.
    bool free = townState.lottery.countSpin == 0 || isAgain;
    TownUi::SetActive(GetNode(), "Main/Spin/Free", free);
    TownUi::SetActive(GetNode(), "Main/Spin/Price", !free);
    if (free) {
        TownUi::SetLabel(GetNode(), "Main/Spin/Free",
                         TownScenesController::Text(townState.lottery.countSpin == 0 ? TownTextKey::FreeSpin : TownTextKey::AgainSpin));
    } else {
        TownUi::SetLabel(GetNode(), "Main/Spin/Price/Count", std::to_string(townState.lottery.countSpin));
        TownUi::SetLabel(GetNode(), "Main/Spin/Price/Label", TownScenesController::Text(TownTextKey::AgainSpin));
    }
}

// Switches the press and its animation together with the colour, so a button that cannot be used
// also looks dark.
void LotteryController::SetStatusButtonSpin(bool spinnable) {
    platform::Node* spin = GetNode().Find("Main/Spin");
    if (!spin) return;
    if (auto* button = spin->GetComponent<platform::Button>()) {
        button->isEnabled = spinnable;
        button->pressScaleEnabled = spinnable;
    }
    if (auto* sprite = spin->GetComponent<platform::Sprite>())
        sprite->color = spinnable ? platform::Color{1, 1, 1, 1} : platform::Color{70 / 255.0f, 70 / 255.0f, 70 / 255.0f, 1};
}

void LotteryController::SpinWheelLuck() {
    if (!isAgain) {
        if (!townState.lottery.isSpinning) {
            // With countSpin at 0 this cannot fail for a balance of zero or more, so the first
            // spin never leads to the diamond shop.
            if (profileState.player.diamond < townState.lottery.countSpin) {
                AudioControl::DPlaySound(SoundName::Click1);
                DiamondStoreLink::OpenStore();
                return;
            }
            // The paid spin's diamonds and its count are one change.
            platform::Preferences::Transaction spin;
            StartSpin();
            if (townState.lottery.countSpin > 0) {
                // Charged before the count goes up: with countSpin at 2 this spin costs 2 and the
                // button then shows 3.
                if (auto* level = CommonObjectScript::Instance())
                    level->AddDiamond(-townState.lottery.countSpin);
                else
                    VariableSystem::AddDiamond(-townState.lottery.countSpin);
            }
            townState.lottery.countSpin += 1;
            SetViewLabelButtonSpin();
        }
    } else {
        // A spin won on the wheel costs nothing and leaves countSpin alone, so the next paid price
        // does not rise. The flag is cleared afterwards, which uses the win up.
        if (!townState.lottery.isSpinning) StartSpin();
        isAgain = false;
        SetViewLabelButtonSpin();
    }
}

void LotteryController::StartSpin() {
    AudioControl::DPlaySound(SoundName::QuayXoSo);
    townState.lottery.isSpinning = true;
    isLight = true;
    // Brings the start back within one turn, so the distance does not depend on how far earlier
    // spins went.
    spinFrom_ = std::fmod(wheelAngle, 360.0f);
    // The stop is drawn here, so the result is settled before the wheel moves. The start is never
    // below -360 and the target is at most -2001, which makes more than four full clockwise turns.
    spinTo_ = static_cast<float>(platform::Random::Range(-4150, -2001));
    spinTime_ = 0;
    rotating_ = true;
    SetStatusButtonSpin(false);
    DialogAchievement::AddDataAchievement(kLotteryAchievement, 1);
    // Counts spins that were started, won ones included, whatever they bring.
    missionState.records.townDataMission.currentNumber += 1;
}

void LotteryController::EndSpin() {
    rotating_ = false;
    townState.lottery.isCompleteSpin = true;
    isLight = false;
    // The pointer reports the segment it touches once per stop.
    if (townState.lottery.isCompleteSpin) {
        townState.lottery.isCompleteSpin = false;
        // isSpinning is still up here; ViewAward decides whether it drops now or after the prize
        // is collected.
        ViewAward(SegmentAt(wheelAngle));
    }
}

void LotteryController::ViewAward(int id) {
    iDItemAward = id;
    // Nothing to collect, so the spin ends here. isAgain is set before the label is refreshed, so
    // that the button offers the free spin.
    if (id == kNothing || id == kFreeSpin) {
        if (id == kFreeSpin) isAgain = true;
        SetViewLabelButtonSpin();
        SetStatusButtonSpin(true);
        townState.lottery.isSpinning = false;
        return;
    }
    // Kept in a field because goods have a random amount: the label and GivePrize must use the
    // same number.
    countAward = QuantityOf(id);
    TownUi::SetImage(GetNode(), "Main/Award/Icon", id <= 22 ? "Goods/product/" + std::to_string(id) : PrizePicture(id));
    TownUi::SetLabel(GetNode(), "Main/Award/Label", "+" + std::to_string(countAward));
    TownUi::SetActive(GetNode(), "Main/Award", true);
    if (platform::Node* award = GetNode().Find("Main/Award")) TownUi::Play(*award, "Grow");
}

void LotteryController::ItemAward_Click() {
    AudioControl::DPlaySound(SoundName::Click1);
    // The prize id works as a one-time ticket: it is cleared once the prize is given, so a second
    // tap gives nothing.
    if (!townState.lottery.isSpinning || iDItemAward == 0) return;
    GivePrize(iDItemAward, countAward);
    iDItemAward = 0;
    TownUi::SetActive(GetNode(), "Main/Award", false);
    SetViewLabelButtonSpin();
    SetStatusButtonSpin(true);
    townState.lottery.isSpinning = false;
}

// Drops the running spin and any prize not yet collected. countSpin and the diamonds already paid
// stay as they are.
void LotteryController::CancelSpin() {
    TownUi::SetActive(GetNode(), "Main/Award", false);
    iDItemAward = 0;
    // Stops UpdateDialog from turning the wheel on and reaching EndSpin.
    rotating_ = false;
    townState.lottery.isSpinning = false;
    townState.lottery.isCompleteSpin = false;
    SetViewLabelButtonSpin();
    SetStatusButtonSpin(true);
}

void LotteryController::SetStatesBG() {
    int picture = 0;
    if (isLight) {
        countDelayChangeTexture_ += platform::Time::state.deltaTime;
        // One cycle lasts 0.5 seconds: picture 1 up to 0.25, then picture 2. Picture 0 is shown
        // while the lights are off.
        if (countDelayChangeTexture_ > 2 * kBlinkSeconds) countDelayChangeTexture_ = 0;
        picture = countDelayChangeTexture_ <= kBlinkSeconds ? 1 : 2;
    }
    TownUi::SetImage(GetNode(), "Main/Lights", "Town/lottery/lights" + std::to_string(picture));
}

void LotteryController::UpdateDialog() {
    if (rotating_) {
        // Capped at kSpinSeconds so that a long last frame cannot turn the wheel past its target;
        // t then ends at exactly 1.
        spinTime_ = std::min(spinTime_ + platform::Time::state.deltaTime, kSpinSeconds);
        float t = spinTime_ / kSpinSeconds;
        // Speeds up over the first half and slows down over the second: a quarter of the time
        // covers 0.125 of the way, half covers 0.5 and three quarters 0.875.
        float eased = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        wheelAngle = spinFrom_ + (spinTo_ - spinFrom_) * eased;
        if (platform::Node* wheel = GetNode().Find("Main/Wheel")) wheel->rotation = wheelAngle;
        if (spinTime_ >= kSpinSeconds) EndSpin();
    }
    SetStatesBG();
    // A Sunday makes the next spin free while the popup is open.
    if (townState.lottery.countSpin == 0) SetViewLabelButtonSpin();
}

void LotteryController::Cancel() {
    // BtnClose_Click refuses while isSpinning is up, so a forced close must cancel the spin first.
    // In other cases a running spin keeps the popup open.
    if (ClosesNow() && townState.lottery.isSpinning) CancelSpin();
    BtnClose_Click();
}

void LotteryController::BtnClose_Click() {
    // Also true while a prize waits to be collected, so the popup cannot be closed over it.
    if (townState.lottery.isSpinning) {
        AudioControl::DPlaySound(SoundName::Click1);
        return;
    }
    Close();
}
