/*
 * Draws the engrave slots of one player and opens the description for the slot that is tapped.
 * SetPlayerEngrave stores the player's id, which later taps pass on, so it has to come before
 * them. An open description is refilled with each new record and closed whenever the page is shown
 * or hidden.
 */
#include "growth/engrave/KZPCtrlEngrave.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"
#include "growth/engrave/Engraving.h"
#include "growth/engrave/KZPCtrlEngraveDesc.h"
#include "growth/training/KZPCtrlTrainingDesc.h"
#include "ui/KZPCtrlField.h"

namespace prxm2 {

void KZPCtrlEngrave::SetPlayerEngrave(const CPlayer& player) {
    m_iID = player.Int(eKZPMSGPlayer::ID);
    m_eFormation = static_cast<eKZPFormation>(player.Int(eKZPMSGPlayer::Formation));
    m_iGrade = player.Int(eKZPMSGPlayer::Grade);
    // Without a field the slots are skipped, but the player's id is stored and the description
    // below is still refreshed.
    for (int slot = 0; slot < Engraving::kSlots && m_ctrlFieldEngrave; ++slot) {
        Object* holder = m_ctrlFieldEngrave->GetListItem(slot);
        if (!holder)
            continue;
        const Engraving engraving = Engraving::Of(player, slot);
        if (Object* add = holder->FindDescendant("sprAdd"))
            add->Show(engraving.IsEmpty());
        if (Object* icon = holder->FindDescendant("sprIcon")) {
            icon->Show(!engraving.IsEmpty());
            // The mark sits on a child of the icon. That child is used without a null check, so a
            // slot layout with "sprIcon" must also have "sprMark" in it.
            if (!engraving.IsEmpty())
                icon->FindDescendant("sprMark")->Require<Sprite>().SetSprite(engraving.MarkSprite());
        }
        if (Object* gauge = holder->FindDescendant("sprGage")) {
            Sprite& fill = gauge->Require<Sprite>();
            fill.fillAmount = engraving.IsEmpty() ? 0.f : 1.f;
            fill.color = engraving.StatColor();
        }
    }
    // Comes after m_iID is set, so the description shows the new record's player, at the slot last
    // tapped.
    if (m_ctrlDesc && m_ctrlDesc->GetObject().IsActive())
        m_ctrlDesc->SetPopupEngraveDesc(m_iID, m_selectedSlot);
}

void KZPCtrlEngrave::OnClickEngraveSlot(int slot) {
    // Remembered for an empty slot too, so that the description shown again after a mount is this slot's.
    m_selectedSlot = slot;
    // The training description is left first, so that the two are not open together.
    if (m_ctrlTrainigDesc)
        m_ctrlTrainigDesc->OnClickExit();
    if (m_ctrlDesc)
        m_ctrlDesc->SetPopupEngraveDesc(m_iID, slot);
}

void KZPCtrlEngrave::OnClickEngraveItem(int slot) {
    // Filled and empty slots can share one path because the description itself looks at what the
    // slot holds.
    OnClickEngraveSlot(slot);
}

void KZPCtrlEngrave::OnShow() {
    KZPCtrl::OnShow();
    CloseDescription();
}

void KZPCtrlEngrave::OnHide() {
    CloseDescription();
}

void KZPCtrlEngrave::CloseDescription() const {
    if (m_ctrlDesc && m_ctrlDesc->GetObject().IsActive())
        m_ctrlDesc->OnClickExit();
}

ENGINE_COMPONENT(KZPCtrlEngrave, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlDesc, m_ctrlFieldEngrave, m_ctrlTrainigDesc);
    ENGINE_HANDLERS(OnClickEngraveSlot, OnClickEngraveItem);
}

} // namespace prxm2
