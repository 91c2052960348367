#pragma once

#include <cstdint>
#include <string>

namespace prxm2::server {

/// Seconds since 1970. Days and seasons turn at midnight UTC.
using Timestamp = std::int64_t;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

/// Days since 1970, for limits that start afresh each day.
constexpr int DayOf(Timestamp time) {
    return static_cast<int>(time / kDay);
}

/// "2026-03-09"
std::string DateText(Timestamp time);

/// A season is one week, from Monday.
struct Season {
    int year;  ///< of its first day
    int round; ///< counts the seasons of that year, from 1
    int day;   ///< 1 to 7
};

Season SeasonAt(Timestamp time);

} // namespace prxm2::server
