#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

class ItemAbstract;
class ItemTask;

/// The target list the level's task button slides in. It lives under the sound player for the
/// whole run; the mission dialog fills it with one row per target. Every frame the rows follow
/// their records; once every row is ticked the list offers to finish the mission early (once).
class DialogTask final : public platform::Component {
public:
    static inline const std::string kRowTemplate = TemplateName::ItemTask;
    static constexpr float kHiddenX = -1080;  // off the left edge of the screen
    static constexpr float kSlideSeconds = 0.4f;

    /// The list of the run, or nullptr before the sound player is there.
    static DialogTask* Find();
    /// Replaces the rows with the targets of the mission read last.
    static void FillFromMission();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void AddItemTask(const std::string& content, ItemAbstract* itemAbstract);
    void RemoveAllItem();
    void Show();
    void HideButton();
    /// Asks the early-finish question again, for a player who declined it once.
    void FinishButton();
    std::vector<ItemTask*> Rows() const;
    /// The money now against the star goals ("You have 2,000 $: 350 $ more for 2 stars"): the
    /// stars beyond the first come from the money the play ends with.
    static std::string MoneyAgainstStars(bool vietnamese, std::int64_t money);

    bool isShow = false;
    bool isEnable = false;
    bool checkShowAskResult = false;

private:
    void StarPreview();
    void ShowTip();
    void AskEarlyFinish();
    /// The Finish button shows once every target is met and the question was declined.
    void ShowFinishButton();
    void SetStarsVisible(bool one, bool two, bool three);
    /// The rows' texts in the language chosen since they were written.
    void Relabel();

    platform::NodeRef main_;
    platform::NodeRef grid_;
    bool duplicate_ = false;
    int languageSeen_ = 0;
};
