/*
 * Writes one target line of the mission dialog and passes the same text and record on to the
 * target list, when there is one.
 */
#include "frontend/ItemRequireMission.hpp"

#include "frontend/DialogMotion.hpp"
#include "frontend/DialogTask.hpp"
#include "mission/ItemAbstract.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"

void ItemRequireMission::SetData(const std::string& text, ItemAbstract* record) {
    // A null record gives id 0 and is still passed on below.
    id = record ? record->GetType() : 0;
    if (platform::Label* label = DialogMotion::LabelAt(GetNode(), "Label")) {
        label->SetText("- " + text);
        label->depth = 8;
    }
    GetNode().scale = {1, 1};
    if (DialogTask* list = DialogTask::Find()) list->AddItemTask(text, record);
}
