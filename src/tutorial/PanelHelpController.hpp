#pragma once

#include <string>
#include <vector>

#include "platform/Component.hpp"

namespace platform {
class Animator;
class Label;
class Node;
class Widget;
}  // namespace platform

/// The tutorials' help panel ("Common/PanelHelp"): the help girl beside a speech bubble that
/// shows one line at a time, with a next button. It slides in from the side the girl stands on:
/// "RightToLeft" (the default) has her on the right; any other orientation mirrors the panel.
/// A tap on the bubble or on the next button counts one click and makes the girl talk; the guides
/// and the panel schedule read the count to know the player has read the line.
class PanelHelpController final : public platform::Component {
public:
    static inline const std::string kRightToLeft = "RightToLeft";
    static inline const std::string kLeftToRight = "LeftToRight";

    /// Set by the maker before the panel's first frame; later changes do nothing.
    void SetOrientationPanel(const std::string& orientation) { orientationPanel = orientation; }
    /// The line waits for the panel's next frame.
    void SetTextView(const std::string& text);
    /// Shows or hides the whole panel; a hidden panel draws nothing and takes no taps.
    void SetStatusHelp(bool isView);
    bool IsShown() const { return shown_; }

    void BtnNext_Click();
    void OnClick();
    /// The end of the slide-in.
    void CompleteAnimation();
    /// A hooked action the guide accepted counts as a click too, also while the panel is hidden
    /// (a step without a line is passed by its action alone).
    void CountAction() { ++countClick; }

    void Awake() override;
    void Start() override;
    void Update() override;

    std::string orientationPanel = kRightToLeft;
    bool updateText = false;
    std::string textView;
    int countClick = 0;
    platform::Label* label = nullptr;
    platform::Node* backgroundLabel = nullptr;

private:
    void Mirror();
    void CollectWidgets();
    void Talk();

    std::vector<platform::Widget*> widgets_;
    platform::Animator* animator_ = nullptr;
    bool shown_ = true;
};
