#include "core/tables/BalanceTables.h"

namespace prxm2::KZPGlobal {

int GetNimbraLeagueState(int leagueid, int groupid, int rank) {
    constexpr int kUnranked = 10;
    const int fall = rank > 6 ? -1 : 0;
    if (leagueid == 1)
        return rank == kUnranked ? 0 : 1;
    if (leagueid == 6 || leagueid == 7)
        return fall;
    if (groupid == 0)
        return 0;
    // Ranks start at 1: a rank below it promotes nobody.
    return rank >= 1 && rank <= 3 ? 1 : fall;
}

} // namespace prxm2::KZPGlobal
