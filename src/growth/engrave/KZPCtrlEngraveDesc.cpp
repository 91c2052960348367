/*
 * Shows one engrave slot of a card and sends the requests to mount, release or delete.
 * SetPopupEngraveDesc must come first: it stores the player and slot that the click handlers use,
 * and chooses between the face of an empty slot and that of a filled one. Mounting goes straight
 * to the server, while release and delete ask first and continue in OnPopupOK. The clicks do not
 * redraw the slot; that takes another call of SetPopupEngraveDesc.
 */
#include "growth/engrave/KZPCtrlEngraveDesc.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/engrave/Engraving.h"
#include "growth/engrave/KZPCtrlEngraveCard.h"
#include "growth/training/TrainingCamp.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {

void KZPCtrlEngraveDesc::SetPopupEngraveDesc(int playerID, int slot) {
    KZPClubManager& club = KZPClubManager::inst();
    // An unknown player leaves the panel as it was, and the lookup below is dereferenced on the
    // strength of this check.
    if (club.GetPlayerIndexbyPlayerID(playerID) < 0)
        return;
    Show();
    const CPlayer& player = *club.GetPlayerbyPlayerID(playerID);
    m_playerID = playerID;
    m_license = player.Int(eKZPMSGPlayer::License);
    m_slot = slot;
    m_isKeeper = IsKeeper(player);
    const Engraving engraving = Engraving::Of(player, slot);
    // Kept for OnClickRelease, which works out the price from it; 0 for an empty slot.
    m_statValue = engraving.value;

    const bool isEmpty = engraving.IsEmpty();
    m_ctrlView->GetObject().Show(isEmpty);
    m_btnMount->GetObject().Show(isEmpty);
    m_btnRelease->GetObject().Show(!isEmpty);
    m_btnDelete->GetObject().Show(!isEmpty);
    m_sprIcon->GetObject().Show(!isEmpty);
    m_objContentRoot->Show(!isEmpty);
    m_sprGage->fillAmount = isEmpty ? 0.f : 1.f;
    if (isEmpty) {
        m_lblName->SetText(KZPDataManager::GetString("detail", "empty"));
        // The tiles are about to be rebuilt, so an earlier choice is dropped and mounting stays
        // off until a fitting tile is tapped.
        m_selectedItem = 0;
        m_btnMount->SetEnabled(false);
        FillItems();
        return;
    }
    m_sprIcon->SetSprite(engraving.MarkSprite());
    m_sprGage->color = engraving.StatColor();
    m_lblName->SetText(engraving.ShortName());
    m_lblContent1->SetText(Format("{0} [FF3333]▲{1}[-]", GroupName(engraving.kind), engraving.value));
    m_lblContent2->SetText(Format("{0} GP", engraving.ReleaseGP()));
}

void KZPCtrlEngraveDesc::FillItems() {
    FillEngraveTiles(*m_ctrlView, *m_prefCard, m_prefNone.Get(), GetObject());
}

void KZPCtrlEngraveDesc::OnClickCard(int itemID) {
    m_selectedItem = itemID;
    // An unfit item is still remembered as the choice, but the button stays off until a fitting
    // one replaces it.
    m_btnMount->SetEnabled(CanMount(itemID, m_isKeeper));
}

void KZPCtrlEngraveDesc::OnClickMount() {
    // Repeats the button's condition, so a call that arrives without an enabled button sends
    // nothing.
    if (m_selectedItem == 0 || !CanMount(m_selectedItem, m_isKeeper))
        return;
    // The request counts slots from 1, so slot 0 here goes out as 1.
    KZPWebServer::inst().RequestEngraveRegister(m_playerID, m_selectedItem, m_slot + 1);
}

void KZPCtrlEngraveDesc::OnClickRelease() {
    // The price depends on the value alone, so kind 1 merely fills the place of a valid kind. A
    // value of 2 costs 30 GP.
    const int cost = Engraving::Checked(1, m_statValue).ReleaseGP();
    KZPCtrlManager::inst().ActivePopup(kReleaseHandle, &GetObject(), ePopupType::Confirm,
                                       Format(KZPDataManager::GetPopupMessage("engraveRelease"), cost));
}

void KZPCtrlEngraveDesc::OnClickDelete() {
    KZPCtrlManager::inst().ActivePopup(kDeleteHandle, &GetObject(), ePopupType::Confirm,
                                       KZPDataManager::GetPopupMessage("engraveDelete"));
}

// The handle given to ActivePopup comes back here and tells which question was confirmed; other
// handles do nothing.
void KZPCtrlEngraveDesc::OnPopupOK(int handle) {
    if (handle == kReleaseHandle)
        KZPWebServer::inst().RequestEngraveUnregister(m_playerID, m_slot + 1);
    else if (handle == kDeleteHandle)
        KZPWebServer::inst().RequestDeleteEngrave(m_playerID, m_slot + 1);
}

ENGINE_COMPONENT(KZPCtrlEngraveDesc, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_sprGage, m_lblName, m_objContentRoot, m_lblContent1, m_lblContent2, m_btnMount,
                  m_btnRelease, m_btnDelete, m_ctrlView, m_prefCard, m_prefNone);
    ENGINE_HANDLERS(OnClickCard, OnClickMount, OnClickRelease, OnClickDelete, OnPopupOK);
}

} // namespace prxm2
