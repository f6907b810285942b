#pragma once

/// How many missions and achievement groups the stored profile tables hold.
namespace profile {
constexpr int kMissionCount = 100;
constexpr int kAchievementGroupCount = 22;
}  // namespace profile
