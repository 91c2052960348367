#include "live/squad/KZPLiveSubstitutions.h"

#include <algorithm>

#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "core/Utils.h"
#include "live/KZPLiveManager.h"
#include "live/teams/KZPLiveTeam.h"

namespace prxm2 {
namespace {

/// What a squad change may have to undo: the order of the side's cards, and what they and its club held.
class SideSnapshot {
public:
    explicit SideSnapshot(const sLiveTeam& side) : m_order(side.listPlayer), m_club(*side.cClubInfo) {
        for (const auto& card : side.listPlayer)
            m_cards.push_back(*card);
    }

    void Restore(sLiveTeam& side) const {
        side.listPlayer = m_order;
        for (size_t index = 0; index < m_order.size(); ++index)
            *m_order[index] = m_cards[index];
        *side.cClubInfo = m_club;
    }

private:
    Players m_order;
    std::vector<CPlayer> m_cards;
    CClubInfo m_club;
};

int PositionOf(const Players& players, int playerID) {
    const auto found = std::ranges::find_if(
        players, [playerID](const auto& player) { return player->Int(eKZPMSGPlayer::ID) == playerID; });
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

} // namespace

Routine KZPLiveSubstitutions::ApplySquad(std::map<int, int> substitutions) {
    m_change =
        KZPLiveManager::inst().StartRoutine(ChangeSquad(std::move(substitutions), m_change), "ChangeSquad");
    co_await RoutineHandle(m_change);
}

Routine KZPLiveSubstitutions::ChangeSquad(std::map<int, int> substitutions, RoutineHandle before) {
    if (before.IsRunning())
        co_await before;
    const KZPSquadPresets& presets = KZPSquadPresets::inst();
    sLiveTeam& home = KZPLiveTeam::inst().GetTeamInfo(eTeam::Home);
    // A preset that leaves out a footballer of the side cannot be its squad: a reply lost since kick-off may
    // have moved the club's squad away from the side on the pitch.
    const auto isInPreset = [&presets](const auto& player) {
        return presets.GetSquadFormation(player->Int(eKZPMSGPlayer::ID)) !=
               static_cast<int>(eKZPFormation::Reserve);
    };
    if (!std::ranges::all_of(home.listPlayer, isInPreset)) {
        Utils::Log("KZPLiveSubstitutions", "The edited squad is not the side on the pitch");
        Toasts::Post(KZPDataManager::GetClientMessage("unfitSquadChange"));
        co_return;
    }
    // The edited preset comes from the club's cards, which a reply may have spoilt since kick-off: the side
    // takes it whole or not at all, and plays on as it was.
    const SideSnapshot kept(home);

    CClubInfo& club = *home.cClubInfo;
    for (size_t role = 0; role < Index(eKZPRolePos::Num); ++role)
        club.Set(static_cast<eKZPMSGClubInfo>(Index(eKZPMSGClubInfo::Captain) + role),
                 presets.GetSquadRolls(static_cast<int>(role)));
    club.Set(eKZPMSGClubInfo::Attack, presets.GetSquadTactics(0));
    club.Set(eKZPMSGClubInfo::Defense, presets.GetSquadTactics(1));

    for (const auto& player : home.listPlayer)
        player->Set(eKZPMSGPlayer::Formation, presets.GetSquadFormation(player->Int(eKZPMSGPlayer::ID)));

    std::map<int, int> changed;
    for (const auto& [off, on] : substitutions) {
        const int from = PositionOf(home.listPlayer, off);
        const int to = PositionOf(home.listPlayer, on);
        if (from < 0 || to < 0)
            continue;
        std::swap(home.listPlayer[from], home.listPlayer[to]);
        changed[off] = on;
    }

    if (!KZPLiveTeam::inst().MakeTeam()) {
        kept.Restore(home);
        Toasts::Post(KZPDataManager::GetClientMessage("unfitSquadChange"));
        co_return;
    }
    for (const auto& [off, on] : changed)
        inst().m_mapChangedID[off] = on;
    // Only the tactics reach the engine: it keeps its own players, and the view shows the new list.
    co_await KZPLiveManager::inst().PrepareLive();
    KZPLiveManager& live = KZPLiveManager::inst();
    for (const eTeam team : {eTeam::Home, eTeam::Away})
        live.SetTataicsData(static_cast<int>(team), KZPLiveTeam::inst().GetTeamInfo(team).kData.kTactics);
    // The dressing left everyone in a near view; the chosen one comes back, the top view's markers too.
    live.ShowView(KZPLiveCameraManager::m_curCameraType);
}

} // namespace prxm2
