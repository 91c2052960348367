#pragma once

#include "lobby/buff/KZPCtrlBuffDesc.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// An overlay that stacks buff tooltips, and goes when the last has faded.
class KZPCtrlPopupBuffDisplay : public KZPCtrl {
public:
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_Pref;

    void SetPopupEventBuff(int eType, float delayTime);
    void SetPopupAssosiationBuff(int index, int level, float delayTime);
    void SetPopupNewPlayer();

    void OnArrangeList();
    void OnSetDisableAll();

private:
    KZPCtrlBuffDesc& Tooltip(int key);
    Routine CheckActive();
};

} // namespace prxm2
