/*
 * Shows two players side by side before a swap, each with card and abilities, and one graph that
 * compares them. SetCompare fills the popup and keeps the object and message name that OnClickSwap
 * uses to report back.
 */
#include "club/squad/KZPCtrlPopupPlayerCompare.h"

#include "club/KZPClubManager.h"
#include "club/ability/KZPAbilityGraph.h"
#include "club/ability/KZPCtrlPlayerAbility.h"
#include "club/cards/KZPCtrlCard.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlPopupPlayerCompare::SetCompare(Object& parent, const KZPCtrlCard& srcCard,
                                           const KZPCtrlCard& destCard, std::string funcName) {
    OpenPopup();
    m_parent = parent;
    const KZPClubManager& club = KZPClubManager::inst();
    // The source card's player comes in and the destination card's goes out. Both cards must carry
    // the index of a player the club has, as the results are dereferenced at once.
    const CPlayer& incoming = *club.GetPlayerbyIndex(srcCard.GetIndex());
    const CPlayer& outgoing = *club.GetPlayerbyIndex(destCard.GetIndex());
    m_ctrlCardIN->SetPlayerData(incoming, false);
    m_ctrlAbilIN->SetPlayerAbility(incoming);
    m_ctrlCardOut->SetPlayerData(outgoing, false);
    m_ctrlAbilOut->SetPlayerAbility(outgoing);
    m_ctrlCompareGraph->SetCompareAbility(srcCard.GetIndex(), destCard.GetIndex());
    m_funcName = std::move(funcName);
}

// The swap itself is left to the receiver, and so is closing the popup. Nothing is sent if the
// receiver is gone or no message name was given.
void KZPCtrlPopupPlayerCompare::OnClickSwap() {
    if (m_parent && !m_funcName.empty())
        m_parent->SendMessage(m_funcName);
}

void KZPCtrlPopupPlayerCompare::OnClickExit() {
    ClosePopup();
}

ENGINE_COMPONENT(KZPCtrlPopupPlayerCompare, KZPCtrlPopup) {
    ENGINE_FIELDS(m_ctrlCardIN, m_ctrlCardOut, m_ctrlAbilIN, m_ctrlAbilOut, m_ctrlCompareGraph);
    ENGINE_HANDLERS(OnClickSwap);
}

} // namespace prxm2
