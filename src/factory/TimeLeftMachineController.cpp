/*
 * Turns the selected machine's remaining seconds into a text of days and hours, refreshed on every
 * Update. Both Update and TimeText split the time by 24 and build the words with the same two
 * helpers.
 */
#include "factory/TimeLeftMachineController.hpp"

#include "common/TextKeys.hpp"
#include "factory/FactoryScenesController.hpp"
#include "factory/MachineController.hpp"
#include "platform/Node.hpp"
#include "platform/widgets/Label.hpp"

namespace {
std::string HoursText(int hours) {
    if (hours <= 0) return "";
    if (hours == 1) return "1 " + FactoryScenesController::Text(FactoryTextKey::HOUR);
    return std::to_string(hours) + " " + FactoryScenesController::Text(FactoryTextKey::HOURS);
}

// The trailing space separates the days from the hours and stays when no hours follow, so 24
// seconds gives "1 day ".
std::string DaysText(int days) {
    if (days <= 0) return "";
    if (days == 1) return "1 " + FactoryScenesController::Text(FactoryTextKey::DAY) + " ";
    return std::to_string(days) + " " + FactoryScenesController::Text(FactoryTextKey::DAYS) + " ";
}
}  // namespace

std::string TimeLeftMachineController::TimeText(float timeLeft) {
    // Fractions are cut off: 50.9 becomes 50, which is 2 days and 2 hours.
    int seconds = static_cast<int>(timeLeft);
    return DaysText(seconds / 24) + HoursText(seconds % 24);
}

void TimeLeftMachineController::Awake() {
    platform::Node* node = GetNode().FindRequired("Label");
    timeLeftLabel = node ? node->GetComponent<platform::Label>() : nullptr;
}

void TimeLeftMachineController::Update() {
    platform::Node* node = machineSelected.Get();
    auto* machine = node ? node->GetComponent<MachineController>() : nullptr;
    // Without a machine the label keeps its last text.
    if (!machine) return;
    // An empty queue counts as no time left, whatever timeLeft still holds, and so clears the
    // label.
    timesLeft = machine->IDProductQueue.empty() ? 0 : machine->timeLeft;
    int seconds = static_cast<int>(timesLeft);
    dayLeft = seconds / 24;
    hourLeft = seconds % 24;
    textTimeProductDay = DaysText(dayLeft);
    textTimeProductHour = HoursText(hourLeft);
    if (timeLeftLabel) timeLeftLabel->SetText(textTimeProductDay + textTimeProductHour);
}
