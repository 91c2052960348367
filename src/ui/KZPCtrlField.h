#pragma once

#include "ui/GridCtrl.h"

namespace prxm2 {

/// A place on a board for one object, such as a card. Features derive their own slots from it.
class FieldSlot : public KZPCtrl {
public:
    Ref<Object> m_trmCardPos;

    /// What hangs there, or null.
    Object* GetAttachedObject() const;
};

/// A board whose grid holds fixed slots, each with a FieldSlot.
class KZPCtrlField : public GridCtrl {
public:
    /// Adds a slot.
    Object& AddItem(const Object& pattern) { return Rows().AddItem(pattern); }

    void Attach(Object& card, int slot) const;

    /// Empties every slot at the end of the frame.
    void DeleteAllItem() const;
};

} // namespace prxm2
