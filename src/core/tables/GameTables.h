#pragma once

#include <vector>

#include "core/tables/ClubRows.h"
#include "core/tables/MatchRows.h"
#include "core/tables/PlayerRows.h"
#include "core/tables/StringTable.h"

namespace prxm2 {

/// The game's fixed data, from assets/tables.
///
/// A reader replaces its table whole; a missing file is logged and leaves the table empty. A getter gives
/// the empty row for a key that its table lacks, and the reference lasts until that table is read again.
class GameTables : public StringTable {
public:
    using StringTable::StringTable;

    /// Reads the strings, the word filter and every table below. Only the manual is left for later.
    void ReadAllTables();

    // Footballers. ReadPlayer names nations through the string table, which has to be read first.

    void ReadPlayer();
    void ReadPlayerName();
    void ReadNationCode();
    void ReadPlayerTraining();
    void ReadPotential();
    void ReadCollection();
    void ReadExchange();
    void ReadPlayerCustomize();
    void ReadMorphInfo();

    const sDataPlayer& GetPlayer(int iKey) const { return m_mapPlayer.Get(iKey); }
    const sDataTraining& GetTraingCamp(int iKey) const { return m_mapTaining.Get(iKey); }
    const sDataPotential& GetPotential(int iLevel) const { return m_mapPotential.Get(iLevel); }
    const sDataCollection& GetCollection(int iKey) const { return m_mapCollection.Get(iKey); }
    const sDataExchagne& GetExchange(int iKey) const { return m_mapExchange.Get(iKey); }

    /// Names are written in Korean for that language, and in English for every other.
    const std::string& GetPlayerName(eDataString language, int iKey, eNameType type) const;

    /// In either case. No code stands for "UK", and an unknown one gives {"UK", "Unknown"}.
    sDataNationCode GetNationCode(std::string_view szKey) const;

    /// The level being worked on with that much experience; past the last one, the top level.
    sDataPotential GetPotentialByExp(int allExp) const;

    /// Players of one name share one look.
    const sDataPlayerCustomize& GetPlayerCustomize(int iLicence) const;

    /// The file from which a table such as "PlayerCustomize" is read.
    std::filesystem::path TableFile(std::string_view name) const;

    /// A morph without a row of its own is the other side of the one before it, and takes that row.
    const sDataMorphInfo& GetMorphInfo(int iKey) const;

    /// "GK" 0, "DF" 1, "MF" 2, "ST" 3, and 0 for any other text.
    static int GetPositionID(std::string_view szName);

    /// "L" 1, "R" 2, "LR" 3, and 0 for any other text.
    static int GetFootID(std::string_view szName);

    KeyedTable<sDataPlayer> m_mapPlayer;
    KeyedTable<sDataPlayerName> m_mapPlayerName;
    KeyedTable<sDataNationCode, std::string> m_mapNationCode;
    KeyedTable<sDataTraining> m_mapTaining;
    KeyedTable<sDataPotential> m_mapPotential;
    KeyedTable<sDataCollection> m_mapCollection;
    KeyedTable<sDataExchagne> m_mapExchange;
    KeyedTable<sDataPlayerCustomize, std::string> m_mapPlayerCustomize; ///< by name
    KeyedTable<sDataMorphInfo> m_mapMorphInfo;

    // Match modes. ReadAMatch needs the string table too.

    void ReadMatchArcade();
    void ReadMatchArcadeMission();
    void ReadMatchArcadePlayer();
    void ReadAMatch();
    void ReadMatchInfinity();
    void ReadMatchReward();
    void ReadNimbraLeagueReward();
    void ReadWorldRankingReward();
    void ReadTournamentReward();
    void ReadInfinityReward();

    const sDataArcade& GetArcade(int iKey) const { return m_mapArcade.Get(iKey); }
    const sDataAMatch& GetAMatch(int iNation) const { return m_mapAMatch.Get(iNation); }
    const sDataInfinity& GetInfinityData(int iKey) const { return m_mapInfinity.Get(iKey); }
    const sDataMatchReward& GetMatchReward(int iKey) const { return m_mapMatchReward.Get(iKey); }
    const sDataItemDesc& GetMatchRewardItemDesc(int index) const;
    const sDataInfinityReward& GetInfinityGroupReward(int iGroup) const;

    /// The items that a match can earn, and the order in which a screen shows them.
    static constexpr int m_matchRewardItems = sDataMatchReward::kItemCount;
    static constexpr std::array<int, m_matchRewardItems> m_matchRewardItemIDs{
        1001, 2001, 3001, 104, 122, 123, 50004, 50006, 103, 201, 204, 4001, 5001};
    static constexpr std::array<int, m_matchRewardItems> m_matchRewardOrder{12, 11, 2, 1, 0, 4, 5,
                                                                            8,  9,  3, 6, 7, 10};

    KeyedTable<sDataArcade> m_mapArcade;
    KeyedTable<sDataArcadeMission> m_mapArcadeMission;
    std::vector<sDataArcadePlayer> m_listArcadePlayer;
    KeyedTable<sDataAMatch> m_mapAMatch; ///< by nation
    KeyedTable<sDataInfinity> m_mapInfinity;
    KeyedTable<sDataMatchReward> m_mapMatchReward;
    std::vector<sDataNimbraLeague> m_listNimbraLeague;
    std::vector<sDataWorldRanking> m_listWorldRanking;
    std::vector<sDataTournament> m_listTour;
    std::vector<sDataInfinityReward> m_listInfinityReward;

    // The club

    static constexpr std::string_view filename_Filter = "ChatFilter";

    void ReadFilter();
    void ReadItem();
    void ReadItemDesc();
    void ReadMission();
    void ReadEvent();
    void ReadEventBingo();
    void ReadEventCharge();
    void ReadUniform();
    void ReadBuilding();
    void ReadAssociationLevel();
    void ReadAssociationBuildingLevel();
    void ReadAssociationBuildingBuffFund();

    const sDataItem& GetItem(int iKey) const { return m_mapItem.Get(iKey); }
    const sDataItemDesc& GetItemDesc(int iKey) const { return m_mapItemDesc.Get(iKey); }
    const sDataMission& GetMission(int iKey) const { return m_mapMission.Get(iKey); }
    const sDataUniform& GetUniform(int iKey) const { return m_mapUniform.Get(iKey); }
    const sDataBuilding& GetBuilding(int iKey) const { return m_mapBuilding.Get(iKey); }
    const sDataAssociationLevel& GetAssociationLevel(int iKey) const {
        return m_mapAssociationLevel.Get(iKey);
    }
    const sDataAssociationBuildingLevel& GetAssociationBuildingLevel(int iKey) const {
        return m_mapAssociationBuildingLevel.Get(iKey);
    }
    const sDataAssociationBuildingBuffFund& GetAssociationBuildingBuffFund(int iKey) const {
        return m_mapAssociationBuildingBuffFund.Get(iKey);
    }

    /// The items with an id of 10000 or more, in the table's order.
    std::vector<sDataItem> GetShopList() const;

    std::vector<std::string> m_listFilter; ///< the words that chat and names may not hold
    KeyedTable<sDataItem> m_mapItem;
    KeyedTable<sDataItemDesc> m_mapItemDesc;
    KeyedTable<sDataMission> m_mapMission;
    KeyedTable<sDataEvent_Reward> m_mapEvent;
    KeyedTable<sDataEventBingo_Reward> m_mapEventBingo; ///< by row number, from 0
    std::vector<sDataEventCharge_Reward> m_listEventChargeDaily;
    std::vector<sDataEventCharge_Reward> m_listEventChargeAccum;
    KeyedTable<sDataUniform> m_mapUniform;
    KeyedTable<sDataBuilding> m_mapBuilding; ///< by level
    KeyedTable<sDataAssociationLevel> m_mapAssociationLevel;
    KeyedTable<sDataAssociationBuildingLevel> m_mapAssociationBuildingLevel;
    KeyedTable<sDataAssociationBuildingBuffFund> m_mapAssociationBuildingBuffFund;
};

} // namespace prxm2
