/*
 * Builds the opponents' club records that tests hand to the match engine, filling in only the id,
 * CP, roles and tactics. Arcade clubs draw their roles and tactics at random, while national teams
 * take them from their table row.
 */
#include "tests/support/ArcadeMatch.h"

#include "core/KZPDataManager.h"
#include "engine/Engine.h"
#include "live/teams/TableTeams.h"

namespace prxm2 {

std::shared_ptr<CClubInfo> ArcadeClub(int stageID) {
    using enum eKZPMSGClubInfo;
    // Uses the engine's shared generator, so with a fixed seed the order of the five draws below
    // decides each value.
    engine::Random& random = engine::Engine::Randomness();
    const auto club = std::make_shared<CClubInfo>();
    club->Set(ID, stageID);
    club->Set(CP, 0);
    club->Set(Captain, random.Range(5, 9));
    club->Set(Striker, random.Range(9, 11));
    club->Set(PlayMaker, random.Range(7, 9));
    club->Set(Attack, random.Range(0, 5));
    club->Set(Defense, random.Range(0, 5));
    return club;
}

std::shared_ptr<CClubInfo> NationalTeamClub(int nation, int level) {
    using enum eKZPMSGClubInfo;
    const sDataAMatch& team = KZPDataManager::inst().GetAMatch(nation);
    const auto club = std::make_shared<CClubInfo>();
    // Levels count from 1, so level 1 gives nation * kNationIdFactor and level 3 that plus 2.
    club->Set(ID, nation * kNationIdFactor + level - 1);
    club->Set(CP, 0);
    club->Set(Captain, team.iRole[0]);
    club->Set(Striker, team.iRole[1]);
    club->Set(PlayMaker, team.iRole[2]);
    club->Set(Attack, team.iTacticsAtt);
    club->Set(Defense, team.iTacticsDef);
    return club;
}

} // namespace prxm2
