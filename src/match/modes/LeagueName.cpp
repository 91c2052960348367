/*
 * Bounds a league id by the league table's row count, so ids must run from 1 without gaps.
 */
#include "match/modes/LeagueName.h"

#include "core/KZPDataManager.h"

namespace prxm2 {

std::string LeagueName(int league) {
    const int leagues = static_cast<int>(KZPDataManager::inst().m_listNimbraLeague.size());
    return league >= 1 && league <= leagues ? KZPDataManager::GetString("leaguename", league) : "-";
}

} // namespace prxm2
