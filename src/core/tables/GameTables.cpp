/*
 * Fills every table of GameTables in one pass, by running the readers that the sources for
 * players, matches and the club define.
 */
#include "core/tables/GameTables.h"

namespace prxm2 {

// ReadString has to stay ahead of ReadPlayer and ReadAMatch, which turn nation names into ids
// while they read.
void GameTables::ReadAllTables() {
    ReadString();
    ReadFilter();
    ReadPlayer();
    ReadPlayerName();
    ReadMission();
    ReadPlayerTraining();
    ReadMatchArcade();
    ReadMatchArcadeMission();
    ReadMatchArcadePlayer();
    ReadAMatch();
    ReadMatchInfinity();
    ReadMatchReward();
    ReadNimbraLeagueReward();
    ReadWorldRankingReward();
    ReadTournamentReward();
    ReadInfinityReward();
    ReadItem();
    ReadItemDesc();
    ReadEvent();
    ReadEventBingo();
    ReadEventCharge();
    ReadCollection();
    ReadPotential();
    ReadUniform();
    ReadNationCode();
    ReadBuilding();
    ReadExchange();
    ReadAssociationLevel();
    ReadAssociationBuildingLevel();
    ReadAssociationBuildingBuffFund();
    ReadPlayerCustomize();
    ReadMorphInfo();
}

} // namespace prxm2
