#pragma once

#include "core/tables/ClubRows.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One mission of the missions screen: its icon, name, reward, gauge and state, and the reward button,
/// which carries the mission's id to the screen. Its row is named by that id.
class KZPCtrlItemMission : public KZPCtrl {
public:
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblReward;
    Ref<Label> m_lblDetail;
    Ref<Sprite> m_sprIcon;
    Ref<Button> m_btnReward;
    Ref<Sprite> m_sprGage;
    Ref<Label> m_lblProgress;

    /// `count` is the progress; `bRewarded` that the reward has been taken.
    void SetData(const sDataMission& data, int iCount, bool bRewarded);
};

} // namespace prxm2
