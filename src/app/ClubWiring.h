#pragma once

namespace prxm2 {

/// Connects the club state and the tutorial to the floors below them, and the live match to the club.
void ConnectClub();

} // namespace prxm2
