/*
 * Makes card lists for opponents out of the game's tables. Both builders look up their team's row,
 * then have AddCard append each footballer with the shared defaults, and add the club and the
 * group values themselves. The lists carry cards only; turning them into engine records is left to
 * others.
 */
#include "live/teams/TableTeams.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/base/Format.h"

namespace prxm2 {
namespace {

using enum eKZPMSGPlayer;

constexpr int kArcadeTeams = 10;
constexpr int kCardGroups = 4;
constexpr const char* kStandardTactics = "332522345233121321";

CPlayer& AddCard(Players& list, int licence, int slot, int baseStat) {
    const sDataPlayer& row = KZPDataManager::inst().GetPlayer(licence);
    // Read before the card is appended, so the first card has id 0 and each id equals its place.
    const int id = static_cast<int>(list.size());
    CPlayer& card = *list.emplace_back(std::make_shared<CPlayer>());
    card.Set(ID, id);
    card.Set(License, row.iLicenseID);
    card.Set(Grade, 1);
    card.Set(Name, KZPGlobal::GetRealPlayerName("", row.iLicenseID));
    card.Set(No, row.iNo);
    card.Set(Formation, slot);
    card.Set(Potential, 0);
    card.Set(PotentialExp, 0);
    card.Set(PrivateTactics, kStandardTactics);
    // The four base fields are reached by counting on from `BaseAttack`, so they must stay next to
    // each other in the enum.
    for (int group = 0; group < kCardGroups; ++group)
        card.Set(BaseAttack + group, baseStat);
    return card;
}

} // namespace

Players CreateArcadeTeamByTable(int index) {
    const KZPDataManager& data = KZPDataManager::inst();
    const sDataArcade& stage = data.GetArcade(index);
    Players list;
    for (const sDataArcadePlayer& row : data.m_listArcadePlayer) {
        // Ten line-ups serve all stages in turn: stage 23 fields team 3, but with the base and
        // seed stats of stage 23.
        if (row.iTeamID != index % kArcadeTeams)
            continue;
        CPlayer& card = AddCard(list, row.iLicense, row.iFormation, stage.iBaseStat);
        card.Set(ClubID, 0);
        card.Set(ClubName, 0);
        for (int group = 0; group < kCardGroups; ++group)
            card.Set(Attack + group, (stage.iSeedStatMin + stage.iSeedStatMax) / 2);
    }
    return list;
}

Players CreateAMatchTeam(const CClubInfo& club) {
    const int nation = club.Int(eKZPMSGClubInfo::ID) / kNationIdFactor;
    // The level is shared out over the four groups below: an id of 120007 is nation 12 at level 7,
    // whose groups get 2, 2, 2 and 1.
    const int level = club.Int(eKZPMSGClubInfo::ID) % kNationIdFactor;
    Utils::Log("KZPLiveTeam", Format("nNationID:{0}, nLevel{1}", nation, level));

    const KZPDataManager& data = KZPDataManager::inst();
    const sDataAMatch* team = data.m_mapAMatch.Find(nation);
    if (!team)
        return {};
    // `at` throws for a line-up number outside 0 to 11.
    const auto& lineUp = m_aiFormation.at(team->iFMT);
    Players list;
    for (const int licence : team->iPlayer) {
        const size_t place = list.size();
        // The first eleven take the line-up's slots in order, and the rest follow on the bench:
        // place 13 gets the first bench slot plus 2.
        const int slot =
            place < lineUp.size() ? lineUp[place] : kFirstBenchSlot + static_cast<int>(place - lineUp.size());
        CPlayer& card = AddCard(list, licence, slot, team->iLevel);
        card.Set(ClubID, nation);
        card.Set(ClubName, data.GetString("nation", nation));
        // The levels are dealt out to the four groups in turn.
        for (int group = 0; group < kCardGroups; ++group)
            card.Set(Attack + group, (level + kCardGroups - 1 - group) / kCardGroups);
    }
    return list;
}

} // namespace prxm2
