#pragma once

#include <string>

namespace prxm2 {

class GameTables;

/// Makes a portrait of every footballer who has a look, as a square sprite named after his licence. Each is
/// drawn when it is first asked for, so the tables must last for the run.
void AddPortraits(const GameTables& tables);

/// The name of a footballer's portrait, or of the silhouette "10000" when he has none.
std::string PortraitOf(int licence);

} // namespace prxm2
