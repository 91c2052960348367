#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "match/amatch/KZPCtrlItemNation.h"
#include "match/modes/KZPCtrlItemRankFriend.h"
#include "net/ReplyTable.h"
#include "net/records/MatchRecords.h"
#include "ui/KZPCtrlItemIcon.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"
#include "ui/SwitchButton.h"

namespace prxm2 {

/// The national teams: a ladder of 100 levels for each nation, played with that nation's tickets. The screen
/// lists the nations, shows the chosen one with its level, bonus, strength and reward, hands out tickets,
/// pays the bonus experience, and ranks the clubs by the levels they have cleared. The opponent is built on
/// the device from the national-team table.
class KZPPanelMatchAMatch : public KZPPanel {
public:
    static constexpr int kLevels = 100;

    Ref<KZPCtrlList> m_listNation;
    Ref<KZPCtrlItemNation> m_prefNation;
    Ref<KZPCtrlList> m_ctrlViewRank;
    Ref<KZPCtrlItemRankFriend> m_prefRank;
    Ref<KZPCtrlList> m_ctrlViewReward;
    Ref<KZPCtrlItemIcon> m_prefReward;

    // The chosen nation.
    Ref<Sprite> m_sprFlag;
    Ref<Label> m_lblNation;
    Ref<Label> m_lblTicket;
    Ref<Label> m_lblConsumMP;
    Ref<Label> m_lblConsumSP;
    Ref<Button> m_btnStart;
    Ref<Label> m_lblLevel;
    Ref<Label> m_lblSelectedLevel;
    Ref<Object> m_rootMax;         ///< all levels cleared
    Ref<Object> m_rootLevelReward; ///< the first clear of a new level
    Ref<Label> m_lblBaseReward;
    Ref<Label> m_lblStatLevel;
    Ref<Label> m_lblAppliedStat;
    Ref<ProgressBar> m_sprStatGage;
    Ref<Label> m_lblAiblity; ///< the opponent's strength
    Ref<Animation> m_animAbilityEffect;
    Ref<SwitchButton> m_toogleAutoPlay;

    // Tickets and the bonus experience.
    Ref<Label> m_lblTicketCount;
    std::array<Ref<Button>, 3> m_btnDistribute; ///< all of them, one for each nation, the chosen nation's
    Ref<Label> m_lblBounsExp;
    Ref<ProgressBar> m_sprBounsExpGage;
    Ref<Object> m_btnGetBonus;

    std::shared_ptr<CATeamInfoList> m_cATeamInfoList = std::make_shared<CATeamInfoList>();
    int m_iSelectedIndex = 0;
    int m_iSelectedNation = 0;
    int m_iCurLevel = 1; ///< the next level to play
    bool m_bCurMaxLv = false;
    int m_iSelectedLevel = 1;
    bool m_bAutoPlay = false;
    std::optional<std::vector<int>> teamLevel; ///< the next level of each row, for the level-up notice
    int oldSum = 0;
    bool m_bInitPos = true;

    void OnShow() override;

    void OnReceiveATeamInfo(const CATeamInfoList& cATeamInfoList, const CATeamRankerList& cATeamRankerList,
                            int iBounsExp, int iEventTimer);
    void OnClickNationItem(int index);
    void OnClickLevelSelect(int updown);
    void OnToogleAutoPlay(int idx);
    void OnClickStart();
    void OnPopupOK(int handle);
    void OnPopupCancel(int /*handle*/) {} ///< the confirm itself undoes what Cancel must
    void OnClickTicketDistribution(int type);
    void UpdateBonusInfo(int iBounsExp);
    void OnClickBouns();

    /// The opponent of the chosen level, on the reply that lets the match be played.
    void OnSetOpponentTeam();

    /// Names the chosen nation, its bonus and its rewards again in the new language.
    void OnLanguageChanged();

private:
    void _OnSetList(int iEventTimer, bool bEvent);
    void _OnDrawReward();
    void SetRankers(const CATeamRankerList& rankers);
    void NoticeLevelUps();
    void RequestOpponent() const;
    int SelectedNationID() const;
    /// Whether the selected index names a row of the last reply.
    bool HasSelection() const;
};

void AddAMatchReplies(ReplyTable& replies);

} // namespace prxm2
