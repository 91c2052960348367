#pragma once

#include <string>
#include <string_view>

namespace prxm2 {

// Texts that the mode screens write alike.

/// The name of a league by its id, or "-" for an id that the league table does not have.
std::string LeagueName(int league);

/// "2026 Season 12": a season's year and round between their labels, which lead in a right-to-left language.
std::string SeasonTitle(std::string_view year, std::string_view round);

/// Club names may carry the two characters of a written line break, which a row shows as nothing.
std::string WithoutBreaks(std::string name);

} // namespace prxm2
