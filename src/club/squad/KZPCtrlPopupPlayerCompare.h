#pragma once

#include <string>

#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPAbilityGraph;
class KZPCtrlCard;
class KZPCtrlPlayerAbility;

/// Two footballers side by side before one replaces the other. Confirming sends the answer's name to the
/// control that asked; closing leaves everything as it was.
class KZPCtrlPopupPlayerCompare : public KZPCtrlPopup {
public:
    Ref<KZPCtrlCard> m_ctrlCardIN;
    Ref<KZPCtrlCard> m_ctrlCardOut;
    Ref<KZPCtrlPlayerAbility> m_ctrlAbilIN;
    Ref<KZPCtrlPlayerAbility> m_ctrlAbilOut;
    Ref<KZPAbilityGraph> m_ctrlCompareGraph;
    Ref<Object> m_parent;
    std::string m_funcName;

    void SetCompare(Object& parent, const KZPCtrlCard& srcCard, const KZPCtrlCard& destCard,
                    std::string funcName);

    void OnClickSwap();
    void OnClickExit() override;
};

} // namespace prxm2
