#pragma once

#include <memory>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "match/league/KZPCtrlItemLeague.h"
#include "net/ReplyTable.h"
#include "net/records/SeasonRecords.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

/// The league: the user's group's table on a day of the season, with the master and world leagues' tables
/// a tap away. A match is started from a rival's row; the screen's own start buttons stay disabled. The
/// user's club is not listed with the others but in a fixed row below them.
class KZPPanelMatchLeague : public KZPPanel {
public:
    static constexpr int kDays = 7;
    static constexpr int kMatchesADay = 8;
    static constexpr int kWorldLeague = 6;
    static constexpr int kMasterLeague = 7;

    Ref<Label> m_lblLeague; ///< the season's title
    Ref<Label> m_lblClass;  ///< league and group
    Ref<Label> m_lblMatchCnt;
    Ref<Sprite> m_sprLeagueIcon;
    Ref<Label> m_lblTable; ///< which table is shown
    Ref<KZPCtrlList> m_ctrlView;
    Ref<KZPCtrlItemLeague> m_pfItem;
    Ref<Button> m_btnStart;
    Ref<Button> m_btnAutoStart;
    Ref<Label> m_lblDay;
    Ref<Button> m_btnNextTab;
    Ref<Button> m_btnPrevTab;
    Ref<KZPCtrlItemLeague> m_ctrlMyInfo;

    int m_nYear = 0;
    int m_nRound = 0;
    int m_nDaily = 0; ///< today's day of the season
    int m_nLeagueID = 0;
    int m_nGroupID = 0;
    int m_iCurDay = 0; ///< the day shown
    int m_iSelectedClub = 0;
    bool m_bIsMasterLeague = false;
    bool m_bIsWorldLeague = false;
    int m_worldGroupCur = 1;
    int m_worldGroupMax = 0;
    bool bChangeInfo = true;
    std::shared_ptr<CNimbraLeagueClubList> m_cNimbraLeagueClubList =
        std::make_shared<CNimbraLeagueClubList>();

    void OnShow() override;
    void OnUpdatePanel() override;

    void OnSetLeagueInfo(const CNimbraLeagueInfo& cInfo);
    /// `nGroupID` is 0 for the user's group, and the number of the world league's groups for another table.
    void OnSetLeagueClubList(const CNimbraLeagueClubList& cNimbraLeagueClubList, int nGroupID);

    void OnClickLeagueDaily(int index);
    void OnClickPrevDaily();
    void OnClickNextDaily();
    void OnClickStart(int clubID);
    void OnClickMasterLeague();
    void OnClickWorldLeague();
    void OnClickReward();
    void OnClickPlayerRank();
    void OnClickClubListItem(int /*index*/) {}
    void OnClickExit() {}

    void OnPopupOK(int handle);
    void OnPopupCancel(int /*handle*/) {}

    void OnLanguageChanged();

private:
    void WriteLeagueBox();
    void RequestMatch();
    bool HasLeague() const { return m_nLeagueID > 0 && m_nGroupID > 0; }
    void ShowTableName();
};

void AddLeagueReplies(ReplyTable& replies);

} // namespace prxm2
