#pragma once

#include "engine/widgets/Button.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// Chooses the language. It is opened by showing it, and closes when a choice is applied.
class KZPCtrlPopupLanguage : public KZPCtrl {
public:
    Ref<Object> m_prefItem;
    Ref<Button> m_btnSelect;
    Ref<KZPCtrlList> m_ctrlView;

    bool IsChanged() const { return m_bChanged; } ///< true from the first choice on
    int GetSelected() const { return m_iSelectedNation; }

    void UpdateControl() override;
    void OnClickExit() override {}
    void OnBackKey() override;

    void OnClickLanguage(int idx);
    void OnClickApply();

private:
    Object& AddRow(int language);

    int m_iSelectedNation = -1;
    int m_iCurNation = -1;
    bool m_bChanged = false;
};

} // namespace prxm2
