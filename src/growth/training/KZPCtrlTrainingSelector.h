#pragma once

#include "engine/widgets/Button.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlList;

/// The camp chooser (eCtrl::PopupTrainingSelector): every camp of the table but those that the player's other
/// slots hold, with its nation, its gain and loss, its length and its price.
class KZPCtrlTrainingSelector : public KZPCtrl {
public:
    static constexpr int kStartHandle = 0;
    static constexpr int kNotEnoughSPHandle = 104;

    Ref<Object> m_pfItem;
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Button> m_btnApply;
    int m_iSelectedNation = -1; ///< the camp chosen
    int m_playerID = -1;
    int m_slot = -1;

    /// Opens it for one slot of a player. The parent is not used.
    void SetPopup(Object* parent, int playerID, int slot);

    void UpdateControl() override;
    void OnClickNation(int idx); ///< idx: the camp's id
    void OnClickApply();
    void OnPopupOK(int handle);
    void OnClickExit() override;
};

} // namespace prxm2
