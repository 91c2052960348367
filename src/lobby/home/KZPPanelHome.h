#pragma once

#include <functional>

#include "club/ClubReplies.h"
#include "lobby/home/KZPCtrlContextMenu.h"
#include "lobby/home/KZPCtrlHomeListItem.h"
#include "lobby/home/ModeBoxes.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

/// What Home asks of the features around it. One that is not connected has nothing to show.
struct HomeLinks {
    std::function<bool()> hasStoredMatch;
    std::function<void()> resendStoredMatch; ///< and empties its file
    std::function<Routine()> checkCollection;
    std::function<bool()> canRegisterCollection;
    std::function<void(const CNimbraLeagueNewSeason&)> showLeagueResult;
    std::function<void(const CWorldRankingNewSeason&)> showWorldRankingResult;
};

/// The lobby that the user returns to between everything else.
class KZPPanelHome : public KZPPanel, public AlarmDisplay {
public:
    Ref<KZPCtrlContextMenu> m_ctrlContext;
    Ref<KZPCtrlDisplayNBLeagueInfo> m_ctrlNBLeague;
    Ref<KZPCtrlDisplayWorldRankingInfo> m_ctrlRanking;
    Ref<KZPCtrlDisplayTournamentInfo> m_ctrlTournament;
    Ref<KZPCtrlDisplayInfinityInfo> m_ctrlInfinity; ///< no reply feeds it
    Ref<KZPCtrlHomeListItem> m_ctrlHomeItemList;
    Ref<KZPCtrl> m_ctrlLevel; ///< the club's plate
    HomeLinks links;

    /// Season results that wait to be shown, each with the Param of its reply.
    std::shared_ptr<CWorldRankingNewSeason> cWorldRankingNewSeason;
    int iWorldRankingNewSeasonType = 0;
    std::shared_ptr<CNimbraLeagueNewSeason> cNimbraLeagueNewSeason;
    int iNimbraLeagueNewSeasonType = 0;
    /// Season-result requests that have no answer yet: the popups wait for them, or a season's end would be
    /// shown only on the next visit.
    int m_pendingSeasonResults = 0;

    void UpdateAlarm() override;
    void SetMatchInfo(const CHomeWorldRankingInfo& ranking, const CHomeNimbraLeagueInfo& league,
                      const CHomeTournamentInfoList& tournaments);
    void SetEventBuffInfoList(const CBuffEventInfoList& list) { m_ctrlHomeItemList->SetEventBuffInfo(list); }
    void SetAssosiationBuffInfoList() { m_ctrlHomeItemList->SetAssosiationBuffInfo(); }

    void OnClickMatch(int idx);
    void OnClickBGM();
    void OnPopupOK(int handle);

    void OnCreate() override;
    void OnUpdatePanel() override;

private:
    Routine OnUpdateAlarm();
    Routine ShowQueuedPopups();
    Routine OnAnimateMatchInfo();
    bool UpdateBuildingNotices();
    void SetNotice(const std::string& key, const std::string& handler, bool shown);

    bool m_bReviewAlarm = true; ///< the review request may still be shown
    bool bFirstUpdate = true;   ///< the event window has not been opened yet
    int enabledMatchInfo = 2;   ///< the mode box to show next
};

void AddHomeReplies(ReplyTable& replies);

} // namespace prxm2
