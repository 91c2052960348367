#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// One of the association's five buffs: its level and benefit, and for the leader and sub-leader the
/// buttons that learn, upgrade and adjust it.
class KZPCtrlItemAssosiationBuff : public KZPCtrl {
public:
    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblName;
    Ref<Label> m_lblLevel;
    Ref<Label> m_lblDesc;
    Ref<Label> m_lblTime;
    Ref<Button> m_btnLearn;
    Ref<Button> m_btnUpgrade;
    Ref<Button> m_btnAdjust;

    int m_iBuff = 0;
    int m_iLevel = 0;

    /// `time` is the seconds left on its adjustment.
    void SetData(int buff, int level, int time, bool isManager);
};

} // namespace prxm2
