/*
 * Draws the staff behind the three counters and turns the player's taps into calls on the
 * ShopCenterScript that holds the staff data. Awake builds the counter nodes, Start finds the shop
 * and draws every counter once, and after that LateUpdate redraws the counters whose flag in
 * shop_->changeStaffs is set. Firing takes two steps: FireStaff remembers the counter in
 * indexPopup and sets firePending_, and Popup_Fire acts when the confirmation box answers. Which
 * frame is open is asked of the pop-ups themselves, so no second copy of that state has to be kept
 * in step.
 */
#include "store/EmployeeScript.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/MissionState.hpp"
#include "mission/TownDataMission.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Button.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Panel.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/AudioControl.hpp"
#include "profile/ProfileState.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/StaffHouseOpening.hpp"
#include "store/StoreLayout.hpp"
#include "store/StorePopup.hpp"
#include "store/StoreText.hpp"
#include "store/StoreTextKeys.hpp"

using platform::Node;
using platform::Sprite;

namespace {
constexpr float kFigureWidth = 170;
constexpr float kFigureHeight = 190;
constexpr int kStaffDepth = 4;
constexpr int kPlateDepth = 5;
// BuildPlate makes this many star nodes and ShowFigure switches the same number, so both must
// follow one constant.
constexpr int kMaxLevel = 4;

bool Vietnamese() { return LanguageTables::IsVietnamese(profileState.player.language); }

// Passes a null node through as null, so the result of a failed lookup can be handed straight in.
Sprite* PictureOf(Node* node) { return node ? node->GetComponent<Sprite>() : nullptr; }

void SetLabel(Node* node, const std::string& text) {
    if (auto* label = node ? node->GetComponent<platform::Label>() : nullptr) label->SetText(text);
}

}  // namespace

std::string EmployeeScript::CarePicture(const std::string& problem) { return "Shop/Care/" + problem; }

// The figure "sakura0" in the state "fix_sick" gives "Shop/Staff/sakura0/sick".
std::string EmployeeScript::FigurePicture(const std::string& figure, const std::string& statement) {
    return "Shop/Staff/" + figure + "/" + Animation(statement);
}

// Several states share one picture: "fix_sleep" loses its four-letter prefix and shows "sleep",
// while the two training states look like standing and selling. A state without a rule here is its
// own picture name.
std::string EmployeeScript::Animation(const std::string& statement) {
    if (statement.rfind("fix_", 0) == 0) return statement.substr(4);
    if (statement == "training_stand") return "stand";
    if (statement == "training") return "sell";
    return statement;
}

Node* EmployeeScript::Part(const std::string& path) const { return GetNode().Find(path); }

void EmployeeScript::Awake() {
    for (int c = 0; c < kCounters; ++c) BuildCounter(c);
}

// The holder's name carries the counter's index, which Staff_Click reads back from it. The care,
// alert and training icons start hidden and are switched by Redraw and ShowFigure.
void EmployeeScript::BuildCounter(int counter) {
    Node* holder = GetNode().CreateChild("Counter" + std::to_string(counter));
    holder->position = {StoreLayout::kCounterX[counter], StoreLayout::kStaffY, 0};
    auto* button = holder->AddComponent<platform::Button>();
    button->width = 150;
    button->height = 170;
    button->pressScaleEnabled = false;
    // The holder is looked up through its reference at each press and checked, instead of being
    // held as a raw pointer.
    button->action = [this, ref = platform::NodeRef(holder)] {
        if (Node* node = ref.Get()) Staff_Click(*node);
    };
    Node* care = holder->CreateChild("Care");
    care->position = {0, 108, 0};
    auto* careSprite = care->AddComponent<Sprite>();
    careSprite->width = careSprite->height = 72;
    careSprite->depth = kStaffDepth + 2;
    care->SetActive(false);
    Node* alert = holder->CreateChild("Alert");
    alert->position = {-56, 96, 0};
    auto* alertSprite = alert->AddComponent<Sprite>();
    alertSprite->SetImage("Shop/alert");
    alertSprite->width = alertSprite->height = 56;
    alertSprite->depth = kStaffDepth + 2;
    // The pulse is set up once here; ShowFigure later only switches the node on and off.
    platform::Tween::ScaleTo(*alert, {1.2f, 1.2f}, 0.4f).SetLoop(platform::TweenLoop::PingPong);
    alert->SetActive(false);
    Node* training = holder->CreateChild("Training");
    training->position = {-58, 80, 0};
    auto* trainingSprite = training->AddComponent<Sprite>();
    trainingSprite->SetImage("Shop/training");
    trainingSprite->width = trainingSprite->height = 48;
    trainingSprite->depth = kStaffDepth + 2;
    training->SetActive(false);
    BuildPlate(*holder);
    holders_[static_cast<size_t>(counter)] = holder;
}

void EmployeeScript::BuildPlate(Node& holder) {
    // On the counter's front, which is drawn over the staff: a panel of its own above it.
    Node* plate = holder.CreateChild("Plate");
    // The plate is a child of the holder, which already sits at kStaffY, so that height is taken
    // off again to land on kPlateY.
    plate->position = {0, StoreLayout::kPlateY - StoreLayout::kStaffY, 0};
    plate->AddComponent<platform::Panel>()->depth = kPlateDepth;
    auto* board = plate->AddComponent<Sprite>();
    board->SetImage("Shop/plate");
    board->width = 112;
    board->height = 34;
    for (int s = 0; s < kMaxLevel; ++s) {
        Node* star = plate->CreateChild("Star" + std::to_string(s));
        // The four stars stand at x = -36, -12, 12 and 36, which centres the row on the plate.
        star->position = {-36 + 24.0f * static_cast<float>(s), 1, 0};
        auto* picture = star->AddComponent<Sprite>();
        picture->SetImage("Common/icons/star");
        picture->width = picture->height = 22;
        picture->depth = 1;
    }
    plate->SetActive(false);
}

// Without a shop, shop_ stays null: nothing is drawn here, and LateUpdate and Staff_Click return
// at once.
void EmployeeScript::Start() {
    Node* found = Node::FindByName("ShopCenter");
    shop_ = found ? found->GetComponent<ShopCenterScript>() : nullptr;
    if (!shop_) {
        platform::Log::Error("---------------------NULL SHOPCENTER----------------------");
        return;
    }
    WriteTexts();
    if (Node* box = Part("GiftBox")) box->SetActive(shop_->isUsingItemWeather);
    ShowGift();
    ShowNotice();
    for (int c = 0; c < kCounters; ++c) Redraw(c);
}

void EmployeeScript::WriteTexts() {
    // Update compares this with the player's language and writes the texts again when they differ.
    textsLanguage_ = profileState.player.language;
    bool vietnamese = Vietnamese();
    SetLabel(Part("TxtNotify/Text"), NoStaffText(vietnamese));
    for (int c = 0; c < kCounters; ++c)
        SetLabel(Part("Frame" + std::to_string(c) + "/Main/Btn_Fire/Label"), StoreText(StoreTextKey::Fire, vietnamese));
}

std::string EmployeeScript::NoStaffText(bool vietnamese) {
    const auto& open = missionState.records.townDataMission.buildingsOpen;
    if (std::find(open.begin(), open.end(), TownDataMission::kStaffHouse) != open.end())
        return StoreText(StoreTextKey::Go_town_hire_staff, vietnamese);
    // The town cannot hire yet: the player learns which mission brings the staff house.
    if (!staffHouseOpens_) staffHouseOpens_ = StaffHouseOpening::NextAfter(profileState.player.mission).value_or(0);
    // Zero means no coming mission opens the staff house, so the general notice is used. A mission
    // that was found is kept and not looked up again.
    if (staffHouseOpens_ == 0) return StoreText(StoreTextKey::Go_town_hire_staff, vietnamese);
    return LanguageTables::TextWithNumber(vietnamese, StoreTextKey::Staff_house_opens_in_mission, std::to_string(staffHouseOpens_));
}

void EmployeeScript::ShowNotice() {
    if (Node* notice = Part("TxtNotify")) notice->SetActive(shop_ && shop_->numberOfStaff == 0);
}

void EmployeeScript::ShowGift() {
    auto* level = CommonObjectScript::Instance();
    std::string gift = level ? level->itemSelected : std::string();
    if (auto* sprite = PictureOf(Part("GiftBox"))) sprite->SetImage("Shop/ItemWeather/Hop_" + gift);
}

void EmployeeScript::Update() {
    // The settings can switch the language while the store is shown.
    if (shop_ && textsLanguage_ != profileState.player.language) WriteTexts();
    auto* level = CommonObjectScript::Instance();
    // A new day may bring weather the chosen gift suits: the box shows it again.
    if (level && level->countTimeOneDay == 0) ShowGift();
}

void EmployeeScript::LateUpdate() {
    if (!shop_) return;
    for (int c = 0; c < kCounters; ++c) {
        auto i = static_cast<size_t>(c);
        if (!shop_->changeStaffs[i]) continue;
        // Cleared before drawing, so a flag raised during Redraw would survive to the next frame.
        // Several changes in one frame cost a single redraw.
        shop_->changeStaffs[i] = false;
        Redraw(c);
    }
    // numberOfStaff has no change flag, so the notice is set again every frame.
    ShowNotice();
}

// Brings the care item, the frame and the figure of one counter in line with its Staff record. It
// also serves as the null check for ShowFigure, which uses the holder without testing it.
void EmployeeScript::Redraw(int counter) {
    Node* holder = Holder(counter);
    if (!holder || !shop_) return;
    const Staff& staff = shop_->staffDatas[static_cast<size_t>(counter)];
    Node* care = holder->Find("Care");
    if (!staff.IsHired()) {
        if (care) care->SetActive(false);
        // Also needed for an empty counter: this removes the figure of a fired staff member and
        // hides the plate.
        ShowFigure(counter);
        return;
    }
    if (staff.IsBeingCaredFor()) {
        if (auto* sprite = PictureOf(care)) sprite->SetImage(CarePicture(Animation(staff.statement)));
        if (care) care->SetActive(true);
        // A staff member being cared for has no open frame; Staff_Click likewise refuses to open
        // one until the care ends.
        ShowFrame(counter, false);
    } else if (care) {
        care->SetActive(false);
    }
    ShowFigure(counter);
}

// shownFigure_ holds the name of the figure node now under the holder, empty for none. The node is
// replaced only when that name changes; a mere change of state just swaps its picture.
void EmployeeScript::ShowFigure(int counter) {
    Node* holder = Holder(counter);
    const Staff& staff = shop_->staffDatas[static_cast<size_t>(counter)];
    // Levels count from 1 but figure names from 0, so "sakura" at level 2 is the node and picture
    // folder "sakura1".
    std::string name = staff.IsHired() ? staff.GetName() + std::to_string(staff.levelStaff - 1) : std::string();
    auto& shown = shownFigure_[static_cast<size_t>(counter)];
    if (shown != name) {
        // Hired, fired, or trained to the next level: the figure of the new level takes its place.
        if (Node* old = shown.empty() ? nullptr : holder->Find(shown)) old->Destroy();
        if (!name.empty()) {
            Node* figure = holder->CreateChild(name);
            auto* sprite = figure->AddComponent<Sprite>();
            sprite->width = kFigureWidth;
            sprite->height = kFigureHeight;
            sprite->depth = kStaffDepth;
            figure->AwakeTree();
        }
        shown = name;
    }
    if (Node* alert = holder->Find("Alert")) alert->SetActive(staff.HasProblem());
    // Matches both "training" and "training_stand".
    if (Node* training = holder->Find("Training")) training->SetActive(staff.statement.rfind("training", 0) == 0);
    if (Node* plate = holder->Find("Plate")) {
        plate->SetActive(staff.IsHired());
        // At level 2, Star0 and Star1 are shown and Star2 and Star3 hidden.
        for (int s = 0; s < kMaxLevel; ++s)
            if (Node* star = plate->Find("Star" + std::to_string(s))) star->SetActive(s < staff.levelStaff);
    }
    if (name.empty()) return;
    Node* figure = holder->Find(name);
    if (!figure) {
        platform::Log::Warning("NULL Object");
        return;
    }
    if (auto* sprite = PictureOf(figure)) sprite->SetImage(FigurePicture(name, staff.statement));
}

// Taps are ignored while a fire question is pending, so no other frame opens before it is
// answered.
void EmployeeScript::Staff_Click(Node& staffObject) {
    if (!shop_ || firePending_) return;
    // "Counter2" has '2' at position 7, which gives 2; a shorter name gives -1 and is turned away
    // by the range check.
    int counter = staffObject.name.size() > 7 ? staffObject.name[7] - '0' : -1;
    if (counter < 0 || counter >= kCounters) return;
    const Staff& staff = shop_->staffDatas[static_cast<size_t>(counter)];
    if (!staff.IsHired() || staff.IsBeingCaredFor()) return;
    // A problem comes before the frame: the tap starts the care, and the flag that Care raises
    // gets the counter redrawn.
    if (staff.HasProblem()) {
        shop_->Care(counter);
        AudioControl::DPlaySound(SoundName::Click1);
        return;
    }
    // Must be read before CloseEverything, after which OpenFrame no longer reports this counter. A
    // tap on the counter whose frame is open therefore only closes it.
    bool open = OpenFrame() != counter;
    CloseEverything();
    if (open) ShowFrame(counter, true);
    AudioControl::DPlaySound(SoundName::Click1);
}

StorePopup* EmployeeScript::Popup(const std::string& path) const {
    Node* node = Part(path);
    return node ? node->GetComponent<StorePopup>() : nullptr;
}

StorePopup* EmployeeScript::FramePopup(int counter) const { return Popup("Frame" + std::to_string(counter)); }

int EmployeeScript::OpenFrame() const {
    for (int c = 0; c < kCounters; ++c)
        if (StorePopup* frame = FramePopup(c); frame && frame->IsOpen()) return c;
    return -1;
}

bool EmployeeScript::ChooserOpen() const {
    StorePopup* chooser = Popup("GiftBox/Chooser");
    return chooser && chooser->IsOpen();
}

// Callers may pass the -1 of OpenFrame when nothing is open; no pop-up is found for it and the
// call does nothing.
void EmployeeScript::ShowFrame(int counter, bool open) {
    StorePopup* frame = FramePopup(counter);
    if (!frame) return;
    if (!open) {
        if (frame->IsOpen()) frame->Close();
        return;
    }
    Node& root = frame->GetNode();
    const Staff& staff = shop_->staffDatas[static_cast<size_t>(counter)];
    // The values are written at opening time; a frame that is already open does not follow later
    // changes.
    SetLabel(root.Find("Main/Level"), fmt::format("{} {}", StoreText(StoreTextKey::Staff_level, Vietnamese()), staff.levelStaff));
    SetLabel(root.Find("Main/Speed"), std::to_string(staff.speed));
    SetLabel(root.Find("Main/Health"), std::to_string(staff.health));
    SetLabel(root.Find("Main/Mental"), std::to_string(staff.mental));
    frame->Open();
}

// The counter is taken from the open frame, so it has to be read before that frame is closed.
void EmployeeScript::FireStaff() {
    indexPopup = OpenFrame();
    if (indexPopup < 0) {
        platform::Log::Warning("fire was pressed with no staff frame open");
        return;
    }
    ShowFrame(indexPopup, false);  // indexPopup stays the counter the confirmation is about
    firePending_ = true;
    AudioControl::DPlaySound(SoundName::Click1);
    // The game's confirmation box answers; the store scene may be gone by then.
    auto answer = [self = platform::NodeRef(&GetNode())](const char* button) {
        if (Node* node = self.Get())
            if (auto* employees = node->GetComponent<EmployeeScript>()) employees->Popup_Fire(button);
    };
    LanguageTables::EnsureGeneral();
    GameCalls::AskConfirm(
        LanguageTables::Text(TextKey::Fire_staff), LanguageTables::Text(TextKey::Fire_staff_detail), [answer] { answer("Btn_Ok"); },
        [answer] { answer("Btn_Cancel"); });
}

// Clearing firePending_ makes a second answer to the same question do nothing.
void EmployeeScript::Popup_Fire(const std::string& button) {
    if (!firePending_) return;
    if (button == "Btn_Ok" && shop_ && indexPopup >= 0) {
        shop_->Fire(indexPopup);
        // Draws the empty counter at once; the flag set by Fire makes LateUpdate draw it again
        // with the same result.
        Redraw(indexPopup);
    }
    firePending_ = false;
    indexPopup = -1;
    AudioControl::DPlaySound(SoundName::Click1);
}

// Works as a toggle, but only while the store has staff.
void EmployeeScript::GiftBox_Click() {
    StorePopup* chooser = Popup("GiftBox/Chooser");
    if (!shop_ || shop_->numberOfStaff < 1 || !chooser) return;
    if (chooser->IsOpen()) {
        chooser->Close();
        return;
    }
    // One pop-up at a time.
    if (!firePending_) ShowFrame(OpenFrame(), false);
    chooser->Open();
}

// The node's name is the gift's code. It becomes part of the picture path and is compared with the
// weather in ShopCenterScript, so renaming a chooser node breaks both.
void EmployeeScript::ItemWeather_Click(Node& item) {
    if (auto* level = CommonObjectScript::Instance()) level->itemSelected = item.name;
    ShowGift();
    // GiftBox_Click toggles, so without this test it would open a closed chooser.
    if (ChooserOpen()) GiftBox_Click();
    AudioControl::DPlaySound(SoundName::Click1);
}

// The three item handlers take no argument; each finds its own node and passes it to the shared
// handler.
void EmployeeScript::ItemKem_Click() {
    if (Node* item = Part("GiftBox/Chooser/Main/Kem")) ItemWeather_Click(*item);
}
void EmployeeScript::ItemO_Click() {
    if (Node* item = Part("GiftBox/Chooser/Main/O")) ItemWeather_Click(*item);
}
void EmployeeScript::ItemGangtay_Click() {
    if (Node* item = Part("GiftBox/Chooser/Main/Gangtay")) ItemWeather_Click(*item);
}

// A tap beside the pop-ups closes them, except during the guide or while the fire question waits.
void EmployeeScript::BG_Click() {
    if (levelState.isGuide || firePending_) return;
    CloseEverything();
}

void EmployeeScript::CloseEverything() {
    ShowFrame(OpenFrame(), false);
    if (StorePopup* chooser = Popup("GiftBox/Chooser"); chooser && chooser->IsOpen()) chooser->Close();
}

void EmployeeScript::NavigateCity() {
    if (auto* level = CommonObjectScript::Instance()) level->City_Click();
}
