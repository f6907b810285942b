#pragma once

#include <memory>
#include <string>

#include "common/GuideAction.hpp"
#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"
#include "tutorial/GuideRules.hpp"
#include "tutorial/GuideSteps.hpp"

class PanelHelpController;

/// A guide that reads its mission's step file and moves one step per count: a tap on its help
/// panel or one accepted action on a hooked control. It shows each step's line on the panel and
/// its pointers (circles, hands) under its child "Circle", leaves the player only the command
/// button a step needs, and hands over to the next place or ends the tutorial. The farm's and
/// the store's guides are this class for their place.
class GuideScript : public platform::Component {
public:
    static inline const std::string kPointerHolder = "Circle";
    static inline const std::string kPanelName = "PanelHelp";

    /// The guide of the place on screen, or nullptr.
    static GuideScript* Running();
    /// Reports a player's action on a hooked control: whether the control may act now. Counts it
    /// when it is what the current step waits for. Outside a tutorial every control acts.
    static bool Takes(const GuideEvent& event);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// With false, a hooked action was accepted: the panel counts it and the guide moves on the
    /// next frame. With true, the guide moves to its next step.
    void NextGuideText(bool bytext);

    GuidePlace Place() const { return place_; }
    int Step() const { return indexGuide; }
    /// The line on the panel, empty while the panel is hidden.
    const std::string& Line() const { return shownLine_; }
    /// What the current step waits for.
    GuideEvent Awaited() const;
    /// The path of the control the current step waits for ("" when there is none on screen).
    std::string TargetPath() const;
    PanelHelpController* Panel() const;

    int level = 0;
    int ranger = 0;
    int indexGuide = 0;
    bool isVN = false;
    bool isHideByNew = false;
    std::string tempStr;
    /// Seconds until the current step's delayed pointers appear.
    float countTimeShow = 0;

protected:
    explicit GuideScript(GuidePlace place) : place_(place) {}

private:
    bool Runs() const;
    std::string StepFile() const;
    void LoadingAssets();
    void FollowNewItemsPopup();
    void CountReentry();
    void IgnorePanelTapsWhileWaiting();
    void ShowDelayedPointers();
    void Turn(const GuideTurn& turn);
    void getTextGuide();
    void getControlGuide();
    void getCircleAndHand(const GuidePointer& pointer, platform::Node& holder);
    void ClearPointers();
    void SetPointersShown(bool shown);
    void SetPanelShown(bool shown);
    void LeaveOnly(CommandButton button);
    void Finish();

    GuidePlace place_;
    std::unique_ptr<GuideSteps> textGuideXML_;
    platform::NodeRef panelHelp_;
    std::string shownLine_;
    /// The current step's count came from its action (or from a place left), not from the panel.
    bool actionCounted_ = false;
};
