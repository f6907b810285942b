#include "frontend/ItemTask.hpp"

#include <algorithm>

#include "frontend/DialogMotion.hpp"
#include "mission/ItemAbstract.hpp"
#include "mission/MissionState.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"

void ItemTask::Awake() {
    lbContent_ = DialogMotion::LabelAt(GetNode(), "Content");
    lbResult_ = DialogMotion::LabelAt(GetNode(), "Result");
    togComplete_ = GetNode().FindRequired("Checkbox/Checkmark");
    if (lbResult_) oldColor = lbResult_->color;
    if (lbContent_) contentWidest_ = lbContent_->maxWidth;
    ShowTick(false);
}

void ItemTask::Update() { KeepContentBesideResult(); }

// The progress widens with the sums ("(23600/27300)" in the finale): the target's text keeps to the
// room left of it and is drawn smaller rather than under the numbers. The progress is as wide as it
// was last drawn (measuring every new count would keep a picture of each), so a wider one pushes
// the text aside from the next frame on.
void ItemTask::KeepContentBesideResult() {
    if (!lbContent_ || !lbResult_) return;
    constexpr float kGap = 12;
    const float resultLeft = lbResult_->GetNode().position.x - lbResult_->width * lbResult_->pivot.x;
    const float room = std::max(0.0f, resultLeft - lbContent_->GetNode().position.x - kGap);
    lbContent_->maxWidth = contentWidest_ > 0 ? std::min(contentWidest_, room) : room;
}

void ItemTask::Keep(const std::string& text, ItemAbstract* record) {
    content = text;
    item = record;
    readCount_ = missionState.readCount;
    if (lbContent_) lbContent_->SetText(text);
    if (lbResult_ && record) lbResult_->SetText("(0/" + std::to_string(record->GetTarget()) + ")");
    shownCurrent_ = 0;
    shownTarget_ = record ? record->GetTarget() : 0;
}

void ItemTask::SetData(const std::string& text, ItemAbstract* record) {
    typeShow1 = record && record->typeShow == 1;
    newColor = kListGreen;
    Keep(text, record);
}

void ItemTask::SetDataForResult(const std::string& text, ItemAbstract* record, bool followsCount, bool reached) {
    typeShow1 = followsCount;
    newColor = kResultGreen;
    if (record) record->typeShow = followsCount ? 1 : 0;
    Keep(text, record);
    // Set after Keep from the caller's verdict; a later Refresh replaces it with the record's own
    // figures.
    finish = reached;
    ShowTick(reached);
}

void ItemTask::SetContent(const std::string& text) {
    content = text;
    if (lbContent_) lbContent_->SetText(text);
}

void ItemTask::ShowTick(bool on) {
    if (togComplete_) togComplete_->SetActive(on);
}

void ItemTask::Refresh() {
    if (!item || readCount_ != missionState.readCount) {
        item = nullptr;
        return;
    }
    // One record can back two rows (a count and a level): each row reads it under its own view.
    item->typeShow = typeShow1 ? 1 : 0;
    int current = item->GetCurrent();
    int target = item->GetTarget();
    // Written only when it changes: the list follows its rows every frame.
    if (lbResult_ && (current != shownCurrent_ || target != shownTarget_))
        lbResult_->SetText("(" + std::to_string(current) + "/" + std::to_string(target) + ")");
    shownCurrent_ = current;
    shownTarget_ = target;
    finish = current >= target;
    ShowTick(finish);
    if (lbResult_) lbResult_->color = finish ? newColor : oldColor;
}
