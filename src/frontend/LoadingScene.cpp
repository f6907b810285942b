/*
 * Carries a change of scene through its stages, one Update at a time. ShowLoading stores the
 * scene's name; after a wait Update starts the load and clears the name, and from then on async_
 * feeds the bar until the hold at 100 % ends and the overlay hides. Both waits share time_delay,
 * which therefore goes back to 0 after each. The static functions reach the one overlay that
 * claimed `kept`, and the two callbacks belong to a single load.
 */
#include "frontend/LoadingScene.hpp"

#include <utility>

#include "common/DialogAbs.hpp"
#include "common/KeptOnce.hpp"
#include "common/SceneNames.hpp"
#include "platform/Engine.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "platform/Time.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/ProgressBar.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;

namespace {
// The overlay counts frames in steps of 0.01 and acts on the 20th; the tolerance keeps float
// rounding from turning that into the 21st.
constexpr float kFrameStep = 0.01f;
constexpr float kWait = 0.2f;

KeptOnce<LoadingScene> kept;

LoadingScene* Find() { return kept.Get(); }
}  // namespace

void LoadingScene::ShowLoadingScene(const std::string& scene, bool inGame) { ShowLoadingSceneOrElse(scene, inGame, {}); }

void LoadingScene::ShowLoadingSceneOrElse(const std::string& scene, bool inGame, std::function<void()> onFailed,
                                          std::function<void()> onLoaded) {
    if (LoadingScene* overlay = Find()) {
        // ShowLoading clears both callbacks, so the new ones can be stored only after it.
        overlay->ShowLoading(scene, inGame);
        overlay->onFailed_ = std::move(onFailed);
        overlay->onLoaded_ = std::move(onLoaded);
    } else {
        platform::Log::Error("no loading overlay in scene \"{}\" to load \"{}\"", platform::SceneManager::LoadedSceneName(), scene);
        if (onFailed) onFailed();
    }
}

void LoadingScene::HideLoadingScene() {
    if (LoadingScene* overlay = Find(); overlay && overlay->show) overlay->HideLoading();
}

void LoadingScene::Awake() {
    // Every scene carries an overlay so that any scene can start the game; the first one stays.
    if (!kept.Claim(*this)) {
        duplicate_ = true;
        return;
    }
    main_ = GetNode().FindRequired("Main");
    black_ = GetNode().FindRequired("Black");
    if (Node* bar = GetNode().FindRequired("Main/ProgressBar")) {
        progressBar_ = bar->GetComponent<platform::ProgressBar>();
        if (Node* label = bar->Find("Label")) lbPercent_ = label->GetComponent<platform::Label>();
    }
    HideLoading();
}

void LoadingScene::SetPictures(Node* panel, bool shown) {
    if (!panel) return;
    panel->SetActive(shown);
}

// A new request drops the former load's handle and callbacks, so only the latest caller is told
// how it ended.
void LoadingScene::ShowLoading(const std::string& sceneName, bool inGame) {
    time_delay = 0;
    async_.reset();
    onFailed_ = {};
    onLoaded_ = {};
    show = true;
    // HideLoading left both panels at scale 0. Both are made active below, but just the one scaled
    // up here can be seen: black in the game, main elsewhere.
    if (inGame) {
        if (black_) black_->scale = {1, 1};
    } else if (main_) {
        main_->scale = {1, 1};
    }
    SetPictures(main_.Get(), true);
    SetPictures(black_.Get(), true);
    if (sceneName.empty()) {
        platform::Log::Error("Level scene is empty!");
    } else {
        scene = sceneName;
    }
    // Paired with the Release in HideLoading and in OnDestroy, so the hold also ends when the
    // overlay is destroyed while shown.
    DialogAbs::Hold(this);
}

void LoadingScene::HideLoading() {
    DialogAbs::Release(this);
    show = false;
    for (Node* panel : {main_.Get(), black_.Get()}) {
        if (!panel) continue;
        panel->scale = {0, 0};
        SetPictures(panel, false);
    }
    if (progressBar_) progressBar_->value = 0;
    if (lbPercent_) lbPercent_->SetText("0%");
}

void LoadingScene::OnDestroy() {
    DialogAbs::Release(this);
    kept.Release(*this);
}

void LoadingScene::ResetHidden() { kept.Reset(); }

void LoadingScene::Update() {
    if (duplicate_) return;
    // Comes first because EndFailedLoad drops async_, which makes the steps below pass over the
    // failed load.
    if (show && async_ && async_->failed) EndFailedLoad();
    // Also when the overlay was hidden early (the application paused and resumed while loading).
    if (async_ && async_->isDone && !async_->failed)
        if (auto loaded = std::exchange(onLoaded_, {})) loaded();
    // The hold and the wait after loading are counted in frames: they need not be paced.
    if (!scene.empty() || (show && async_)) platform::Engine::RequestUnpacedFrame();
    if (show && async_) {
        // The cast cuts off the fraction: a progress of 0.999 gives 99, so the hold begins only at
        // a full 100.
        int percent = static_cast<int>(async_->progress * 100);
        if (progressBar_) progressBar_->value = async_->progress;
        if (lbPercent_) lbPercent_->SetText(std::to_string(percent) + "%");
        if (percent >= 100) {
            // Adds a fixed step per frame instead of elapsed time, so the hold ends even while the
            // time scale is 0.
            time_delay += kFrameStep;
            if (time_delay >= kWait - 1e-6f) {
                time_delay = 0;
                async_.reset();
                onFailed_ = {};
                HideLoading();
            }
            if (platform::Time::state.timeScale == 0 && platform::SceneManager::LoadedSceneName() == SceneName::Mission)
                platform::Time::SetScale(1);
        }
    }
    if (!scene.empty()) {
        time_delay += kFrameStep;
        if (time_delay >= kWait - 1e-6f) {
            time_delay = 0;
            async_ = platform::SceneManager::LoadSceneAsync(scene);
            // An empty name ends this stage; left in place, it would start the same load again
            // after the next wait.
            scene.clear();
        }
    }
}

void LoadingScene::EndFailedLoad() {
    // The scene could not be built (the log says why): the player stays where they were.
    platform::Log::Error("the scene \"{}\" did not load", async_->scene);
    async_.reset();
    HideLoading();
    // Moved out before the call, since the callback may ask for another load, and that one sets
    // onFailed_ anew while this function is still running.
    if (auto failed = std::exchange(onFailed_, {})) failed();
}

void LoadingScene::OnApplicationPause(bool paused) {
    // Only the overlay goes: `scene` and async_ are untouched, so a load that is waiting or under
    // way goes on unseen.
    if (!paused && show) HideLoading();
}
