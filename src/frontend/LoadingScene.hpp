#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
struct AsyncLoad;
class ProgressBar;
class Label;
}  // namespace platform

/// The loading overlay on the kept object "LoadingScene": every change of scene goes through it.
/// It waits 20 frames, loads the scene with a progress bar, holds at 100 % for 20 frames and hides.
class LoadingScene final : public platform::Component {
public:
    static void ShowLoadingScene(const std::string& scene, bool inGame);
    /// The same; when the scene cannot be built, onFailed runs once the overlay has hidden and the
    /// player is back where they were; onLoaded runs once the scene has been built.
    static void ShowLoadingSceneOrElse(const std::string& scene, bool inGame, std::function<void()> onFailed,
                                       std::function<void()> onLoaded = {});
    static void HideLoadingScene();
    /// What of this class no other code can reach, back to its start (registered once in the
    /// table of process-wide values).
    static void ResetHidden();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowLoading(const std::string& sceneName, bool inGame);
    void HideLoading();

    // Shown for tests and scripts.
    bool show = false;
    std::string scene;
    float time_delay = 0;

private:
    void SetPictures(platform::Node* panel, bool shown);
    void EndFailedLoad();

    std::shared_ptr<platform::AsyncLoad> async_;
    platform::ProgressBar* progressBar_ = nullptr;
    platform::Label* lbPercent_ = nullptr;
    platform::NodeRef main_;
    platform::NodeRef black_;
    bool duplicate_ = false;
    std::function<void()> onFailed_;
    std::function<void()> onLoaded_;
};
