#pragma once

#include <array>

#include "club/SquadEnums.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPCtrlFieldItem;

/// A board of the 33 formation slots, 26 on the pitch and 7 on the bench, under one root. The layout may
/// place them as it likes: each slot is found by its check-box id, and the root's radio group is over them.
class KZPCtrlGroup : public KZPCtrl {
public:
    static constexpr int kSlotCount = kLastBenchSlot + 1;

    Ref<Object> m_trmGroupRoot;
    Ref<KZPCheckbox> m_checkbox;

    Object& GetGroupRoot() const { return *m_trmGroupRoot; }
    KZPCtrlFieldItem& GetChild(int id) const; ///< throws DataError for a slot outside the board

    /// The slot under which `t` lies, at any depth, or null.
    KZPCtrlFieldItem* FindSlot(const Object& t) const;
    bool IsSameRoot(const Object& t) const {
        return t.IsInside(*m_trmGroupRoot) && &t != m_trmGroupRoot.Get();
    }

    /// A shown copy of the template. Attach hangs it in a slot.
    KZPCtrlCard& AddItem(const KZPCtrlCard& pattern);
    void Attach(KZPCtrlCard& clone, int idx) const;

    /// Every card goes at once from the lookups, and from the tree at the end of the frame.
    void DeleteAllItem() const;

    /// Hides every select and swap button, fit badge and arrow mark.
    void FocusClear() const;

    /// Where a tap on an empty slot goes, and what it is called.
    void SetSlotMessage(Object& target, const std::string& message) const;

private:
    /// Found at the first use, which may come before the board is first shown.
    const std::array<Ref<KZPCtrlFieldItem>, kSlotCount>& Slots() const;

    mutable std::array<Ref<KZPCtrlFieldItem>, kSlotCount> m_slots;
    mutable bool m_bFound = false;
};

} // namespace prxm2
