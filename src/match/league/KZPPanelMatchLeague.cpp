/*
 * Runs the league screen as a chain of requests and replies. OnShow raises bChangeInfo, the next
 * OnUpdatePanel clears the old state and asks for the league info, and that reply leads through
 * OnClickLeagueDaily to the request for the day's table, which OnSetLeagueClubList draws. The
 * master and world flags decide which league the rows and the heading name. A match runs from
 * OnClickStart over the confirm popup to OnPopupOK and RequestMatch, with m_iSelectedClub holding
 * the rival between these steps.
 */
#include "match/league/KZPPanelMatchLeague.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "live/KZPLiveManager.h"
#include "match/league/KZPCtrlPopupNBLeaugeReward.h"
#include "match/modes/ModeMatch.h"
#include "match/modes/ModeTexts.h"
#include "match/ranking/KZPCtrlPopupPlayerRank.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kLeagueMission = 100010;

/// The league screen while it is shown, or null: a reply that arrives after it was left is dropped.
KZPPanelMatchLeague* ShownLeague() {
    return KZPPanelManager::inst().GetEnablePanel<KZPPanelMatchLeague>(eKZPPanel::MatchNimbraLeague);
}

} // namespace

void KZPPanelMatchLeague::OnShow() {
    KZPPanel::OnShow();
    bChangeInfo = true;
}

// Does its work once for each time bChangeInfo is raised, so the league info is not requested on
// every update.
void KZPPanelMatchLeague::OnUpdatePanel() {
    if (!bChangeInfo)
        return;
    m_iSelectedClub = 0;
    // Day 0 makes the coming OnClickLeagueDaily see a change; if the old day were kept and were
    // still today, that call would return early and request no table.
    m_iCurDay = 0;
    m_btnStart->SetEnabled(false);
    m_btnAutoStart->SetEnabled(false);
    m_bIsMasterLeague = m_bIsWorldLeague = false;
    KZPWebServer::inst().RequestNimbraLeagueInfo();
    bChangeInfo = false;
}

void KZPPanelMatchLeague::OnSetLeagueInfo(const CNimbraLeagueInfo& cInfo) {
    using enum eKZPMSGNimbraLeagueInfo;
    m_nYear = cInfo.Int(Year);
    m_nRound = cInfo.Int(Round);
    m_nDaily = cInfo.Int(Daily);
    m_nLeagueID = cInfo.Int(LeagueID);
    m_nGroupID = cInfo.Int(GroupID);
    if (HasLeague()) {
        WriteLeagueBox();
        // LeagueName gives "-" for an id outside the league table, and such a league gets an empty
        // sprite name instead of one like "league3".
        m_sprLeagueIcon->SetSprite(LeagueName(m_nLeagueID) == "-" ? "" : Format("league{0}", m_nLeagueID));
        // Shows what is left of the day's matches: a count of 3 reads 5.
        m_lblMatchCnt->SetText(Format("[FFA800]{0}[-]", kMatchesADay - cInfo.Int(DailyMatchCount)));
    }
    OnClickLeagueDaily(m_nDaily);
}

void KZPPanelMatchLeague::WriteLeagueBox() {
    m_lblLeague->SetText(SeasonTitle(std::to_string(m_nYear), std::to_string(m_nRound)));
    m_lblClass->SetText(Format("[FFA800]{0}[-] {1}", LeagueName(m_nLeagueID),
                               Format(KZPDataManager::GetString("nbleague", "group"), m_nGroupID)));
}

// The redraw passes m_worldGroupMax back as the group count, so a world table stores the value it
// already had.
void KZPPanelMatchLeague::OnLanguageChanged() {
    // The texts written in code follow the language only when written again; before the first reply there
    // are none.
    if (m_iCurDay == 0)
        return;
    if (HasLeague())
        WriteLeagueBox();
    m_lblDay->SetText(Format(KZPDataManager::GetString("label", "days"), m_iCurDay));
    ShowTableName();
    // Held here, since drawing the table replaces the screen's own copy.
    if (const auto table = m_cNimbraLeagueClubList)
        OnSetLeagueClubList(*table, m_worldGroupMax);
}

// Goes to a day of the user's own group; the day already shown is ignored. A day after today
// changes the label and the buttons but sends no request, so the rows stay as they were.
void KZPPanelMatchLeague::OnClickLeagueDaily(int index) {
    if (index == m_iCurDay)
        return;
    m_iCurDay = index;
    if (HasLeague() && index <= m_nDaily)
        KZPWebServer::inst().RequestNimbraLeagueClubList(m_nLeagueID, m_nGroupID, index);
    m_bIsMasterLeague = m_bIsWorldLeague = false;
    m_worldGroupCur = 1;
    m_lblDay->SetText(Format(KZPDataManager::GetString("label", "days"), index));
    // With today as day 4, day 3 has both buttons enabled and day 4 only the previous one.
    m_btnNextTab->SetEnabled(index < m_nDaily);
    m_btnPrevTab->SetEnabled(index > 1);
    ShowTableName();
}

void KZPPanelMatchLeague::OnClickPrevDaily() {
    OnClickLeagueDaily(std::max(m_iCurDay - 1, 1));
}

void KZPPanelMatchLeague::OnClickNextDaily() {
    OnClickLeagueDaily(std::min(m_iCurDay + 1, kDays));
}

void KZPPanelMatchLeague::OnClickMasterLeague() {
    KZPWebServer::inst().RequestNimbraLeagueOtherLeagueInfo(kMasterLeague, 1);
    m_bIsMasterLeague = true;
    m_bIsWorldLeague = false;
    m_worldGroupCur = 1;
    ShowTableName();
}

void KZPPanelMatchLeague::OnClickWorldLeague() {
    // m_worldGroupMax stays 0 until a world table has been drawn. With 3 groups known, a current
    // group of 4 falls back to 1, while 3 is kept.
    if (m_worldGroupMax == 0 || m_worldGroupMax < m_worldGroupCur)
        m_worldGroupCur = 1;
    KZPWebServer::inst().RequestNimbraLeagueOtherLeagueInfo(kWorldLeague, m_worldGroupCur);
    m_bIsWorldLeague = true;
    m_bIsMasterLeague = false;
    ShowTableName();
}

void KZPPanelMatchLeague::ShowTableName() {
    int league = m_nLeagueID;
    int group = m_nGroupID;
    if (m_bIsMasterLeague || m_bIsWorldLeague) {
        league = m_bIsMasterLeague ? kMasterLeague : kWorldLeague;
        group = m_bIsMasterLeague ? 1 : m_worldGroupCur;
    } else if (!HasLeague()) {
        return m_lblTable->SetText("");
    }
    m_lblTable->SetText(
        Format("{0} {1}", LeagueName(league), Format(KZPDataManager::GetString("nbleague", "group"), group)));
}

void KZPPanelMatchLeague::OnSetLeagueClubList(const CNimbraLeagueClubList& cNimbraLeagueClubList,
                                              int nGroupID) {
    using enum eKZPMSGNimbraLeagueClub;
    // An empty reply only shows a message; the rows and the stored table both stay as they were,
    // so they still match each other.
    if (cNimbraLeagueClubList.nCount() == 0) {
        KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage("noResult"));
        return;
    }
    // OnClickStart looks the rival up in this copy by index, so it must be replaced together with
    // the rows.
    m_cNimbraLeagueClubList = std::make_shared<CNimbraLeagueClubList>(cNimbraLeagueClubList);
    const int own = KZPClubManager::inst().GetClubID();
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    for (int index = 0; index < cNimbraLeagueClubList.nCount(); ++index) {
        const CNimbraLeagueClub& club = *cNimbraLeagueClubList[index];
        if (club.Int(ClubID) == own) {
            m_ctrlMyInfo->SetData(m_nLeagueID, m_nGroupID, club);
            continue;
        }
        Object& row = m_ctrlView->Adding(m_pfItem->GetObject());
        // OnClickStart finds the row again by this name.
        row.SetName(club.Text(ClubID));
        auto& item = row.Require<KZPCtrlItemLeague>();
        // The index also counts the user's club, which gets no row here, so this is the place in
        // the record and not in the list: with the user's club at 2, the third row holds 3.
        item.m_category = index;
        int league = m_nLeagueID;
        int group = m_nGroupID;
        if (m_bIsWorldLeague) {
            league = kWorldLeague;
            group = m_worldGroupCur;
            // Only a world table updates the group count; the user's own group arrives with 0,
            // which would wipe it.
            m_worldGroupMax = nGroupID;
        } else if (m_bIsMasterLeague) {
            league = kMasterLeague;
            group = 1;
        }
        item.SetData(league, group, club);
    }
    m_ctrlView->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

void KZPPanelMatchLeague::OnClickStart(int clubID) {
    m_iSelectedClub = clubID;
    // The row is named by the club id and knows its place in the table.
    const Object* row = m_ctrlView->GetListItem(clubID);
    const int index = row ? row->Require<KZPCtrlItemLeague>().m_category : -1;
    if (index < 0 || index >= m_cNimbraLeagueClubList->nCount()) {
        // 0 stands for no rival, and RequestMatch then sends nothing.
        m_iSelectedClub = 0;
        return;
    }
    const CNimbraLeagueClub& club = *(*m_cNimbraLeagueClubList)[index];
    const std::string desc =
        Format("[{0}] [FFC222]{1}[-]", KZPDataManager::GetString("label", "nimbraleague"),
               WithoutBreaks(club.Text(eKZPMSGNimbraLeagueClub::ClubName)));
    OpenSeasonConfirm(GetObject(), eKZPMatchType::NimbraLeague, desc, "icon_match2");
}

// When CP is short, the first OK opens a second question and makes no request. m_iSelectedClub is
// kept meanwhile, so an OK to that question still finds the rival.
void KZPPanelMatchLeague::OnPopupOK(int handle) {
    if (SeasonMatchGoesAhead(handle, GetObject()))
        RequestMatch();
}

void KZPPanelMatchLeague::RequestMatch() {
    if (m_iSelectedClub == 0)
        return;
    KZPWebServer::inst().RequestNimbraLeagueMatchTeamInfo(m_iSelectedClub);
    // Cleared so that a second OK does not request the same match again, while bChangeInfo makes
    // the next update reload the league.
    m_iSelectedClub = 0;
    bChangeInfo = true;
}

void KZPPanelMatchLeague::OnClickReward() {
    KZPCtrlManager::inst()
        .GetCtrl<KZPCtrlPopupNBLeaugeReward>(eCtrl::PopupNBLeagueReward)
        .SetPopup(m_nLeagueID);
}

void KZPPanelMatchLeague::OnClickPlayerRank() {
    KZPCtrlManager::inst()
        .GetCtrl<KZPCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank)
        .SetPopup(KZPCtrlPopupPlayerRank::kLeague);
}

void AddLeagueReplies(ReplyTable& replies) {
    using enum eKZPMessage;
    replies.Add(NimbraLeagueInfo, [](const Reply& reply) {
        if (KZPPanelMatchLeague* league = ShownLeague())
            league->OnSetLeagueInfo(*reply.Read<CNimbraLeagueInfo>());
    });
    replies.Add(NimbraLeagueClubList, [](const Reply& reply) {
        if (KZPPanelMatchLeague* league = ShownLeague())
            league->OnSetLeagueClubList(*reply.Read<CNimbraLeagueClubList>(), 0);
    });
    replies.Add(NimbraLeagueOtherLeagueInfo, [](const Reply& reply) {
        if (KZPPanelMatchLeague* league = ShownLeague())
            league->OnSetLeagueClubList(*reply.Read<CNimbraLeagueClubList>(), reply.Param());
    });
    // Its refusals (today's matches used up, a new season coming, not the same league) toast their text.
    replies.Add(NimbraLeagueMatchTeamInfo, [](const Reply& reply) {
        // Unlike the replies above, this one does not look for the shown screen, so the match
        // begins even when the league screen has been left.
        const auto players = reply.Read<CPlayerList>();
        KZPLiveManager::inst().BeginLiveMode(eKZPMatchType::NimbraLeague, reply.Read<CClubInfo>(),
                                             players.get());
        KZPWebServer::inst().RequestMissionTutorialClear(kLeagueMission);
    });
}

ENGINE_COMPONENT(KZPPanelMatchLeague, KZPPanel) {
    ENGINE_FIELDS(m_lblLeague, m_lblClass, m_lblMatchCnt, m_sprLeagueIcon, m_lblTable, m_ctrlView, m_pfItem,
                  m_btnStart, m_btnAutoStart, m_lblDay, m_btnNextTab, m_btnPrevTab, m_ctrlMyInfo);
    ENGINE_HANDLERS(OnClickLeagueDaily, OnClickPrevDaily, OnClickNextDaily, OnClickStart, OnClickMasterLeague,
                    OnClickWorldLeague, OnClickReward, OnClickPlayerRank, OnClickClubListItem, OnClickExit,
                    OnPopupOK, OnPopupCancel, OnLanguageChanged);
}

} // namespace prxm2
