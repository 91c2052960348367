#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// The length of the attendance calendar, after which a club's day count starts again at 1.
constexpr int kAttendanceDays = 28;

/// Fills in the call's club and arguments. An in-game call must bring its club's login key; if it does not,
/// this gives the status to answer with.
std::optional<eKZPMessage> Admit(Call& call, eKZPMessage message, const UrlForm& form);

} // namespace prxm2::server
