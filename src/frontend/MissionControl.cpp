#include "frontend/MissionControl.hpp"

#include "common/DString.hpp"
#include "common/DialogAbs.hpp"
#include "frontend/DiamondStoreLink.hpp"
#include "frontend/DialogConfirm.hpp"
#include "frontend/DialogMission.hpp"
#include "frontend/DialogTask.hpp"
#include "mission/MissionData.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "profile/DialogAchievement.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionPowerUp.hpp"
#include "frontend/DataMissionControlNew.hpp"
#include "common/LanguageTables.hpp"
#include "frontend/LoadingScene.hpp"
#include "level/CommonObjectScript.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"
#include "profile/AudioControl.hpp"
#include "profile/HeartRefill.hpp"
#include "profile/DataCache.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
MissionControl* current = nullptr;

// The meta dialogs the back key closes, in the order it closes them.
constexpr const char* kMetaDialogs[] = {"DialogSpecialGift", "DialogSetting", "DialogAchievement", "DialogRefill",
                                        "DialogInfo", "DialogHelp", "DialogDailyGift"};

platform::Label* LabelAt(Node& root, const char* path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<platform::Label>() : nullptr;
}
}  // namespace

void MissionControl::ResetStatics() {
    current = nullptr;
    max_mission = 0;
    countShowDialogLogin = 0;
    countShowRate = 0;
    IdUserFriends.clear();
    showDialogTryAgain = false;
    Language.reset();
    LanguageEN.reset();
    LanguageVI.reset();
}

void MissionControl::ShowTryAgain() {
    LoadingScene::ShowLoadingScene("Mission", true);
    showDialogTryAgain = true;
}

void MissionControl::ResetAllItem() {
    MissionPowerUp::ResetStatics();
    DialogShop::ResetBoughtItem();
}

void MissionControl::Awake() {
    current = this;
    if (VariableSystem::language.empty()) VariableSystem::language = "English";
    lbLife = LabelAt(GetNode(), "Button/Life/Icon/Count");
    lbDiamond = LabelAt(GetNode(), "Button/Diamond/Count");
    lbTimeLife = LabelAt(GetNode(), "Button/Life/Time");
    // Back from a level: its controller and music end here.
    if (Node* level = Node::FindByName("CommonObject")) {
        AudioControl::StopMusic("Nhac nen 2");
        AudioControl::StopMusic("Nhac nen 1");
        level->Destroy();
    }
    // What was bought for a mission lasts one play: an item bought and not used, or granted by
    // a gift on an earlier visit, goes now, before this visit's gifts can grant new ones.
    ResetAllItem();
    LanguageTables::EnsureGeneral();
    ShowHeartsFull();
}

void MissionControl::ShowHeartsFull() {
    // With all hearts the countdown has nothing to count: it says so until a heart is used.
    if (lbTimeLife) lbTimeLife->SetText(LanguageTables::Text("Heart_full_short"));
}

void MissionControl::Start() {
    AudioControl::DPlayMusicInstance("Nhac menu", true, true, 1.0f);
    if (Node* builder = GetNode().FindRequired("ScrollPanel/MapBuilder")) {
        if (auto* map = builder->GetComponent<DataMissionControlNew>()) {
            map->ShowStarMission();
            map->ShowCurrentMission();
        }
    }
}

void MissionControl::RefillHearts() {
    const auto countdown = HeartRefill::Apply(DString::GetTimeNow());
    if (!countdown) {
        ShowHeartsFull();
        return;
    }
    if (lbTimeLife) lbTimeLife->SetText(DString::ConvertSecondsToMinute(static_cast<float>(*countdown)));
}

MissionControl* MissionControl::Instance() { return current; }

DialogAbs* MissionControl::DialogNamed(const char* name) const {
    Node* node = GetNode().Find(std::string("Dialog/") + name);
    return node ? node->GetComponent<DialogAbs>() : nullptr;
}

bool MissionControl::CloseOpenDialogs() {
    bool any = CommonObjectScript::isViewPoppup;
    for (const char* name : kMetaDialogs)
        if (DialogAbs* dialog = DialogNamed(name); dialog && dialog->Show) {
            any = true;
            dialog->HideDialog();
        }
    return any;
}

void MissionControl::HandleBackKey() {
    if (!platform::Input::BackPressed()) return;
    AudioControl::DPlaySound("Click 1");
    // A confirmation closes itself on the back key; the map waits for it.
    if (Node* player = Node::FindByName("AudioControl"); player && player->Find("DialogConfirm")) return;
    if (CloseOpenDialogs()) return;
    DialogAbs* shop = DialogNamed("DialogShop");
    if (shop && shop->Show) {
        shop->HideDialog();
        return;
    }
    if (DialogAbs* mission = DialogNamed("DialogMission"); mission && mission->Show) {
        mission->HideDialog();
        return;
    }
    LoadingScene::ShowLoadingScene("Menu", true);
}

void MissionControl::ReopenAfterTryAgain() {
    if (!showDialogTryAgain) return;
    showDialogTryAgain = false;
    if (DialogTask* list = DialogTask::Find()) list->RemoveAllItem();
    try {
        MissionData::READ_XML(VariableSystem::mission);
    } catch (const platform::DataError& error) {
        platform::Log::Error("mission {} cannot be played again: {}", VariableSystem::mission, error.what());
        return;
    }
    if (auto* dialog = dynamic_cast<DialogMission*>(DialogNamed("DialogMission"))) dialog->ShowDialogMision(VariableSystem::mission);
    DialogAchievement::AddDataAchievement(3, 1);
}

void MissionControl::Update() {
    HandleBackKey();
    RefillHearts();
    if (VariableSystem::heart < 0) VariableSystem::heart = 0;
    if (lbLife) lbLife->SetText(std::to_string(VariableSystem::heart));
    if (lbDiamond) lbDiamond->SetText(std::to_string(VariableSystem::diamond));
    ReopenAfterTryAgain();
}

void MissionControl::AddHeartButton() {
    AudioControl::DPlaySound("Click 1");
    if (VariableSystem::heart < 5) {
        if (DialogAbs* refill = DialogNamed("DialogRefill")) refill->ShowDialog();
        return;
    }
    if (DialogConfirm* notice = DialogConfirm::Create())
        notice->ShowDialogHideCancel(LanguageTables::Text("REFILL"), LanguageTables::Text("Heart_full"), {}, {});
}

void MissionControl::AddDiamondButton() {
    AudioControl::DPlaySound("Click 1");
    DiamondStoreLink::OpenStore();
}

void MissionControl::SettingButton() {
    AudioControl::DPlaySound("Click 1");
    if (DialogAbs* setting = DialogNamed("DialogSetting")) setting->ShowDialog();
}

void MissionControl::ButtonAchievement() {
    AudioControl::DPlaySound("Click 1");
    if (DialogAbs* achievements = DialogNamed("DialogAchievement")) achievements->ShowDialog();
}

void MissionControl::ButtonDailyGift() {
    AudioControl::DPlaySound("Click 1");
    if (DialogAbs* gift = DialogNamed("DialogDailyGift")) gift->ShowDialog();
}

void MissionControl::ButtonSpecialGift() {
    AudioControl::DPlaySound("Click 1");
    if (DialogAbs* gift = DialogNamed("DialogSpecialGift")) gift->ShowDialog();
}

void MissionControl::LoginButton() {
    AudioControl::DPlaySound("Click 1");
    if (DialogConfirm* notice = DialogConfirm::Create())
        notice->ShowDialogHideCancel(LanguageTables::Text("Login"), LanguageTables::Text("Check_Network"), {}, {});
}

void MissionControl::HomeButton() {
    AudioControl::DPlaySound("Click 1");
    LoadingScene::ShowLoadingScene("Menu", true);
}

void MissionControl::OnDestroy() {
    if (current == this) current = nullptr;
    VariableSystem::SaveData();
    DataCache::SaveAchievementCache(false);
}
