#pragma once

// The rows of the tables about the match modes: their opponents and their rewards.

#include <array>
#include <string>

namespace prxm2 {

struct sDataArcade {
    int iID = 0;
    std::string szFormation;
    int iBaseStat = 0;
    int iSeedStatMin = 0;
    int iSeedStatMax = 0;
};

struct sDataArcadeMission {
    int iID = 0;
    int iWin = 0;
    int iScore = 0;
    int iPossetion = 0;
    int iShooting = 0;
    int iPassSuccessRate = 0;
    int iReward = 0; ///< an item
    int iRewardCount = 0;
};

struct sDataArcadePlayer {
    int iTeamID = 0;
    int iIndex = 0;
    int iFormation = 0;
    int iPosition = 0;
    int iLicense = 0;
    std::string szPlayerName;
};

/// A national team.
struct sDataAMatch {
    int iNation = 0;
    std::string szDesc;
    std::string szNationCode;
    int iLevel = 0;
    int iFMT = 0;
    int iTacticsAtt = 0;
    int iTacticsDef = 0;
    int iUniformSet = 0;
    std::array<int, 18> iPlayer{}; ///< licences
    std::array<int, 3> iRole{};    ///< captain, striker and playmaker
    int iGainedStat = 0;
};

struct sDataInfinity {
    int iID = 0;
    int iNation = 0;
    int iLevel = 0;
};

/// Element k of the arrays is about the item GameTables::m_matchRewardItemIDs[k]. Its count is
/// itemList[k] + level x itemFunc[k], and it is not offered when itemList[k] is 0.
struct sDataMatchReward {
    static constexpr int kItemCount = 13;

    int iID = 0;
    int iSPMin = 0;
    int iSPMax = 0;
    std::array<int, kItemCount> itemList{};
    std::array<int, kItemCount> itemFunc{};
};

/// The season rewards of one league, by rank.
struct sDataNimbraLeague {
    std::string szKeyLeagueName;
    std::array<std::string, 5> szRankName;
    std::array<std::string, 5> szKeyReward1;
    std::array<std::string, 5> szKeyReward1Count;
    std::array<std::string, 5> szKeyReward2;
    std::array<std::string, 5> szKeyReward2Count;
};

struct sDataWorldRanking {
    int iRank = 0;
    std::string szTitle;
    std::string szKeyReward1;
    std::string szKeyReward1Count;
    std::string szKeyReward2;
    std::string szKeyReward2Count;
};

struct sDataTournament {
    int iType = 0;
    int iRank = 0;
    int iRewardSP = 0;
    int iRewardCoin = 0;
};

/// The rewards of one infinity group, by rank.
struct sDataInfinityReward {
    int iGroup = 0;
    std::string szKeyGroupName;
    std::array<std::string, 7> szRankName;
    std::array<std::string, 7> szKeyReward1;
    std::array<std::string, 7> szKeyReward2;
};

} // namespace prxm2
