#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "match/modes/KZPCtrlItemRankFriend.h"
#include "net/records/ClubRecords.h"
#include "net/records/InfinityRecords.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

/// The infinity mode: a map of 16 areas in four groups, one of which a club joins for the season to play an
/// endless run of opponents of rising level. It counts the current and the best win streak and the wins, and
/// ranks clubs in their area, their group and overall.
///
/// No call of the server feeds it and no menu opens it: whatever shows it hands it its records through the
/// `OnSet...` operations. Until a season record says otherwise the mode counts as closed and cannot start.
class KZPPanelMatchInfinity : public KZPPanel {
public:
    static constexpr int cntGroup = 4;
    static constexpr int cntArea = 4;
    static constexpr int kAreaToggles = 4; ///< the toggle group of the area cells

    Ref<Object> m_rootGroup; ///< holds "Group{g}", which holds the cells "SelectArea{id}"
    Ref<Label> m_lblRankType;
    Ref<Button> m_btnJoin;
    Ref<Button> m_btnStart;
    Ref<Object> m_objMyInfo;
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblWinStreak;
    Ref<Label> m_lblWins;
    Ref<Sprite> m_sprArea;
    Ref<Label> m_lblDesc1;
    Ref<Label> m_lblDesc2;
    Ref<KZPCtrlList> m_ctrlView;
    Ref<KZPCtrlItemRankFriend> m_prefab;
    Ref<Object> m_trmWinningAlram; ///< the streak notice, with a label "lblText"

    std::array<std::array<Object*, cntArea>, cntGroup>
        m_arrayArea{}; ///< by group and place; good while shown
    CInfinityInfo m_cInfinityInfo;
    CInfinityAreaInfoList m_cInfinityAreaInfoList;
    std::array<int, 7> iMyInfo{};
    bool m_bIsOff = true;
    bool m_bHasSeason = false; ///< a season record has come
    int m_oldCount = -1;       ///< the streak last announced
    int m_sortPos = 1;
    int rankerListType = 0; ///< 0 an area, 1 a group

    // Shared with the popups.
    static inline int m_iSelectedArea = 0;
    static inline int m_iSelectedGroup = 0;
    static inline int m_iJoinArea = 0;

    void OnShow() override;

    void OnSetAreaInfo(const CInfinityInfo& cInfinityInfo,
                       const CInfinityAreaInfoList& cInfinityAreaInfoList);
    /// An overall ranking (a first row of range 0) goes to the rank popup; any other fills this screen's
    /// list.
    void OnSetRankerList(const CInfinityRankerList& cInfinityRankerList);
    void OnSetAreaRanker(const CInfinityRankerList& list) { FillRankers(list); }
    void OnSetGroupRanker(const CInfinityRankerList& list) { FillRankers(list); }
    void OnSetTotalRanker(const CInfinityRankerList& list) const;
    /// Starts the live match against the opponent that was found.
    void OnSetOpponentTeam(const CClubInfo& cClubInfo, const CPlayerList& cPlayerList);

    void OnClickSelectArea(int index);
    void OnClickGroupRank(int group);
    void OnClickRankingSort(int index);
    void OnClickTotalRank();
    void OnClickJoinArea();
    void OnClickStart();
    void OnClickReward();
    void OnClickExit(); ///< closes the streak notice

    /// Names the areas and writes the season's texts again in the new language.
    void OnLanguageChanged();

    void OnPopupOK(int handle);
    void OnPopupCancel(int /*handle*/) {}

    static int GetGroupAILevel(int group) { return 10 * group + 10; }

    /// The cell of an area, or null for an id outside the map.
    Object* AreaCell(int areaID) const;

private:
    Routine CheckMacroAndStart();
    void FillRankers(const CInfinityRankerList& list);
    void NameAreas() const;
    void DrawSeason();
    void ShowJoined(int areaID);
    void ShowNotJoined();
    void NoticeStreak(int count);
    int FillAreaRows(int areaID);
};

} // namespace prxm2
