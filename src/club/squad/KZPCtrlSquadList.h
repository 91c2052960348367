#pragma once

#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlItemSquad;
class KZPCtrlList;
class KZPCtrlPopupSquad;

/// The squad editor's list of presets. Pointing at a row shows that preset at once; choosing it saves it
/// as the squad; leaving without a choice goes back to the preset that was shown before.
class KZPCtrlSquadList : public KZPCtrl {
public:
    Ref<KZPCtrlItemSquad> m_prefSquad;
    Ref<Object> m_btnSelect;
    Ref<Object> m_btnAdd;
    Ref<Object> m_btnExit;
    Ref<KZPCtrlList> m_ctrlView;
    int m_iCurSquad = 0;
    int m_iSelected = -1;
    bool m_bChange = false;
    int m_popupType = 0;
    Ref<KZPCtrlPopupSquad> m_editor;

    void SetDataSquadList(int popupType);
    void UpdateControl() override;
    void UpdateSquad(bool bForce);

    void OnClickSquadList(int idx);
    void OnClickSelect();
    void OnClickAdd();
    void OnClickDelete(int index);
    void OnClickExit() override;
};

} // namespace prxm2
