/*
 * Ends a play and presents its outcome. ShowResult finds or builds the dialog and runs Show, which
 * ends the level, derives stars and reward from the targets and the money, fills the panel, copies
 * the target rows and stores the result, all in one call. The star or fail animation follows once
 * the panel has popped in. Both buttons go through Close, which then leads back to the map or to
 * the question about another try.
 */
#include "frontend/DialogResult.hpp"

#include <algorithm>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/DString.hpp"
#include "common/DialogAbs.hpp"
#include "common/GameCalls.hpp"
#include "common/LanguageTables.hpp"
#include "common/SceneNames.hpp"
#include "common/SoundNames.hpp"
#include "common/TextKeys.hpp"
#include "factory/FactoryState.hpp"
#include "frontend/DialogConfirm.hpp"
#include "frontend/DialogMotion.hpp"
#include "frontend/DialogTask.hpp"
#include "frontend/FrontendState.hpp"
#include "frontend/ItemTask.hpp"
#include "frontend/LoadingScene.hpp"
#include "frontend/MissionControl.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "level/ParticleResult.hpp"
#include "mission/MissionState.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Grid.hpp"
#include "profile/AudioControl.hpp"
#include "profile/DataCache.hpp"
#include "profile/DialogAchievement.hpp"
#include "profile/ProfileState.hpp"
#include "profile/VariableSystem.hpp"

using platform::Node;

namespace {
// The stars and the fail stamp start at eight times their size and shrink to 1, so they seem to
// land on the panel.
constexpr float kStampScale = 8;
constexpr const char* kStars[] = {"Main/Stars/Star1", "Main/Stars/Star2", "Main/Stars/Star3"};
}  // namespace

DialogResult* DialogResult::Find() {
    Node* node = Node::FindByName("DialogResult");
    return node ? node->GetComponent<DialogResult>() : nullptr;
}

// A play with unmet targets earns nothing, whatever the money. With sums of 1000 and 1500, a
// completed play gets 1 star at 900, 2 at 1200 and 3 at 1500, since a sum reached exactly counts.
int DialogResult::StarsFor(bool complete, long long money) {
    if (!complete) return 0;
    int stars = 1;
    if (money >= missionState.records.starMission.twoStar) stars = 2;
    // Its own test: a file whose three-star sum lies below the two-star sum still gives three.
    if (money >= missionState.records.starMission.threeStar) stars = 3;
    return stars;
}

void DialogResult::ShowResult() {
    if (DialogResult* open = Find()) {
        // A play ends once; a second call (a time-out during the early finish) changes nothing.
        platform::Log::Info("the result of mission {} is already shown", profileState.player.mission);
        // A dialog that is on the screen but has not run Show is started here; shown_ keeps the
        // rewards from being paid twice.
        if (!open->shown_) open->Show();
        return;
    }
    Node* parent = Node::FindByName("AudioControl");
    if (!parent) parent = platform::SceneManager::SceneContainer();
    Node* node = platform::SceneLoader::Instantiate(kTemplate, parent);
    if (auto* dialog = node->GetComponent<DialogResult>()) dialog->Show();
}

// Gives up the hold taken in Show even when the dialog is destroyed without passing through Close.
void DialogResult::OnDestroy() { DialogAbs::Release(this); }

void DialogResult::Awake() {
    GetNode().tag = "Result";
    DialogMotion::Show(GetNode(), "Main", false);
    DialogMotion::Show(GetNode(), "Black", false);
    DialogMotion::Show(GetNode(), "Particle", false);
}

// Sets star and reward, so it has to run before StoreResult and RevealStars, which read them.
// Rewards are listed by star count from index 0: 2 stars take entry 1. A play with 0 stars leaves
// early, without fireworks, achievement or heart.
void DialogResult::DecideStars() {
    star = StarsFor(frontendState.taskList.complete, levelState.dollar);
    reward = star > 0 ? missionState.records.starMission.reward[static_cast<size_t>(star - 1)] : 0;
    if (star == 0) {
        AudioControl::DPlaySound(SoundName::Thua);
        return;
    }
    DialogMotion::Show(GetNode(), "Particle", true);
    if (Node* particles = GetNode().FindRequired("Particle"))
        for (float x : {-420.0f, -210.0f, 0.0f, 210.0f, 420.0f}) {
            Node* firework = platform::SceneLoader::Instantiate(ParticleResult::kTemplate, particles);
            firework->position = {x, -330, 0};
        }
    DialogAchievement::AddDataAchievement(1, 1);
    // The heart paid to start a play comes back with a win.
    AudioControl::AddHeart(1);
    AudioControl::DPlaySound(SoundName::Thang);
}

void DialogResult::WriteTexts() {
    Node& root = GetNode();
    auto text = [](const char* key) { return LanguageTables::Text(key); };
    // Stays 0 until StoreResult writes the final amount, because a repeated result can still
    // change the reward.
    DialogMotion::SetText(root, "Main/Reward/Label", "0");
    DialogMotion::SetText(root, "Main/Target", text(TextKey::Require));
    DialogMotion::SetText(root, "Main/Score", text(TextKey::Your_Score));
    DialogMotion::SetText(root, "Main/RewardTitle", text(TextKey::Reward));
    DialogMotion::SetText(root, "Main/Ok/Label", text(TextKey::Ok));
    DialogMotion::SetText(root, "Main/TryAgain/Label", text(TextKey::Try_Again));
    DialogMotion::SetText(root, "Main/RewardCustomerTitle", text(TextKey::Bonus_customer_rate));
    DialogMotion::SetText(root, "Main/Stars/LbStar1", text(TextKey::All_target));
    DialogMotion::SetText(root, "Main/Logo/Title", text(TextKey::MISSION) + " " + std::to_string(profileState.player.mission));
    DialogMotion::SetText(root, "Main/Stars/LbStar2", DString::ConvertString(missionState.records.starMission.twoStar));
    DialogMotion::SetText(root, "Main/Stars/LbStar3", DString::ConvertString(missionState.records.starMission.threeStar));
    DialogMotion::SetText(root, "Main/Score/Label", DString::ConvertString(levelState.dollar));
}

// Rebuilds the level's target rows inside the result panel with their finished state, leaving the
// originals in the task list. If the grid or the list is missing, no rows are copied.
void DialogResult::CopyRows() {
    Node* grid = GetNode().FindRequired("Main/Grid");
    DialogTask* list = DialogTask::Find();
    if (!grid || !list) return;
    for (ItemTask* row : list->Rows()) {
        Node* copy = platform::SceneLoader::Instantiate(kRowTemplate, grid);
        if (auto* item = copy->GetComponent<ItemTask>()) {
            item->SetDataForResult(row->content, row->item, row->typeShow1, row->finish);
            item->Refresh();
        }
    }
    if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
    list->HideButton();
}

// The stored stars are compared before UpdateMissionScore receives the new ones, since afterwards
// the result could be measured against itself. A mission stored with 3 stars and replayed for 2
// pays 1 diamond; one stored with 1 star and replayed for 2 pays the full two-star reward.
void DialogResult::StoreResult() {
    const int mission = profileState.player.mission;
    if (star > 0 && mission >= 1 && mission <= DataCache::kMissionCount &&
        profileState.tables.dataMissionCache[static_cast<size_t>(mission - 1)].Star >= star)
        reward = 1;  // the same stars again pay a token diamond
    VariableSystem::AddDiamond(reward);
    // The customer bonus is added on a lost play too, when the reward is 0.
    VariableSystem::AddDiamond(levelState.rewardCustomerRate);
    DataCache::UpdateMissionScore(levelState.dollar, star, mission, 1);
    if (star > 0) {
        if (mission < DataCache::kMissionCount) DataCache::SetMeCurrentMission(mission + 1);
        DataCache::SaveMissionDataCache(true);
        // The last mission stays the current one: there is no mission after it to report.
        GameCalls::PostMeCurrentMission(std::min(mission + 1, DataCache::kMissionCount));
    } else {
        DataCache::SaveMissionDataCache(false);
    }
    DialogMotion::SetText(GetNode(), "Main/Reward/Label", std::to_string(reward));
    DialogMotion::SetText(GetNode(), "Main/RewardCustomer/Label", std::to_string(levelState.rewardCustomerRate));
}

// The outcome is decided and stored before this call returns; the animations started here only
// present it, so the payment does not depend on them finishing.
void DialogResult::Show() {
    // Everything the end of a play stores (the used items, the heart won back, the rewards, the
    // next mission, the stars and the counters) is one change.
    platform::Preferences::Transaction result;
    LanguageTables::EnsureGeneral();
    shown_ = true;
    EndTheLevel(levelState);
    platform::Time::SetScale(1);
    MissionControl::ResetAllItem();
    LoadingScene::HideLoadingScene();
    DialogAbs::Hold(this);
    if (Node* stamp = GetNode().FindRequired("Main/MissionFail")) {
        stamp->SetActive(false);
        stamp->scale = {kStampScale, kStampScale};
        stamp->alpha = 0;
    }
    for (const char* path : kStars)
        if (Node* picture = GetNode().FindRequired(path)) {
            picture->SetActive(false);
            picture->scale = {kStampScale, kStampScale};
        }
    DecideStars();
    WriteTexts();
    DialogMotion::Show(GetNode(), "Black", true);
    // The game clock stops after one real second. The panel and star moves are unscaled, so they
    // carry on while it stands still.
    platform::Tween::DelayedCall(GetNode(), 1, [] { platform::Time::SetScale(0); }).Unscaled();
    // The pop runs on the Main child, so its callback checks that the dialog's own node still
    // exists before using this.
    platform::NodeRef self(&GetNode());
    if (Node* main = GetNode().FindRequired("Main"))
        DialogMotion::PopIn(*main, 0.4f, [this, self] {
            if (self.Get()) RevealStars();
        });
    CopyRows();
    StoreResult();
    platform::Log::Info("mission {} ended with {} money: {} star(s), {} diamond(s)", profileState.player.mission, levelState.dollar, star,
                        reward);
}

// Stars appear one after another, while a play with 0 stars gets the fail stamp, which shrinks and
// fades in over half a second.
void DialogResult::RevealStars() {
    if (star > 0) {
        RevealStar(0);
        return;
    }
    Node* stamp = GetNode().FindRequired("Main/MissionFail");
    if (!stamp) return;
    stamp->SetActive(true);
    platform::Tween::ScaleTo(*stamp, {1, 1}, 0.5f).SetEase(platform::Ease::InOutQuart).Unscaled();
    platform::Tween::FadeTo(*stamp, 1, 0.5f).Unscaled();
}

// A star that has landed starts the next. With star at 2, index 0 leads to index 1 because 1 < 2,
// and the chain ends there because 2 < 2 is false.
void DialogResult::RevealStar(int which) {
    Node* picture = GetNode().FindRequired(kStars[which]);
    if (!picture) return;
    picture->SetActive(true);
    platform::NodeRef self(&GetNode());
    platform::Tween::ScaleTo(*picture, {1, 1}, 0.5f).SetEase(platform::Ease::OutExpo).Unscaled().OnComplete([this, self, which] {
        if (self.Get() && which + 1 < star) RevealStar(which + 1);
    });
}

// closing_ stays set, so a second press does nothing, and then has to lead to the node being
// destroyed, as both button handlers arrange. It is called without a check, so it must not be
// empty.
void DialogResult::Close(std::function<void()> then) {
    if (closing_) return;
    closing_ = true;
    AudioControl::DPlaySound(SoundName::Click1);
    DialogAbs::Release(this);
    platform::Time::SetScale(1);
    Node* main = GetNode().FindRequired("Main");
    platform::NodeRef self(&GetNode());
    auto done = [this, self, then = std::move(then)] {
        if (!self.Get()) return;
        if (Node* grid = GetNode().Find("Main/Grid"))
            for (const auto& row : grid->Children()) row->Destroy();
        DialogMotion::Show(GetNode(), "Main", false);
        DialogMotion::Show(GetNode(), "Black", false);
        then();
    };
    if (main)
        DialogMotion::PopOut(*main, 0.4f, done);
    else
        done();
}

void DialogResult::BackToMap() {
    LoadingScene::ShowLoadingScene(SceneName::Mission, true);
    GetNode().Destroy();
}

void DialogResult::OkButton() {
    Close([this] { BackToMap(); });
}

void DialogResult::TryAgainButton() {
    // The node outlives the closing here: it waits with its panel hidden until the question is
    // answered. Yes restarts the mission and destroys the node; no returns to the map as OkButton
    // does.
    Close([this] {
        DialogConfirm* question = DialogConfirm::Create();
        if (!question) {
            BackToMap();
            return;
        }
        platform::NodeRef self(&GetNode());
        question->ShowDialog(
            LanguageTables::Text(TextKey::Try_Again), LanguageTables::Text(TextKey::try_again_detail),
            [self] {
                factoryState.RebuildOnNextVisit();
                CreateAndControlPanelHelp::Restart();
                MissionControl::ShowTryAgain();
                if (Node* node = self.Get()) node->Destroy();
                platform::Time::SetScale(1);
            },
            [this, self] {
                platform::Time::SetScale(1);
                if (self.Get()) BackToMap();
            });
    });
}
