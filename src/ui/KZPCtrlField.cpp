#include "ui/KZPCtrlField.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

Object* FieldSlot::GetAttachedObject() const {
    return m_trmCardPos->ChildCount() > 0 ? &m_trmCardPos->Child(0) : nullptr;
}

void KZPCtrlField::Attach(Object& card, int slot) const {
    card.SetParent(*GetChild(slot).Require<FieldSlot>().m_trmCardPos);
    card.transform.position = Vec3(0);
    card.transform.scale = Vec3(1);
}

// A slot that is refilled twice in one frame holds more than one card until that frame ends.
void KZPCtrlField::DeleteAllItem() const {
    for (const Object* slot : GetGridRoot().Children()) {
        for (Object* card : slot->Require<FieldSlot>().m_trmCardPos->Children())
            card->Destroy();
    }
}

ENGINE_COMPONENT(FieldSlot, KZPCtrl) {
    ENGINE_FIELDS(m_trmCardPos);
}

ENGINE_COMPONENT(KZPCtrlField, GridCtrl) {}

} // namespace prxm2
