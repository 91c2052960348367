// Carrying a card of the squad editor's board to another slot or onto another card.

#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "club/squad/KZPCtrlFieldItem.h"
#include "club/squad/KZPCtrlGroup.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "engine/input/Input.h"
#include "tutorial/KZPTutorialManager.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

/// The slot under the pointer, the topmost first, leaving out the card that is carried.
KZPCtrlFieldItem* SlotUnderPointer(const KZPCtrlGroup& board, const KZPCtrlCard& carried) {
    // The carried card moves with the pointer and is itself among the hits, so anything inside it
    // is passed over to reach what lies beneath.
    for (Object* hit : Input::ObjectsAt(Input::PointerPosition())) {
        if (hit->IsInside(carried.GetObject()))
            continue;
        if (KZPCtrlFieldItem* slot = board.FindSlot(*hit))
            return slot;
    }
    return nullptr;
}

} // namespace

void KZPCardManager::PickCard(KZPCtrlCard& selected) {
    const KZPCtrlPopupSquad* editor = KZPCtrlPopupSquad::Find();
    if (!editor || editor->m_srcPlayer.Get() != &selected)
        return;
    m_Selected = selected;
    // Place and parent are noted before the first movement. DropCard needs the place to put the
    // card back.
    originPos = Vec2(selected.GetObject().transform.position);
    m_originParent = selected.GetObject().Parent();
    m_dragState = 0;
}

void KZPCardManager::DragCard(Vec2 delta) {
    if (!m_Selected)
        return;
    Object& card = m_Selected->GetObject();
    card.transform.position += Vec3(delta, 0);
    card.look.raised = true;
    m_dragState = 1;
}

void KZPCardManager::DropCard() {
    // Selection and drag state are cleared before anything else, so that every early return below
    // leaves no drag behind.
    const Ref<KZPCtrlCard> carried = std::exchange(m_Selected, nullptr);
    const bool moved = std::exchange(m_dragState, 0) == 1;
    if (!carried)
        return;
    Object& card = carried->GetObject();
    // The card returns to its starting place whatever the outcome. A move is made by the editor
    // through slots, never by where the card was let go.
    card.transform.position = Vec3(originPos, 0);
    card.look.raised = false;
    if (!moved)
        return;

    KZPCtrlPopupSquad* editor = KZPCtrlPopupSquad::Find();
    if (!editor || !editor->IsShown() || !editor->m_ctrlGroupSqaud)
        return;
    KZPCtrlFieldItem* target = SlotUnderPointer(*editor->m_ctrlGroupSqaud, *carried);
    if (!target)
        return;
    // Letting go over the card's own slot changes nothing.
    KZPCtrlCard* held = target->GetAttached();
    if (held == carried.Get())
        return;

    // An occupied slot means a swap, and it needs a selection in the player list's check group. An
    // empty slot means a plain move. The editor's calls name no target, so the target's check mark
    // is set before them.
    if (held) {
        const auto& list = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayerList>(eCtrl::PopupPlayerList);
        const KZPCheckbox* group = list.m_ctrlView->m_checkbox.Get();
        if (group && group->GetSelected()) {
            if (auto* option = held->GetObject().Get<KZPCheckboxOption>())
                option->OnActivateCheckMark();
            editor->OnSwapCard();
        }
    } else {
        target->GetObject().Require<KZPCheckboxOption>().OnActivateCheckMark();
        editor->OnMoveField();
    }
    // Adds a step only if the flag was still false, and sets it in the same stroke, so further
    // drops add none until the flag is cleared.
    if (!std::exchange(tutorialAddStep, true))
        KZPTutorialManager::inst().AddStep();
}

} // namespace prxm2
