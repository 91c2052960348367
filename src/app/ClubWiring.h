#pragma once

namespace prxm2 {

/// Connects the club state and the tutorial to the floors below them.
void ConnectClub();

} // namespace prxm2
