/*
 * Fills the banner of a goal or an assist and counts down its time on screen. SetGoalPlayer writes
 * the name, minute and portrait, then splits by team: an away player gets the away club's emblem,
 * a home player the user's own emblem and, in league and ranking matches, a season total. It then
 * sets m_displayTime, which OnFrame takes down by the frame time. A static banner gets 0, which
 * OnFrame leaves alone.
 */
#include "live/screen/KZPCtrlGoalPlayer.h"

#include "club/KZPClubManager.h"
#include "club/portraits/Portraits.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "live/players/KZPLivePlayer.h"
#include "live/teams/KZPLiveTeam.h"

namespace prxm2 {
namespace {

using PlayerField = eKZPMSGPlayer;

/// The season's count of the card that a league or ranking match adds to; none for other matches.
std::optional<PlayerField> SeasonField(eKZPMatchType type, bool isGoaler) {
    if (type == eKZPMatchType::WorldRanking)
        return isGoaler ? PlayerField::WorldRankingSeasonGoal : PlayerField::WorldRankingSeasonAssist;
    if (type == eKZPMatchType::NimbraLeague)
        return isGoaler ? PlayerField::NimbraLeagueSeasonGoal : PlayerField::NimbraLeagueSeasonAssist;
    return std::nullopt;
}

} // namespace

sScorer sScorer::Of(const KZPLivePlayer& player) {
    return {player.m_iPlayerID, player.m_iLicence, player.m_iTeam, player.m_szName};
}

void KZPCtrlGoalPlayer::SetGoalPlayer(bool isGoaler, const sScorer& player, int min, int count) {
    m_lblName->SetText(player.m_szName);
    m_lblTime->SetText(Format("'{0}", min));
    if (m_sprPicture)
        m_sprPicture->SetSprite(PortraitOf(player.m_iLicence));
    // The line starts hidden because the banner is reused: without a season count to show, the
    // text of an earlier goal would stay up.
    m_lblDesc1->Hide();

    const eKZPMatchType type = KZPLiveTeam::inst().m_eMatchType;
    if (player.m_iTeam != 0) {
        if (m_ctrlEmblem && type != eKZPMatchType::AMatch)
            m_ctrlEmblem->SetEmblem(*KZPLiveTeam::inst().GetTeamInfo(eTeam::Away).cClubInfo,
                                    Index(eKZPMSGClubInfo::Emblem));
    } else {
        const KZPClubManager& club = KZPClubManager::inst();
        if (m_ctrlEmblem)
            m_ctrlEmblem->SetEmblem(club.GetEmblem(), 0);
        const auto field = SeasonField(type, isGoaler);
        const auto card = field ? club.GetPlayerbyPlayerID(player.m_iPlayerID) : nullptr;
        if (card) {
            // The card's stored season count plus this match's: 7 on the card and a second goal
            // today read as 9.
            m_lblDesc1->SetText(
                Format(KZPDataManager::GetString(isGoaler ? "goalInfo" : "assistInfo", "season"),
                       card->Int(*field) + count));
            m_lblDesc1->Show();
        }
    }
    m_displayTime = m_isStataic ? 0 : kDisplayTime;
    Show();
}

void KZPCtrlGoalPlayer::OnFrame() {
    KZPCtrl::OnFrame();
    if (m_displayTime <= 0)
        return;
    m_displayTime -= Time::Delta();
    if (m_displayTime < 0)
        Hide();
}

ENGINE_COMPONENT(KZPCtrlGoalPlayer, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlEmblem, m_lblName, m_lblTime, m_lblDesc1, m_sprPicture, m_isStataic);
}

} // namespace prxm2
