#pragma once

#include <array>

/// The keys the store looks up in the general text tables (Mission/Language/EN and VI).
namespace StoreTextKey {
inline constexpr const char* Go_town_hire_staff = "Go_town_hire_staff";
inline constexpr const char* Fire = "Fire";
inline constexpr const char* Staff_level = "Staff_level";
inline constexpr const char* Staff_problem = "Staff_problem";
inline constexpr const char* Staff_house_opens_in_mission = "Staff_house_opens_in_mission";

/// Every key above, for the content test.
inline constexpr std::array All{Go_town_hire_staff, Fire, Staff_level, Staff_problem, Staff_house_opens_in_mission};
}  // namespace StoreTextKey
