#pragma once

#include <array>

#include "growth/kit/KitPreview.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlItemUniform;
class KZPCtrlList;

/// Chooses the club's home, away and goalkeeper kits. Nothing is stored until they are applied.
class KZPCtrlPopupUniform : public KZPCtrlPopup {
public:
    Ref<Object> m_prefItem;
    Ref<Object> m_ctrlPreview; ///< found as a KitPreview on it
    Ref<KZPCtrlList> m_ctrlView;
    std::array<Ref<KZPCtrlItemUniform>, 3> m_ctrlSlot;

    void SetPopup() override;
    void OnHide() override;

    void OnClickSlot(int iSlot);
    void OnClickUniformItem(int iUniformID); ///< a kit worn in another slot changes places with this slot's
    void OnClickApply();

    bool _IsEquiped(int uniformID) const;

private:
    void FillList();
    void Wear(int slot, int uniformID);
    void MarkWorn();
    void Preview(int uniformID) const;

    KitSet m_iCurPartID{};
    eUniformPos m_eCurSlot = eUniformPos::Home;
};

} // namespace prxm2
