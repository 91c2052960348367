/*
 * Lets the user lay engrave items of one grade into slots and sends them to be combined. Two
 * arrays hold the state: the number left of each item, indexed from the first engrave id, and the
 * item id in each slot, 0 for none. OnClickCard and OnClickEngraveItem move one item between them,
 * so the number left plus those laid out stays what UpdateControl last read. OnClickCombine sends
 * the full slots, and the reply handler brings the answer to OnEngraveCombineResult.
 */
#include "growth/engrave/KZPCtrlPopupEngraveCombine.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "growth/engrave/Engraving.h"
#include "growth/engrave/KZPCtrlEngraveCard.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlField.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

int GradeOf(int itemID) {
    return KZPDataManager::inst().GetItemDesc(itemID).iEngraveGrade;
}

/// Shows an engraving in a slot with "sprAdd", "sprIcon" and "sprGage"; an empty one shows the add mark.
void ShowEngraving(Object& slot, const Engraving& engraving) {
    // Each part is optional, which lets the same function serve the item slots and the result
    // slot.
    if (Object* add = slot.FindDescendant("sprAdd"))
        add->Show(engraving.IsEmpty());
    if (Object* icon = slot.FindDescendant("sprIcon")) {
        icon->Show(!engraving.IsEmpty());
        // The mark goes on the icon itself here, not on a child as on the detail page.
        if (!engraving.IsEmpty())
            icon->Require<Sprite>().SetSprite(engraving.MarkSprite());
    }
    if (Object* gauge = slot.FindDescendant("sprGage")) {
        Sprite& fill = gauge->Require<Sprite>();
        fill.fillAmount = engraving.IsEmpty() ? 0.f : 1.f;
        fill.color = engraving.StatColor();
    }
}

} // namespace

void KZPCtrlPopupEngraveCombine::UpdateControl() {
    OpenPopup();
    // The fill below reports only items that are owned, so without this an item that has run out
    // would keep its old count.
    m_CardCount.fill(0);
    m_slotItemID.fill(0);

    // The callback puts each count at its distance from the first id: item 135 goes to index 3.
    FillEngraveTiles(*m_ctrlView, *m_prefCard, m_prefNone.Get(), GetObject(),
                     [this](int item, int count) { m_CardCount[item - Engraving::kFirstItem] = count; });

    m_btnCombine->SetEnabled(false);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (Object* holder = Slot(slot))
            ShowEngraving(*holder, {});
    }
    // The result is wiped only on the first update after opening, so later refills leave the last
    // combined item on view. The flag is cleared even when there is no result slot.
    if (std::exchange(bFirstUpdate, false) && trmResultSlot) {
        ShowEngraving(*trmResultSlot, {});
        if (Object* title = trmResultSlot->FindDescendant("lblTitle"))
            title->Require<Label>().SetText("");
    }
}

void KZPCtrlPopupEngraveCombine::OnClickCard(int itemID) {
    if (!Engraving::IsEngraveItem(itemID))
        return;
    // A reference, so the decrement further down changes the table itself.
    int& left = m_CardCount[itemID - Engraving::kFirstItem];
    if (left <= 0)
        return;
    // Finds the first empty slot, so a gap left by a removed item is filled before later slots.
    const auto empty = std::ranges::find(m_slotItemID, 0);
    if (empty == m_slotItemID.end())
        return;
    // Any item already in a slot sets the grade, whichever slot it is in.
    const int grade = GradeOf(itemID);
    // Nothing has been changed up to here, so a refusal needs no undoing. With all slots empty any
    // grade may start.
    for (const int held : m_slotItemID) {
        if (held != 0 && GradeOf(held) != grade) {
            Toasts::Post(KZPDataManager::GetClientMessage("engraveCombineDesc"));
            return;
        }
    }
    *empty = itemID;
    if (Object* holder = Slot(static_cast<int>(empty - m_slotItemID.begin())))
        ShowEngraving(*holder, Engraving::OfItem(itemID));
    // Only the local count drops; the server hears of the items when they are combined.
    --left;
    UpdateTile(itemID);
    UpdateCombineButton();
}

void KZPCtrlPopupEngraveCombine::OnClickEngraveItem(int slot) {
    if (slot < 0 || slot >= kSlots || m_slotItemID[slot] == 0)
        return;
    // Empties the slot but keeps the id, which the count and the tile still need.
    const int itemID = std::exchange(m_slotItemID[slot], 0);
    ++m_CardCount[itemID - Engraving::kFirstItem];
    UpdateTile(itemID);
    if (Object* holder = Slot(slot))
        ShowEngraving(*holder, {});
    UpdateCombineButton();
}

void KZPCtrlPopupEngraveCombine::OnClickCombine() {
    // The same condition as for the button: one empty slot is enough to stop the request.
    if (std::ranges::count(m_slotItemID, 0) > 0)
        return;
    KZPWebServer::inst().RequestInventoryCombine(kSlots, m_slotItemID);
}

void KZPCtrlPopupEngraveCombine::OnEngraveCombineResult(int statType, int statValue) {
    if (!trmResultSlot)
        return;
    // A pair that no item has becomes empty, which shows the add mark and a blank title.
    const Engraving made = Engraving::Checked(statType, statValue);
    ShowEngraving(*trmResultSlot, made);
    if (Object* title = trmResultSlot->FindDescendant("lblTitle"))
        title->Require<Label>().SetText(made.IsEmpty() ? "" : KZPDataManager::GetItemString(made.ItemID()));
}

void KZPCtrlPopupEngraveCombine::OnClickExit() {
    ClosePopup();
    // Makes the next opening start with a clean result slot.
    bFirstUpdate = true;
}

Object* KZPCtrlPopupEngraveCombine::Slot(int slot) const {
    // May be null; the callers then skip the drawing, while the arrays still change.
    return m_ctrlFieldEngrave ? m_ctrlFieldEngrave->GetListItem(slot) : nullptr;
}

void KZPCtrlPopupEngraveCombine::UpdateTile(int itemID) const {
    if (Object* tile = m_ctrlView->GetListItem(itemID))
        tile->Require<KZPCtrlEngraveCard>().UpdateCount(m_CardCount[itemID - Engraving::kFirstItem]);
}

void KZPCtrlPopupEngraveCombine::UpdateCombineButton() const {
    m_btnCombine->SetEnabled(std::ranges::count(m_slotItemID, 0) == 0);
}

ENGINE_COMPONENT(KZPCtrlPopupEngraveCombine, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlView, m_prefCard, m_prefNone, m_ctrlFieldEngrave, m_btnCombine, trmResultSlot);
    ENGINE_HANDLERS(OnClickCard, OnClickEngraveItem, OnClickCombine);
}

} // namespace prxm2
