#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlField;
class KZPCtrlList;

/// Three engrave items of one grade make a new one (eCtrl::PopupEngreveCombine). The inventory screen opens
/// it with SetPopup; the server decides what comes out, and its answer fills the result slot.
class KZPCtrlPopupEngraveCombine : public KZPCtrl {
public:
    static constexpr int kSlots = 3;
    static constexpr int kItems = 15;

    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_prefCard;
    Ref<Object> m_prefNone; ///< optional, as on the description
    Ref<KZPCtrlField> m_ctrlFieldEngrave;
    Ref<Button> m_btnCombine;
    Ref<Object> trmResultSlot;

    std::array<int, kItems> m_CardCount{}; ///< left of each item, by id - 132
    std::array<int, kSlots> m_slotItemID{};
    bool bFirstUpdate = true;

    void SetPopup() override { Show(); }
    void UpdateControl() override;
    void OnClickCard(int itemID);
    void OnClickEngraveItem(int slot);
    void OnClickCombine();

    /// The item that the server made: kind 1-5, value 1-3; a kind of 0 leaves the slot empty.
    void OnEngraveCombineResult(int statType, int statValue);
    void OnClickExit() override;
    void OnBackKey() override { OnClickExit(); }

private:
    Object* Slot(int slot) const;
    void ShowSlot(Object& slot, int itemID) const;
    void UpdateTile(int itemID) const;
    void UpdateCombineButton() const;
};

} // namespace prxm2
