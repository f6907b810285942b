/*
 * Shows the queued warnings one after another in a bar that fits the text. AddWarning and
 * RemoveWarning are static and change only levelState.warnings, so they need no view; Update does
 * the showing. When no message is on view it calls ChooseMessage, then lets timeViewCount run up
 * to timeView, and RemoveShown takes the message out and asks for the next choice. countAtView is
 * the shown message's position in the queue and must follow each removal.
 */
#include "level/WarningTextView.hpp"

#include <algorithm>

#include "common/LanguageTables.hpp"
#include "level/LevelState.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/Node.hpp"
#include "platform/Time.hpp"
#include "platform/Tween.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Sprite.hpp"

using platform::Node;

namespace {
// The bar's art: the text starts right of the warning socket and keeps a margin at the right end.
constexpr float kTextLeft = 74;
constexpr float kTextRight = 34;
constexpr float kMinBarWidth = 300;
}  // namespace

void WarningTextView::AddWarning(const WarningTextClass& warning) {
    LevelState::Warnings& warnings = levelState.warnings;
    bool queued = std::any_of(warnings.queueWarning.begin(), warnings.queueWarning.end(),
                              [&warning](const WarningTextClass& w) { return w.type == warning.type; });
    // Written on each call, so it tells about the latest one only. A refused message is dropped
    // even if its key differs from the queued one.
    warnings.isDenyAdd = queued;
    if (!queued) warnings.queueWarning.push_back(warning);
}

void WarningTextView::RemoveWarning(int type) {
    LevelState::Warnings& warnings = levelState.warnings;
    const int count = static_cast<int>(warnings.queueWarning.size());
    // Raising the elapsed time to the full timeView makes the next Update fail its time check and
    // call RemoveShown.
    if (warnings.countAtView >= 0 && warnings.countAtView < count &&
        warnings.queueWarning[static_cast<size_t>(warnings.countAtView)].type == type) {
        // The message on view leaves through the view, which then picks the next one.
        warnings.timeViewCount = warnings.timeView;
        return;
    }
    // Runs backwards so that an erase shifts only entries already visited. If the view is at 2 and
    // entry 0 goes, the shown message moves to 1.
    for (int i = count - 1; i >= 0; --i) {
        if (warnings.queueWarning[static_cast<size_t>(i)].type != type || i == warnings.countAtView) continue;
        warnings.queueWarning.erase(warnings.queueWarning.begin() + i);
        // Messages before the one on view shift it forward; its position must follow.
        if (i < warnings.countAtView) --warnings.countAtView;
    }
}

void WarningTextView::Awake() {
    anchorControl = GetNode().FindRequired("Frame");
    if (Node* frame = anchorControl.Get()) {
        bar_ = frame->GetComponent<platform::Sprite>();
        if (Node* label = frame->FindRequired("Label")) LBWarningText = label->GetComponent<platform::Label>();
    }
    isUpdate = true;
}

void WarningTextView::Update() {
    LevelState::Warnings& warnings = levelState.warnings;
    Node* frame = anchorControl.Get();
    if (warnings.queueWarning.empty()) {
        if (LBWarningText) LBWarningText->SetText("");
        if (frame) frame->SetActive(false);
        // Makes the first message queued after this one be chosen afresh.
        isUpdate = true;
        return;
    }
    if (frame) frame->SetActive(true);
    const int count = static_cast<int>(warnings.queueWarning.size());
    // A more urgent message that arrives later does not interrupt the one on view; it is
    // considered at the next choice.
    if (isUpdate || warnings.countAtView < 0 || warnings.countAtView >= count) ChooseMessage();
    // ChooseMessage has already stored the version, so this rewrites the text only after a
    // language change.
    if (languageSeen_ != LanguageTables::state.version) WriteMessage();
    if (warnings.timeViewCount < warnings.timeView) {
        warnings.timeViewCount += platform::Time::state.deltaTime;
        if (LBWarningText) LBWarningText->SetText(textWarning);
    } else {
        RemoveShown();
    }
}

void WarningTextView::ChooseMessage() {
    LevelState::Warnings& warnings = levelState.warnings;
    // The queue must not be empty, which Update has checked. With types 7, 3, 5 queued the result
    // is position 1.
    auto most = std::min_element(warnings.queueWarning.begin(), warnings.queueWarning.end(),
                                 [](const WarningTextClass& a, const WarningTextClass& b) { return a.type < b.type; });
    warnings.countAtView = static_cast<int>(most - warnings.queueWarning.begin());
    typeWarning = most->type;
    isUpdate = false;
    WriteMessage();
    PopIn();
}

void WarningTextView::WriteMessage() {
    languageSeen_ = LanguageTables::state.version;
    const LevelState::Warnings& warnings = levelState.warnings;
    if (warnings.countAtView < 0 || warnings.countAtView >= static_cast<int>(warnings.queueWarning.size())) return;
    textWarning = warnings.queueWarning[static_cast<size_t>(warnings.countAtView)].Text();
    if (LBWarningText) LBWarningText->SetText(textWarning);
    FitBar();
}

void WarningTextView::FitBar() {
    // A text 100 wide needs 74 + 100 + 34 = 208 and gets the minimum of 300; one 250 wide gets
    // 358.
    if (bar_ && LBWarningText)
        if (platform::Canvas* canvas = platform::Engine::GetCanvas())
            bar_->width = std::max(kMinBarWidth, kTextLeft + canvas->MeasureText(LBWarningText->style, textWarning, 0).x + kTextRight);
}

void WarningTextView::PopIn() {
    Node* frame = anchorControl.Get();
    if (!frame) return;
    // A new message pops in so that the eye catches it.
    platform::Tween::KillAll(*frame, platform::Tween::Property::Scale);
    frame->scale = {0.85f, 0.85f};
    platform::Tween::ScaleTo(*frame, {1, 1}, 0.25f).SetEase(platform::Ease::OutBack).Unscaled();
}

void WarningTextView::RemoveShown() {
    LevelState::Warnings& warnings = levelState.warnings;
    // countAtView must be a valid position here; the check in Update before the time test ensures
    // it.
    warnings.queueWarning.erase(warnings.queueWarning.begin() + warnings.countAtView);
    warnings.timeViewCount = 0;
    warnings.countAtView = -1;
    isUpdate = true;
}
