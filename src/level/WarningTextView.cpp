#include "level/WarningTextView.hpp"

#include <algorithm>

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

void WarningTextView::AddWarning(const std::string& text, int type) {
    bool queued = std::any_of(queueWarning.begin(), queueWarning.end(), [type](const WarningTextClass& w) { return w.type == type; });
    isDenyAdd = queued;
    if (!queued) queueWarning.push_back({text, type});
}

void WarningTextView::RemoveWarning(int Type) {
    const int count = static_cast<int>(queueWarning.size());
    if (countAtView >= 0 && countAtView < count && queueWarning[static_cast<size_t>(countAtView)].type == Type) {
        // The message on view leaves through the view, which then picks the next one.
        timeViewCount = timeView;
        return;
    }
    for (int i = count - 1; i >= 0; --i) {
        if (queueWarning[static_cast<size_t>(i)].type != Type || i == countAtView) continue;
        queueWarning.erase(queueWarning.begin() + i);
        // Messages before the one on view shift it forward; its position must follow.
        if (i < countAtView) --countAtView;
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
    Node* frame = anchorControl.Get();
    if (queueWarning.empty()) {
        if (LBWarningText) LBWarningText->SetText("");
        if (frame) frame->SetActive(false);
        isUpdate = true;
        return;
    }
    if (frame) frame->SetActive(true);
    const int count = static_cast<int>(queueWarning.size());
    if (isUpdate || countAtView < 0 || countAtView >= count) ChooseMessage();
    if (timeViewCount < timeView) {
        timeViewCount += platform::Time::state.deltaTime;
        if (LBWarningText) LBWarningText->SetText(textWarning);
    } else {
        RemoveShown();
    }
}

void WarningTextView::ChooseMessage() {
    auto most = std::min_element(queueWarning.begin(), queueWarning.end(),
                                 [](const WarningTextClass& a, const WarningTextClass& b) { return a.type < b.type; });
    countAtView = static_cast<int>(most - queueWarning.begin());
    textWarning = most->text;
    typeWarning = most->type;
    isUpdate = false;
    if (LBWarningText) LBWarningText->SetText(textWarning);
    FitFrame();
}

void WarningTextView::FitFrame() {
    Node* frame = anchorControl.Get();
    if (!frame) return;
    if (bar_ && LBWarningText)
        if (platform::Canvas* canvas = platform::Engine::GetCanvas())
            bar_->width = std::max(kMinBarWidth, kTextLeft + canvas->MeasureText(LBWarningText->style, textWarning, 0).x + kTextRight);
    // A new message pops in so that the eye catches it.
    platform::Tween::KillAll(*frame, platform::Tween::Property::Scale);
    frame->scale = {0.85f, 0.85f};
    platform::Tween::ScaleTo(*frame, {1, 1}, 0.25f).SetEase(platform::Ease::OutBack).Unscaled();
}

void WarningTextView::RemoveShown() {
    queueWarning.erase(queueWarning.begin() + countAtView);
    timeViewCount = 0;
    countAtView = -1;
    isUpdate = true;
}
