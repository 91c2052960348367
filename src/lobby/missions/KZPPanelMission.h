#pragma once

#include <array>

#include "core/tables/ClubRows.h"
#include "engine/widgets/Label.h"
#include "net/records/EventRecords.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlTabButton.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlItemMission;

/// The missions screen: daily missions, achievements (one row for each chain, showing its next mission) and
/// the tutorial's missions, in three tabs, with their progress; a finished mission's row collects its
/// reward. The server counts and keeps everything. Each tab's badge tells that it holds a reward to collect,
/// and the club's mission alarm is cleared when no badge is left. Rows are named by their mission's id.
class KZPPanelMission : public KZPPanel {
public:
    enum class eTab { Daily = 0, Achieve = 1, Tutorial = 2, Num = 3 };
    static constexpr int kTabGroup = 34;
    static constexpr int kRewardToast = 31;

    Ref<Object> m_pfItem; ///< the row's template
    Ref<KZPCtrlList> m_ctrlView;
    Ref<KZPCtrlTabButton> m_tabTutorial;
    std::array<Ref<Object>, 3> m_tabIcon; ///< the badges, by tab

    eTab m_eCurTab = eTab::Daily;
    int m_selectedMission = 0;           ///< whose reward was asked for
    bool m_bJustPropertyChanged = false; ///< the next list of the current tab refreshes its rows in place
    bool m_bListed = false;              ///< all three lists have arrived since the screen was shown

    /// The tab of a mission, by its id.
    static eTab TabOf(int missionId);

    void OnCreate() override;
    void OnHide() override;
    void OnUpdatePanel() override;

    void SetMissionListAll(const CMissionDailyList& daily, const CMissionList& achieve,
                           const CMissionTutorialList& tutorial);
    /// A single list goes to the tab that it belongs to. Only the badge of a tab not shown changes.
    void SetMissionList(const CMissionDailyList& list);
    void SetMissionList(const CMissionList& list);
    void SetMissionList(const CMissionTutorialList& list);

    void OnClickTab(int idx);
    void OnClickReward(int idx);
    void OnSuccessReward(int iResult);
    void OnLanguageChanged();

    /// The rows that are listed, in their order.
    std::vector<KZPCtrlItemMission*> Rows() const;

private:
    /// Runs the section of each list given: with `bCheck` the badges alone, else the current tab's rows too.
    void OnSetList(bool bCheck, const CMissionDailyList* daily, const CMissionList* achieve,
                   const CMissionTutorialList* tutorial);
    bool SetDaily(bool bCheck, const CMissionDailyList& list);
    bool SetAchieve(bool bCheck, const CMissionList& list);
    bool SetTutorial(bool bCheck, const CMissionTutorialList& list);
    void SetMissionData(const sDataMission& data, int iCount, bool bComplete);
    void ShowBadge(eTab tab, bool shown);
    void RequestList(eTab tab) const;
};

} // namespace prxm2
