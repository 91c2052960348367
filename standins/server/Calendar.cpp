/*
 * Turns timestamps into date texts and into weekly seasons, both by whole UTC days.
 */
#include "standins/server/Calendar.h"

#include <chrono>

#include <fmt/core.h>

namespace prxm2::server {

using namespace std::chrono;

std::string DateText(Timestamp time) {
    const year_month_day date{sys_days{days{DayOf(time)}}};
    return fmt::format("{}-{:02}-{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

Season SeasonAt(Timestamp time) {
    const sys_days today{days{DayOf(time)}};
    const days sinceMonday = weekday{today} - Monday;
    const year firstYear = year_month_day{today - sinceMonday}.year();
    // Monday 9 March 2026 is 67 days after 1 January, so 9 whole weeks, round 10. Thursday 1
    // January 2026 belongs to 2025, round 52, day 4.
    const weeks earlier = floor<weeks>(today - sinceMonday - sys_days{firstYear / January / 1});
    return {int{firstYear}, static_cast<int>(earlier.count()) + 1, static_cast<int>(sinceMonday.count()) + 1};
}

} // namespace prxm2::server
