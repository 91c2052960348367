#pragma once

#include <string>

namespace prxm2 {

// Texts that the mode screens write alike.

/// The name of a league by its id, or "-" for an id that the league table does not have.
std::string LeagueName(int league);

/// Club names may carry the two characters of a written line break, which a row shows as nothing.
std::string WithoutBreaks(std::string name);

} // namespace prxm2
