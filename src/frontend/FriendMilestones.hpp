#pragma once

#include <array>
#include <functional>
#include <string>

/// The friends event: diamonds for passing friend-count milestones. A milestone's key is absent
/// until the count passes it, 0 while its reward waits, 1 once claimed.
class FriendMilestones final {
public:
    struct Milestone {
        const char* key;
        int above;   ///< reached when the friend count is above this
        int reward;  ///< diamonds
    };
    static constexpr std::array<Milestone, 5> kMilestones{{
        {"EventFriend1", 1, 1},
        {"EventFriend2", 30, 5},
        {"EventFriend3", 50, 15},
        {"EventFriend4", 100, 25},
        {"EventFriend5", 150, 50},
    }};
    static inline const std::string key_data_total_friend = "key_data_total_friend";
    /// No social network lists more friends than this: a larger stored count is damage.
    static constexpr int kMostFriends = 5000;

    /// The stored friend count; a negative or absurd one is repaired, stored and logged.
    static int StoredFriendCount();
    /// Marks every milestone the count has passed as waiting for its reward.
    static void CheckEvent();
    /// True while a reward waits (the map's badge).
    static bool BadgeShown();
    /// Pays milestone `index` (0..4) once: its key and the diamonds are one stored change. False
    /// when it is not reached or already claimed. `pay` credits the reward (the diamonds
    /// effect does); without one the diamonds are added plainly.
    static bool Claim(std::size_t index, const std::function<void(int reward)>& pay = {});
};
