/*
 * Sets up two national teams for a development match from the tables. Each call replaces one
 * side's club and cards in KZPLiveTeam; the engine records are not built until its MakeTeam runs.
 */
#include "live/teams/KZPLiveTestTeam.h"

#include "core/KZPDataManager.h"
#include "engine/Engine.h"
#include "live/teams/KZPLiveTeam.h"
#include "live/teams/TableTeams.h"

namespace prxm2 {
namespace {

void MakeNationalSide(eTeam team, int nation) {
    using enum eKZPMSGClubInfo;
    const KZPDataManager& data = KZPDataManager::inst();
    const sDataAMatch& row = data.GetAMatch(nation);
    Random& random = Engine::Randomness();

    const auto club = std::make_shared<CClubInfo>();
    // The level part of the id stays 0: nation 12 gives 120000, which CreateAMatchTeam splits back
    // into 12 and 0.
    club->Set(ID, nation * kNationIdFactor);
    club->Set(Name, data.GetString("nation", nation));
    // Role holders are card ids, and CreateAMatchTeam numbers its cards by their place in the
    // list.
    club->Set(Captain, random.Range(5, 9));
    club->Set(Striker, random.Range(9, 11));
    club->Set(PlayMaker, random.Range(7, 9));
    club->Set(Attack, row.iTacticsAtt);
    club->Set(Defense, row.iTacticsDef);
    club->Set(Uniform, row.iUniformSet);
    club->Set(CP, 45);

    sLiveTeam& side = KZPLiveTeam::inst().GetTeamInfo(team);
    side.cClubInfo = club;
    side.listPlayer = CreateAMatchTeam(*club);
}

} // namespace

void KZPLiveTestTeam::MakeHomeTeam() const {
    MakeNationalSide(eTeam::Home, nation[Index(eTeam::Home)]);
}

void KZPLiveTestTeam::MakeAwayTeam() const {
    KZPLiveTeam::inst().m_eMatchType = eKZPMatchType::AMatch;
    MakeNationalSide(eTeam::Away, nation[Index(eTeam::Away)]);
}

} // namespace prxm2
