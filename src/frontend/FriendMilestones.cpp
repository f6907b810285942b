/*
 * Turns the stored friend count into one-time diamond rewards, with all progress kept in
 * Preferences. CheckEvent opens milestones, BadgeShown looks for open ones and Claim closes them,
 * so CheckEvent has to run after the count grows before a new reward can be claimed.
 */
#include "frontend/FriendMilestones.hpp"

#include <algorithm>

#include "platform/Log.hpp"
#include "platform/Preferences.hpp"
#include "profile/VariableSystem.hpp"

using platform::Preferences;

int FriendMilestones::StoredFriendCount() {
    const int stored = Preferences::GetInt(key_data_total_friend, 0);
    const int count = std::clamp(stored, 0, kMostFriends);
    if (count != stored) {
        platform::Log::Error("the stored friend count {} cannot be right: it is kept as {}", stored, count);
        Preferences::SetInt(key_data_total_friend, count);
    }
    return count;
}

void FriendMilestones::CheckEvent() {
    const int count = StoredFriendCount();
    Preferences::Transaction reached;
    // A count of 31 opens the milestones above 1 and above 30, but not the one above 50. The
    // HasKey test keeps a claimed 1 from falling back to 0 and paying again.
    for (const Milestone& milestone : kMilestones)
        if (count > milestone.above && !Preferences::HasKey(milestone.key)) Preferences::SetInt(milestone.key, 0);
}

bool FriendMilestones::BadgeShown() {
    return std::any_of(kMilestones.begin(), kMilestones.end(), [](const Milestone& milestone) {
        return Preferences::HasKey(milestone.key) && Preferences::GetInt(milestone.key, 1) == 0;
    });
}

bool FriendMilestones::Claim(std::size_t index, const std::function<void(int reward)>& pay) {
    if (index >= kMilestones.size()) return false;
    const Milestone& milestone = kMilestones[index];
    if (!Preferences::HasKey(milestone.key) || Preferences::GetInt(milestone.key, 1) != 0) return false;
    // A stop between the two must neither pay twice nor lose the reward.
    Preferences::Transaction claim;
    Preferences::SetInt(milestone.key, 1);
    if (pay)
        pay(milestone.reward);
    else
        VariableSystem::AddDiamond(milestone.reward);
    return true;
}
