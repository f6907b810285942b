/*
 * Keeps a label in step with the machine that machineSelected points at: each Update takes its
 * remaining time afresh, splits it into days and hours and writes both parts as one text.
 */
#include "factory/TimeLeftMachineController.hpp"

#include "common/TextKeys.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/MachineController.hpp"
#include "level/TimeLeftText.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"

std::string TimeLeftMachineController::TimeText(float timeLeft) { return TimeLeftText(static_cast<int>(timeLeft)); }

void TimeLeftMachineController::Awake() {
    platform::Node* node = GetNode().FindRequired("Label");
    timeLeftLabel = node ? node->GetComponent<platform::Label>() : nullptr;
}

void TimeLeftMachineController::Update() {
    platform::Node* node = machineSelected.Get();
    auto* machine = node ? node->GetComponent<MachineController>() : nullptr;
    if (!machine) return;
    timesLeft = machine->IDProductQueue.empty() ? 0 : machine->timeLeft;
    int seconds = static_cast<int>(timesLeft);
    // With timesLeft at 50.9 the cast gives 50, so this is 2 and the next line leaves 2 hours.
    dayLeft = seconds / 24;
    hourLeft = seconds % 24;
    textTimeProductDay = DaysPartText(dayLeft);
    textTimeProductHour = HoursPartText(hourLeft);
    if (timeLeftLabel) timeLeftLabel->SetText(textTimeProductDay + textTimeProductHour);
}
