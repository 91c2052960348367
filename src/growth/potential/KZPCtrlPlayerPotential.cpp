/*
 * Drives the potential page for one player: it reads his numbers from the club, shows what the
 * next breakthrough needs and switches between the menus. SetPotentialTarget is the way in and has
 * to run first, since it fills the members that the handlers read. Breakthrough and reset go
 * through a confirm box: the click handler checks the stock and asks, and OnPopupOK sends the
 * request. No press changes the player's numbers locally; they change when SetPotentialTarget runs
 * again.
 */
#include "growth/potential/KZPCtrlPlayerPotential.h"

#include "club/KZPClubManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "core/tables/GlobalConstants.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/potential/KZPCtrlPotentialDistribution.h"
#include "growth/potential/KZPCtrlPotentialTransfer.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

constexpr int kTopLevel = KZPGlobal::iMaxPlayerPoten;
constexpr int kFeedingMenu = 2;

void ShowCardList(bool shown) {
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayerList>(eCtrl::PopupPlayerList).SetEnable(shown);
}

// Besides answering, this posts a toast naming the item when the stock is short, so callers put it
// last in their conditions, after the silent checks.
bool HasItems(int item, int count) {
    if (KZPClubManager::inst().GetInvenCount(item) >= count)
        return true;
    Toasts::Post(
        Format(KZPDataManager::GetClientMessage("notEnoughItem"), KZPDataManager::GetItemString(item)));
    return false;
}

void AskItems(int handle, Object& receiver, int item, int count) {
    KZPCtrlManager::inst().ActivePopup(
        handle, &receiver, ePopupType::Confirm,
        Format(KZPDataManager::GetPopupMessage("itemsConsum"), KZPDataManager::GetItemString(item), count));
}

} // namespace

void KZPCtrlPlayerPotential::SetPotentialTarget(int playerID) {
    using enum eKZPMSGPlayer;
    const KZPClubManager& club = KZPClubManager::inst();
    // The index is looked up first because the pointer below is dereferenced without a check; an
    // unknown ID leaves the page as it was.
    if (club.GetPlayerIndexbyPlayerID(playerID) < 0)
        return;
    const CPlayer& player = *club.GetPlayerbyPlayerID(playerID);
    m_playerID = playerID;
    m_poten = player.Int(Potential);
    m_allExp = player.Int(PotentialExp);
    // The points spent are the sum over the four stat groups: 2 + 0 + 1 + 1 makes 4, and with 6
    // levels granted 2 points are left.
    m_usedPoten = player.Int(Attack) + player.Int(Defense) + player.Int(Technique) + player.Int(Physical);
    m_curLevel = KZPDataManager::inst().GetPotentialByExp(m_allExp).iCurLevel;
    ShowBreakthrough();

    m_lblPotenBreakCur->SetText(Format("'{0}", m_poten));
    if (m_ctrlCard)
        m_ctrlCard->SetPlayerData(player, false);

    // The menu passed below is the one already shown, which OnClickPotenContents would ignore; the
    // flag makes it redraw with the new player's numbers.
    bUpdate = true;
    OnClickPotenContents(m_curPotenMenu);
    // Exp only makes a level reachable and a breakthrough grants it: with the exp at level 5 and 3
    // levels granted, two breakthroughs are ready.
    const bool canBreak = m_poten < kTopLevel && m_curLevel - m_poten > 0;
    m_trmAlram[0]->Show(canBreak);
    m_trmAlram[1]->Show(m_poten - m_usedPoten > 0);
    m_trmAlram[2]->Hide();
}

void KZPCtrlPlayerPotential::ShowBreakthrough() {
    const std::string title = KZPDataManager::GetString("label", "potenBrakeEnable");
    // The top level has to leave before the row of m_poten + 1 is asked for, as no level lies
    // above it. The two cost members keep their old values here; OnClickPotenBreakthrough tests
    // the level before it reads them.
    if (m_poten >= kTopLevel) {
        m_lblPotenBreakEnable->SetText(Format("{0}: MAX", title));
        m_lblPotenBreakNextNeedSP->SetText("");
        m_lblPotenBreakNextNeedItem->SetText("");
        m_btnBreak->SetEnabled(false);
        return;
    }
    const sDataPotential& next = KZPDataManager::inst().GetPotential(m_poten + 1);
    const int ready = m_curLevel - m_poten;
    m_lblPotenBreakEnable->SetText(Format("{1}: x{0}", std::max(ready, 0), title));
    m_lblPotenBreakNextNeedSP->SetText(Format("{0:n0}", next.iNeedSP));
    m_lblPotenBreakNextNeedItem->SetText(
        Format("{1} x{0}", next.iNeedItem, KZPDataManager::GetItemString(kBreakthroughItem)));
    m_btnBreak->SetEnabled(ready > 0);
    m_nextBreakNeedSP = next.iNeedSP;
    m_nextBreakNeedItem = next.iNeedItem;
}

void KZPCtrlPlayerPotential::OnClickPotenContents(int index) {
    if (index < 0 || index >= static_cast<int>(m_trmPotenContents.size()))
        return;
    // The flag is used up only when the shown menu is asked for again, as the exchange isn't
    // reached for another index.
    if (index == m_curPotenMenu && !std::exchange(bUpdate, false))
        return;
    m_curPotenMenu = index;
    for (size_t each = 0; each < m_trmPotenContents.size(); ++each)
        m_trmPotenContents[each]->Show(static_cast<int>(each) == index);
    if (index == 1)
        m_ctrlDistribution->SetDistributeData(m_playerID, m_poten, m_usedPoten);
    else if (index == kFeedingMenu)
        m_ctrlTransfer->SetTranferData(m_playerID, m_allExp);
    ShowCardList(index != kFeedingMenu);
}

void KZPCtrlPlayerPotential::OnClickPotenBreakthrough() {
    if (m_playerID == 0 || m_poten >= kTopLevel || !HasItems(kBreakthroughItem, m_nextBreakNeedItem))
        return;
    // The box of this handle is the control manager's own, and its OK opens the shop.
    if (KZPClubManager::inst().GetSP() < m_nextBreakNeedSP)
        return KZPCtrlManager::inst().ActivePopup(kNotEnoughSPHandle, nullptr, ePopupType::Confirm,
                                                  KZPDataManager::GetPopupMessage("notEnoughSP"));
    AskItems(kBreakthroughHandle, GetObject(), kBreakthroughItem, m_nextBreakNeedItem);
}

void KZPCtrlPlayerPotential::OnClickPotenDistribute(int type) {
    if (m_playerID != 0 && m_poten - m_usedPoten > 0)
        KZPWebServer::inst().RequestPotentialStats(m_playerID, type);
}

void KZPCtrlPlayerPotential::OnClickPotenRedistribute() {
    if (m_playerID != 0 && HasItems(kResetItem, 1))
        AskItems(kResetHandle, GetObject(), kResetItem, 1);
}

void KZPCtrlPlayerPotential::OnPopupOK(int handle) {
    // Hiding the page sets the ID to 0, so a box confirmed after that sends nothing.
    if (m_playerID == 0)
        return;
    if (handle == kBreakthroughHandle)
        KZPWebServer::inst().RequestPotentialBreakthrough(m_playerID);
    else if (handle == kResetHandle)
        KZPWebServer::inst().RequestPotentialInitialization(m_playerID);
}

ENGINE_COMPONENT(KZPCtrlPlayerPotential, KZPCtrl) {
    ENGINE_FIELDS(m_lblPotenBreakEnable, m_lblPotenBreakCur, m_lblPotenBreakNextNeedItem,
                  m_lblPotenBreakNextNeedSP, m_btnBreak, m_ctrlCard, m_trmPotenContents, m_trmAlram,
                  m_ctrlDistribution, m_ctrlTransfer);
    ENGINE_HANDLERS(OnClickPotenContents, OnClickPotenBreakthrough, OnClickPotenDistribute,
                    OnClickPotenRedistribute, OnPopupOK);
}

} // namespace prxm2
