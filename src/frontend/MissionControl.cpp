#include "frontend/MissionControl.hpp"

#include "common/ProcessValues.hpp"
#include "common/TextKeys.hpp"
#include "common/SoundNames.hpp"
#include "common/SceneNames.hpp"
#include "common/DString.hpp"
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
platform::Label* LabelAt(Node& root, const char* path) {
    Node* node = root.FindRequired(path);
    return node ? node->GetComponent<platform::Label>() : nullptr;
}
}  // namespace

void MissionControl::ShowTryAgain() {
    LoadingScene::ShowLoadingScene(SceneName::Mission, true);
    showDialogTryAgain = true;
}

void MissionControl::ResetAllItem() {
    ProcessValues::ResetGroup("MissionPowerUp.");
    DialogShop::ResetBoughtItem();
}

void MissionControl::Awake() {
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
    if (lbTimeLife) lbTimeLife->SetText(LanguageTables::Text(TextKey::Heart_full_short));
}

void MissionControl::Start() {
    AudioControl::DPlayMusicInstance(SoundName::NhacMenu, true, true, 1.0f);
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

void MissionControl::Update() {
    if (platform::Input::BackPressed()) {
        AudioControl::DPlaySound(SoundName::Click1);
        // A confirmation or another pop-up closes itself on the back key.
        if (!CommonObjectScript::isViewPoppup) LoadingScene::ShowLoadingScene(SceneName::Menu, true);
    }
    RefillHearts();
    if (VariableSystem::heart < 0) VariableSystem::heart = 0;
    if (lbLife) lbLife->SetText(std::to_string(VariableSystem::heart));
    if (lbDiamond) lbDiamond->SetText(std::to_string(VariableSystem::diamond));
}

void MissionControl::HomeButton() {
    AudioControl::DPlaySound(SoundName::Click1);
    LoadingScene::ShowLoadingScene(SceneName::Menu, true);
}

void MissionControl::OnDestroy() {
    VariableSystem::SaveData();
    DataCache::SaveAchievementCache(false);
}
