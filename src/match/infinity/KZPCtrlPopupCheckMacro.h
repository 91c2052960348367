#pragma once

#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// The number challenge against repetitive play: a two-digit number to type on a pad. The right number
/// closes it and clears the record of match starts; a wrong one empties what was typed. The back key leaves
/// it open.
class KZPCtrlPopupCheckMacro : public KZPCtrl {
public:
    static constexpr int kClear = -1; ///< the pad's key that empties the input

    Ref<Label> m_lblText;  ///< the number to type
    Ref<Label> m_lblInput; ///< what has been typed
    int m_iRandNumber = 0;

    void SetPopup() override;
    void OnClickNumberPad(int index);
    void OnBackKey() override {}

private:
    std::string m_input;
};

} // namespace prxm2
