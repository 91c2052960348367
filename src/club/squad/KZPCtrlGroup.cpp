/*
 * Finds the slots of a squad board by their numbers and acts on them together: hanging cards,
 * clearing them, hiding marks and routing taps. The other methods reach the slots through Slots(),
 * which searches the tree at its first call and hands out the same array afterwards. A new card
 * takes two steps, AddItem for the copy and Attach for its place.
 */
#include "club/squad/KZPCtrlGroup.h"

#include "club/cards/KZPCtrlCard.h"
#include "club/squad/KZPCtrlFieldItem.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPGridExtention.h"

namespace prxm2 {

const std::array<Ref<KZPCtrlFieldItem>, KZPCtrlGroup::kSlotCount>& KZPCtrlGroup::Slots() const {
    if (std::exchange(m_bFound, true))
        return m_slots;
    for (KZPCtrlFieldItem* slot : m_trmGroupRoot->GetAllBelow<KZPCtrlFieldItem>(true)) {
        const int id = slot->GetSlot();
        // The range is tested first, since the id is then used as an index. A slot already filled
        // means that two items carry the same number.
        if (id < 0 || id >= kSlotCount || m_slots[id])
            throw DataError(Format("{0}: slot {1} is outside the board or twice on it", Name(), id));
        m_slots[id] = slot;
    }
    for (int id = 0; id < kSlotCount; ++id) {
        if (!m_slots[id])
            throw DataError(Format("{0} has no slot {1}", Name(), id));
    }
    return m_slots;
}

KZPCtrlFieldItem& KZPCtrlGroup::GetChild(int id) const {
    if (id < 0 || id >= kSlotCount)
        throw DataError(Format("{0} has no slot {1}", Name(), id));
    return *Slots()[id];
}

KZPCtrlFieldItem* KZPCtrlGroup::FindSlot(const Object& t) const {
    if (!IsSameRoot(t))
        return nullptr;
    auto* slot = t.GetAbove<KZPCtrlFieldItem>();
    // The search upwards does not stop at the root, so it could return a slot that the whole board
    // lies in. The second test turns that into null.
    return slot && slot->GetObject().IsInside(*m_trmGroupRoot) ? slot : nullptr;
}

// The copy starts under the board's own object, where no slot counts it as its card until Attach
// moves it.
KZPCtrlCard& KZPCtrlGroup::AddItem(const KZPCtrlCard& pattern) {
    Object& clone = GetObject().AddClone(pattern.GetObject());
    clone.Show();
    return clone.Require<KZPCtrlCard>();
}

void KZPCtrlGroup::Attach(KZPCtrlCard& clone, int idx) const {
    GetChild(idx).Hang(clone);
}

void KZPCtrlGroup::DeleteAllItem() const {
    for (const Ref<KZPCtrlFieldItem>& slot : Slots()) {
        while (KZPCtrlCard* card = slot->GetAttached()) {
            // The new name makes GetAttached pass over the card at once. Without it the loop would
            // keep finding the same card, because Destroy leaves it in the tree until the end of
            // the frame.
            card->GetObject().SetName(std::string(KZPGridExtention::kRemoved));
            card->Hide();
            card->GetObject().Destroy();
        }
        // Comes after the loop, as the place mark shows only once GetAttached finds nothing.
        slot->RefreshEmpty();
    }
}

void KZPCtrlGroup::FocusClear() const {
    for (const Ref<KZPCtrlFieldItem>& slot : Slots()) {
        // Called for empty slots too, because it also hides the fit badge, which does not depend
        // on a card.
        slot->SetEnable(false);
        if (KZPCtrlCard* card = slot->GetAttached()) {
            if (card->m_sprArrow)
                card->m_sprArrow->Hide();
            slot->SetEnableSwap(false);
        }
    }
}

void KZPCtrlGroup::SetSlotMessage(Object& target, const std::string& message) const {
    for (const Ref<KZPCtrlFieldItem>& slot : Slots()) {
        if (auto* button = slot->GetObject().Get<KZPButtonMessage>()) {
            button->target = target;
            button->functionName = message;
        }
    }
}

ENGINE_COMPONENT(KZPCtrlGroup, KZPCtrl) {
    ENGINE_FIELDS(m_trmGroupRoot, m_checkbox);
}

} // namespace prxm2
