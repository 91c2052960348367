#pragma once

// The rows of the tables about footballers, their looks and their growth.

#include <array>
#include <string>

namespace prxm2 {

struct sDataPlayer {
    int iLicenseID = -1; ///< -1 marks the empty row
    std::string szName;  ///< also the key of the player's look
    int iRetire = 0;
    int iNation = 0;
    int iNo = 0;
    int iHeight = 0;
    int iWeight = 0;
    int iAge = 0;
    int iPosition = 0; ///< 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    int iFoot = 0;     ///< 1 left, 2 right, 3 both
    std::array<float, 4> fStatAverage{};
    std::array<int, 30> iStat{}; ///< six each of attack, defence, technique, physical and goalkeeping
};

enum class eNameType { full, display };

struct sDataPlayerName {
    int iID = 0;
    std::array<std::array<std::string, 2>, 2> szName; ///< [0 Korean, 1 English][eNameType]
};

struct sDataNationCode {
    std::string szCode;
    std::string szName;
};

struct sDataTraining {
    int iID = 0;
    int iNation = 0;
    int iAdven = 0; ///< the ability group that gains
    int iPanal = 0; ///< the ability group that loses
    int iPerid = 0; ///< hours
    int iPrice = 0; ///< SP
};

struct sDataPotential {
    int iLevel = 0;
    int iStackedExp = 0; ///< the experience needed in total to complete this level
    int iNeedSP = 0;
    int iNeedItem = 0;
    int iCurLevel = 0; ///< the level of a player who is working on this row
    int iCurExp = 0;   ///< the experience of this level alone
    int iPrevExp = 0;  ///< the experience of all levels before
};

struct sDataCollection {
    int iID = 0;
    std::string szAbilityKey;
    int iStatIndex = 0;
    int iStatsValue = 0;
    int iPlayerCount = 0;
    std::array<int, 5> iPlayerLicense{};
    int iRewardItemID = 0;
    int iRewardItemCount = 0;
    int iRewardStats = 0;
};

/// The transfer-market prices of a card of one ability.
struct sDataExchagne {
    int iStat = 0;
    int iPriceSell = 0;
    int iPriceBuy = 0;
};

struct sDataPlayerCustomize {
    static constexpr size_t kMorphCount = 425;

    int iID = 0;
    std::string szName;
    std::string szBodyType;
    std::string szBodyOpt; ///< the skin's colour, "#RRGGBBAA"
    std::string szHairName;
    std::string szHairOpt; ///< the hair's colour, in the same form
    float fHairOpt2 = 0;
    float fHairOpt3 = 0;
    std::string szEtc;
    std::array<float, kMorphCount> afMorphData{};
};

struct sDataMorphInfo {
    int iID = 0; ///< the index into afMorphData
    std::string szCategory1;
    std::string szCategory2;
    bool bBothsides = false;
    std::string szName;
    std::string szTransName;
    bool bUse = false;
    bool bReverse = false;
    int iMax = 0;
    bool isJCT = false;
};

} // namespace prxm2
