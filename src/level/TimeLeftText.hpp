#pragma once

#include <string>

/// How long something still takes, in the game's hours (one second of play is one hour), with
/// the day and hour words of the active language: "2 days 5 hours", "1 day ", "3 hours", and ""
/// for nothing left. A whole number of days keeps the space after "days" (labels that add the
/// hours after it rely on it).
std::string TimeLeftText(int hours);
/// The same without the trailing space: "1 day", "1 day 1 hour"; "" for nothing left.
std::string TimeLeftTextTrimmed(int hours);
/// The days part ("2 days ", "" for none) and the hours part ("5 hours", "" for none).
std::string DaysPartText(int days);
std::string HoursPartText(int hours);
