#pragma once

#include <string>

namespace prxm2 {

/// The name of a league by its id, or "-" for an id that the league table does not have.
std::string LeagueName(int league);

} // namespace prxm2
