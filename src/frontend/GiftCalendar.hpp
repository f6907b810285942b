#pragma once

#include <array>
#include <ctime>

/// The calendar arithmetic of the gifts: local dates from the game's wall clock, the number of
/// daily slots open since the first run, and the date after a weekend claim.
class GiftCalendar final {
public:
    static constexpr int kSlots = 12;

    /// The local date and time now, from the game's wall clock.
    static std::tm Today();
    /// Slots open on day `day` of `year` for a first run on day `firstDay` of `firstYear`
    /// (0 or fewer when the device date lies before the first run in the same year).
    static int OpenSlots(int firstDay, int firstYear, int day, int year);
    /// The Monday after a weekend day (Saturday + 2 days, Sunday + 1); any other day is kept.
    static std::tm MondayAfter(const std::tm& date);
};
