#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One mission of an arcade stage, with its reward button; or, as the last row, the bonus for collecting all
/// five.
class KZPCtrlItemMatchArcadeMission : public KZPCtrl {
public:
    static constexpr int kAllCollected = 5;

    Ref<Label> m_lblTitle;
    Ref<Object> m_trmCheck; ///< the reward was collected
    Ref<Object> m_trmFocus; ///< the mission was met, and its reward waits
    Ref<KZPButtonMessage> m_btnReward;

    /// `bEnable`: the mission was met; `bComplete`: its reward was collected. For the last row `bComplete`
    /// says that all five were.
    void SetMissionData(int curTab, int eMission, bool bEnable, bool bComplete);
};

} // namespace prxm2
