#pragma once

#include <any>
#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "net/records/MatchRecords.h"
#include "net/records/SeasonRecords.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlLeagueInfo;
class KZPCtrlLeaugeHistory;
class KZPCtrlList;
class ReplyTable;

/// The world ranking: the season, today's matches and points, the points of each day, the ranking of the
/// clubs, the club's own rank and its recent matches. A season's matches are against opponents that the
/// server finds, 15 a day.
///
/// Each showing asks for the season, whose reply asks for the ranking; the recent matches come between. The
/// season and the recent matches reach the screen whether it is shown or not, the ranking only while it is.
class KZPPanelMatchRanking : public KZPPanel {
public:
    static constexpr int kDailyMatches = 15;

    Ref<Label> m_lblTitle;
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_pfItem; ///< a KZPCtrlItemRankFriend
    Ref<Label> m_lblLeageCount;
    Ref<Label> m_lblLeagePoint;
    Ref<Label> m_lblDay;
    Ref<KZPCtrlLeagueInfo> m_ctrlLeague;
    Ref<Label> m_lblRank;
    std::array<Ref<Object>, 3> m_trmTropy; ///< first, second and third
    Ref<Label> m_lblGoal;
    Ref<Label> m_lblLost;
    Ref<Button> m_btnStart;
    Ref<Object> m_btnJoin; ///< only while the club has not joined the season
    Ref<KZPCtrlLeaugeHistory> m_ctrlHistory;

    int m_sortPos = 1; ///< the ranking's view: 1 the leading clubs, 0 the clubs near the user
    int join = 0;      ///< 0 until the club has joined this season
    int nPoint = 0;
    CWorldRankingInfo m_cInfo; ///< the last season box drawn, which a change of language writes again

    void OnCreate() override;
    void OnShow() override;
    void OnUpdatePanel() override {}

    // Replies.
    void SetWorldRankingInfo(const CWorldRankingInfo& cWorldRankingInfo,
                             const CWorldRankingDailyList& cWorldRankingInfoList);
    /// A shared CWorldRankingRankerList.
    void OnReceiveData(const std::any& objList) override;
    void OnSetWorldRankingHistory(const CMatchHistoryList& cMatchHistoryList);

    void OnClickRankingSort(int index);
    void OnClickStart();
    void OnClickLeagueJoin();
    void OnClickReward();
    void OnClickPlayerRank();
    void OnPopupOK(int handle);
    void OnPopupCancel(int handle);
    void OnLanguageChanged();

private:
    void WriteSeason();
    void ListRankers(const CWorldRankingRankerList& list);
    void ShowOwnClub(const CWorldRankingRanker& ranker);
    void ClearOwnClub(); ///< until the club's own row comes
    void StartFindGame();
};

void AddWorldRankingReplies(ReplyTable& replies);

} // namespace prxm2
