#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/ClubRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One of the club's seven buildings on the club screen: its level, its effect now and at the next level,
/// what the next level costs, and its state, with a countdown while it is being built or earning a reward.
/// The row only shows the last building list; the server decides every change of state.
class KZPCtrlItemUpgrade : public KZPCtrl {
public:
    static constexpr int kBuildingCount = 7;
    static constexpr int kExpansionItem = 201;

    // Shared by all rows, and worked out again from each new building list.
    static int m_limitLevel;   ///< building 1's level, which caps the others
    static bool m_isUpgrading; ///< some building is under construction
    static constexpr int m_maxLevel = 50;

    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblLevel, m_lblTitle, m_lblDesc1, m_lblState1, m_lblState2, m_lblCurrent, m_lblNext;
    Ref<Label> m_lblNeed1, m_lblNeed2, m_lblNeed3;
    Ref<Button> m_btnUpgrade, m_btnComplete, m_btnReward;

    int m_iID = 1; ///< the building, 1 to 7
    int iBuildType = 0;
    int iLevel = 0;
    int iBuild = 0;
    int iBuildCool = 0;
    int iReward = 0;
    int iRewardCool = 0;

    /// Takes the record and redraws. A building id outside 1 to 7 throws DataError.
    void SetUpgradeInfo(const CBuilding& building);
    void UpdateProp();

    void OnClickUpgrade();
    void OnClickComplete();
    void OnClickReward();
    void OnPopupOK(int handle);

private:
    void ShowEffects();
    void ShowCosts();
    void ShowState();
    void ShowReward();
    void Countdown(int& count, std::string_view name);
    Routine CalcTime(int* count);
};

} // namespace prxm2
