/*
 * Builds duration texts from a days part and an hours part, each empty when its number is zero or
 * less. Counted picks the singular word for exactly 1.
 */
#include "level/TimeLeftText.hpp"

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"

namespace {
constexpr int kHoursPerDay = 24;

std::string Counted(int count, const char* one, const char* many) {
    LanguageTables::EnsureFactory();
    return std::to_string(count) + " " + LanguageTables::FactoryText(count == 1 ? one : many);
}
}  // namespace

std::string DaysPartText(int days) { return days <= 0 ? "" : Counted(days, FactoryTextKey::DAY, FactoryTextKey::DAYS) + " "; }

std::string HoursPartText(int hours) { return hours <= 0 ? "" : Counted(hours, FactoryTextKey::HOUR, FactoryTextKey::HOURS); }

// 53 hours split into 2 days and 5 hours; 48 leave 0 hours, so only the days part remains.
std::string TimeLeftText(int hours) { return DaysPartText(hours / kHoursPerDay) + HoursPartText(hours % kHoursPerDay); }

std::string TimeLeftTextTrimmed(int hours) {
    std::string text = TimeLeftText(hours);
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
