/*
 * Builds the engine's records for both sides of the match from their club and cards. MakeTeam
 * works on copies: MakeSide fills in each side's club, tactics and players, then MakeStat adds
 * what depends on both. The stored sides are replaced only when all of that has succeeded.
 */
#include "live/teams/KZPLiveTeam.h"

#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "live/teams/EngineAbilities.h"
#include "live/teams/Instructions.h"

namespace prxm2 {
namespace {

using Club = eKZPMSGClubInfo;
using Card = eKZPMSGPlayer;

/// The condition at which nobody gains or loses.
constexpr int kFriendlyCondition = 45;

/// Where the engine takes each role's holder, by `eKZPRolePos`.
constexpr std::array kRoleFields{
    &STRUCT_SET_PIECE::iCaptain,           &STRUCT_SET_PIECE::iTargeter,
    &STRUCT_SET_PIECE::iPlayMaker,         &STRUCT_SET_PIECE::iThrowerLeft,
    &STRUCT_SET_PIECE::iThrowerRight,      &STRUCT_SET_PIECE::iFreeKickerLeft,
    &STRUCT_SET_PIECE::iFreeKickerRight,   &STRUCT_SET_PIECE::iCornerKickerLeft,
    &STRUCT_SET_PIECE::iCornerKickerRight,
};

// The position code and the abilities stay unset here; MakeStat fills them in later and reads the
// `iFormation` set here to do so.
KZP_PLAYER MakePlayer(const CPlayer& card, int condition) {
    const int licence = card.Int(Card::License);
    const sDataPlayer& row = KZPDataManager::inst().GetPlayer(licence);
    KZP_PLAYER player;
    player.szPlayerName = KZPGlobal::GetRealPlayerName(card.Text(Card::Name), licence);
    player.iLicenseID = row.iLicenseID;
    player.iHeight = row.iHeight;
    player.iCondition = KZPGlobal::CalcConditionPenalty(condition);
    player.iFormation = card.Int(Card::Formation);
    return player;
}

/// Everything but the abilities, which depend on both sides.
STRUCT_TEAM MakeSide(const sLiveTeam& side, eKZPMatchType matchType) {
    // Its faults name the reply that the club or the card came from, which may be long gone.
    const CClubInfo& club = *side.cClubInfo;
    // An empty list has no first card to name, so the club stands in for it.
    const CMessageBase& list =
        side.listPlayer.empty() ? static_cast<const CMessageBase&>(club) : *side.listPlayer.front();
    list.Named([&] {
        if (side.listPlayer.size() != kPlayersPerSide)
            throw DataError(Format("club {0} has {1} players", club.Text(Club::ID), side.listPlayer.size()));
    });

    STRUCT_TEAM team;
    team.kClub.iClubID = club.Int(Club::ID);
    team.kClub.szClubName = club.Text(Club::Name);
    KZP_TACTICS& tactics = team.kTactics;
    tactics.iAttackStyle = club.Int(Club::Attack);
    tactics.iDefenseStyle = club.Int(Club::Defense);

    // A friendly ignores the club's own condition, so both sides play it at 45.
    const int condition = matchType == eKZPMatchType::Friendly ? kFriendlyCondition : club.Int(Club::CP);
    const RoleHolders holders = club.Ints<kRoleFields.size()>(Club::Captain);
    for (size_t place = 0; place < kPlayersPerSide; ++place) {
        const CPlayer& card = *side.listPlayer[place];
        card.Named([&] {
            team.krgPlayerList[place] = MakePlayer(card, condition);
            tactics.krgPlayer[place] = MakeInstructions(card, tactics.iAttackStyle, tactics.iDefenseStyle);
        });
        // The club names its role holders by card id, while the engine wants licences. One player
        // may hold several roles, so the search goes on after a match. A holder who is not among
        // the cards leaves that field at its initial value.
        for (size_t role = 0; role < holders.size(); ++role) {
            if (holders[role] == card.Int(Card::ID))
                tactics.kSetPiece.*kRoleFields[role] = team.krgPlayerList[place].iLicenseID;
        }
    }
    return team;
}

} // namespace

bool KZPLiveTeam::MakeTeam() {
    // A failure on the second side must not leave the first one rebuilt, so the work is done on a
    // copy.
    std::array<sLiveTeam, 2> sides = m_kTeam;
    try {
        for (sLiveTeam& side : sides)
            side.kData = MakeSide(side, m_eMatchType);
        // MakeStat relies on the checks in MakeSide: it indexes 18 cards per side without looking
        // at the list's size.
        MakeStat(sides);
    } catch (const DataError& error) {
        Utils::LogError("KZPLiveTeam", Format("A side is unfit to play: {0}", error.what()));
        return false;
    }
    m_kTeam = std::move(sides);
    return true;
}

} // namespace prxm2
