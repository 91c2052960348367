#pragma once

#include <array>
#include <string_view>

namespace prxm2::KZPGlobal {

template <size_t rows, size_t columns>
using Grid = std::array<std::array<int, columns>, rows>;

inline constexpr std::array<std::string_view, 7> m_szGradeName{"0", "D", "C", "B", "A", "S", "SS"};

/// The benefit of one level of each association buff.
inline constexpr std::array m_assosiationUpgrade{0.5f, 1.0f, 1000.0f, 10.0f, 1.0f};

/// A rank belongs to the first tier whose threshold it reaches.
inline constexpr std::array m_nbleaguerankReward{7, 4, 3, 2, 1};
inline constexpr std::array m_worldrankingReward{101, 71, 51, 41, 31, 21, 11, 6, 5, 4, 3, 2, 1};

/// After a league season: 1 for promotion, 0 to stay, -1 for relegation. The local server moves its clubs
/// by the same rule.
int GetNimbraLeagueState(int leagueid, int groupid, int rank);

/// A rank belongs to the first tier whose limit it does not pass.
inline constexpr std::array m_infinityGroupReward{1, 2, 3, 5, 10, 20, 1000000};
inline constexpr std::array m_infinityOverallReward{1, 2, 3, 10, 30, 50, 100, 1000000};

/// The entry cost of each tournament. One that costs 0 takes a ticket instead.
inline constexpr std::array m_tournamentSP{10000, 20000, 10000, 20000, 0, 0};

/// The strongest squad that may join each tournament. 99999999 marks an open one, which asks for a squad of
/// at least 7000 instead.
inline constexpr std::array m_tournamentLimit{5000, 7000, 6000, 99999999, 7000, 99999999};

/// The rows, columns and diagonals of the bingo board, whose cells are counted row by row.
inline constexpr Grid<12, 5> m_bingoLineComplete{{
    {0, 1, 2, 3, 4},
    {5, 6, 7, 8, 9},
    {10, 11, 12, 13, 14},
    {15, 16, 17, 18, 19},
    {20, 21, 22, 23, 24},
    {0, 5, 10, 15, 20},
    {1, 6, 11, 16, 21},
    {2, 7, 12, 17, 22},
    {3, 8, 13, 18, 23},
    {4, 9, 14, 19, 24},
    {0, 6, 12, 18, 24},
    {4, 8, 12, 16, 20},
}};

// By player grade
inline constexpr std::array m_gradeExp{0, 500, 1500, 3000, 5000, 20000, 0};
inline constexpr std::array m_addupExp{0, 10, 20, 30, 40, 50, 100};
inline constexpr std::array m_addSP{0, 50, 50, 50, 50, 50, 50};
inline constexpr std::array m_combineSP{0, 500, 1000, 3000, 5000, 10000, 50000};
inline constexpr std::array m_enhanceSP{0, 10000, 20000, 30000, 40000, 50000, 200000};
inline constexpr std::array m_transferExp{0, 100, 200, 300, 500, 1000, 1500};
inline constexpr std::array m_transferSP{0, 1000, 2000, 3000, 5000, 10000, 30000};
inline constexpr std::array m_socketEnchanceMAX{0, 1, 1, 2, 2, 5, 5};
inline constexpr std::array m_iLimitHeroReinforce{0, 10, 20, 30, 40, 50, 60};
inline constexpr std::array m_socketEnchanceSP{0, 30000, 70000, 100000, 150000, 200000, 0};
inline constexpr std::array m_heroUpgradeEnhanceCount{20, 25, 30, 35, 40, 45, 50};
inline constexpr std::array m_heroUpgradeSP{0, 0, 0, 0, 500000, 1000000, 0};

// Prices, rewards and level limits
inline constexpr Grid<6, 8> m_exchangeGP{{
    {5, 4, 3, 2, 1, 1, 1, 1},
    {10, 9, 8, 7, 6, 6, 6, 6},
    {60, 50, 40, 30, 20, 20, 20, 20},
    {180, 160, 140, 120, 100, 100, 100, 100},
    {300, 250, 230, 210, 200, 200, 200, 200},
    {300, 250, 230, 210, 200, 200, 200, 200},
}};
inline constexpr std::array m_shopDiscount{0.0f, 0.2f, 0.4f};
inline constexpr std::array m_friendAddCountClubLevel{1,  5,  10, 15, 20, 25, 30, 35, 40, 45, 50,
                                                      55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
inline constexpr std::array m_arcadeDifficultyReward{30, 40, 50, 100, 200, 300};
inline constexpr std::array m_infinityGroupLvLimit{30, 46, 56, 66, 100};

// Equipment, by its grade or level
inline constexpr std::array m_cabinetUpgradeSP{0,      3000,   5000,   10000,  30000,  50000,
                                               100000, 150000, 170000, 200000, 250000, 0};
inline constexpr std::array m_itemCombineSP{0, 1000, 2000, 5000, 10000, 30000};
inline constexpr std::array m_cabinetSellSP{0, 1000, 5000, 10000, 50000, 200000};
inline constexpr Grid<4, 7> m_itemGradeStats{{
    {0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 3, 7, 12, 18},
    {0, 2, 3, 4, 8, 13, 19},
    {0, 3, 4, 5, 9, 14, 20},
}};
inline constexpr Grid<4, 11> m_itemLevelStats{{
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 3, 4, 8, 10, 12, 14, 16, 18},
    {0, 1, 2, 3, 4, 12, 14, 16, 18, 20, 22},
    {0, 1, 2, 3, 4, 16, 18, 20, 22, 24, 26},
}};

// Thresholds of the achievements
inline constexpr std::array googleAchivementClubLv{5, 10, 20, 30, 40, 50};
inline constexpr std::array googleAchivementMatchCnt{1, 5, 30, 100, 300, 1000, 3000, 6000, 10000};
inline constexpr std::array googleAchivementTourWin{1, 3, 10, 30, 60, 100};
inline constexpr std::array googleAchivementTP{100, 500, 1000, 5000, 50000, 100000};
inline constexpr std::array googleAchivementTraining{1, 5, 10, 30, 100, 300, 1000};
inline constexpr std::array googleAchivemenLeaguePoint{100, 300, 1000, 3000, 10000, 30000, 60000, 100000};

} // namespace prxm2::KZPGlobal
