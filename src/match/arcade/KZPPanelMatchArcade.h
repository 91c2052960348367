#pragma once

#include <array>
#include <memory>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "net/records/MatchRecords.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlItemMatchArcadeMission;
class KZPCtrlList;
class ReplyTable;

/// The arcade ladder: three tabs of 50 stages against computer clubs, each stage with five missions whose
/// rewards are collected here. A stage whose five rewards are all collected can be replayed in auto play.
///
/// The server's stage list holds one row per row of the arcade table, in table order, and is read by
/// position. Every reply handler runs only while the screen is shown.
class KZPPanelMatchArcade : public KZPPanel {
public:
    enum class eTab { Lv1, Lv2, Lv3, Num };
    static constexpr int kStagesATab = 50;

    Ref<KZPCtrlList> m_ctrlView; ///< the stage rows, named by stage number, shared by the tabs
    Ref<KZPCtrlList> m_ctrlViewMission;
    Ref<KZPCtrlList> m_ctrlViewReward;
    Ref<Object> m_pfItem;
    std::array<Ref<Object>, 2> m_pfItemMission; ///< left to right, and right to left
    Ref<Object> m_prefReward;
    Ref<Label> m_lblDifficult;
    Ref<Button> m_btnPrevTab;
    Ref<Button> m_btnNextTab;
    Ref<Button> m_btnStart;
    Ref<Button> m_btnAutoStart;
    Ref<Label> m_lblConsumMP;
    Ref<Label> m_lblConsumSP;
    Ref<Label> m_lblBaseReward;

    std::shared_ptr<CArcadeList> m_list; ///< null until the first reply
    int m_nEventCool = 0;                ///< kept, not shown
    eTab m_eCurTab = eTab::Num;
    eTab m_ePreTab = eTab::Num; ///< the tab last drawn
    int m_curSelected = 1;      ///< the stage number
    int m_iSelectedItem = 0;    ///< the stage id
    int enableTab = 0;          ///< the last open tab
    bool bInitPos = false;      ///< a tab change, rather than new data, selects stage 1
    bool m_bJustPropertyChanged = false;

    void OnStart() override;
    void OnShow() override;

    // Replies.
    void OnSetArcadeData(int nEventCool, std::shared_ptr<CArcadeList> list);
    void OnSetArcadeMission(const CArcadeMissionList& cArcadeMissionList);
    void OnReceiveArcadeMissionReward(int nParam);
    void OnSetOpponentTeam();

    bool OnClickTab(int tab);
    void OnClickPrevTab();
    void OnClickNextTab();
    void OnClickArcadeItem(int itemIndex);
    void OnClickGetReward(int missionIndex);
    void OnClickStart();
    void OnClickAutoMatchStart();
    void OnPopupOK(int handle);
    void OnPopupCancel(int handle);

    void BeginAutoProcess();

private:
    void RedrawStages(int tab);
    void DrawReward();
    int Progress(int listRow) const;
    KZPCtrlItemMatchArcadeMission* MissionRow(int mission) const;
};

void AddArcadeReplies(ReplyTable& replies);

} // namespace prxm2
