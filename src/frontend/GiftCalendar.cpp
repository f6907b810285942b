/*
 * Turns local calendar fields into gift dates and slot counts, without keeping any state between
 * calls.
 */
#include "frontend/GiftCalendar.hpp"

#include <algorithm>

#include "platform/WallClock.hpp"

std::tm GiftCalendar::Today() {
    const auto now = static_cast<std::time_t>(platform::WallClock::NowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

int GiftCalendar::OpenSlots(int firstDay, int firstYear, int day, int year) {
    // A later year opens all twelve slots, even one day after a first run on 31 December.
    if (firstYear < year) return kSlots;
    if (firstYear > year) return 1;
    // The first day itself counts: a first run on day 100 gives 3 slots on day 102 and 12 from day
    // 111 on.
    return std::min(day - firstDay + 1, kSlots);
}

std::tm GiftCalendar::MondayAfter(const std::tm& date) {
    std::tm next = date;
    if (date.tm_wday == 6)
        next.tm_mday += 2;
    else if (date.tm_wday == 0)
        next.tm_mday += 1;
    next.tm_hour = 12;  // away from a daylight-saving edge
    next.tm_isdst = -1;
    // Normalises the day overflow and refills tm_wday and tm_yday, so Saturday 30 June becomes
    // Monday 2 July.
    std::mktime(&next);
    return next;
}
