/*
 * Runs the collection screen and its chooser of cards. OnUpdatePanel fills a row for each
 * collection, and a row's button leads to OnClickSelect, which lists the cards that qualify.
 * OnClickCard notes the picked card, OnClickRegister checks it and asks for confirmation, and
 * OnPopupOK sends the request. The steps share selectedCollectionID and selectedPlayerID, so each
 * relies on the one before it having set them.
 */
#include "growth/collection/KZPPanelCollection.h"

#include "club/Abilities.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/player/PlayerPreview.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "growth/collection/KZPCtrlItemCollection.h"
#include "growth/collection/KZPCtrlPopupCollectionRegist.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

// Handle of the confirmation box, by which OnPopupOK knows it again.
constexpr int kConfirm = 0;
// The Formation value of a card in reserve; OnClickRegister takes lower values as belonging to the
// squad.
constexpr int kReserve = 1000;

} // namespace

void KZPCtrlPopupCollectionRegist::OnHide() {
    KZPCtrlManager::inst().ReleaseCollider(GetObject());
}

ENGINE_COMPONENT(KZPCtrlPopupCollectionRegist, KZPCtrl) {}

// Refills everything shown and closes the chooser, so a call while a card is being picked ends
// that choice. The current tab is kept unless bInitPanel reports that the panel is being set up.
void KZPPanelCollection::OnUpdatePanel() {
    if (bInitPanel()) {
        m_curTab = 0;
        InitToggle();
    }
    // All markers go off first, because the loop below only turns them on; a tab with nothing left
    // to register would otherwise keep its marker.
    for (const Ref<Object>& marker : m_tabIcon)
        marker->Hide();
    for (const sDataCollection& row : KZPDataManager::inst().m_mapCollection) {
        // Rows are looked up by collection id and reused, so repeated updates add no duplicates.
        Object* item = m_ctrlView->GetListItem(row.iID);
        if (!item)
            item = &m_ctrlView->AddItem(*m_prefItem);
        auto& collection = item->Require<KZPCtrlItemCollection>();
        collection.SetCollectionData(row, GetObject());
        const int tab = row.iStatIndex - 1;
        // One registrable row is enough to mark its tab. The range test skips a stat index outside
        // 1 to 5, which has no marker.
        if (collection.bEnableRegist && tab >= 0 && tab < static_cast<int>(m_tabIcon.size()))
            m_tabIcon[tab]->Show();
    }
    const GroupBonus bonus = KZPClubManager::inst().GetCollectionStat();
    for (size_t group = 0; group < m_lblBounsStat.size(); ++group)
        m_lblBounsStat[group]->SetText(Format("+{0}", bonus[group]));
    m_ctrlViewSelect->DeleteAllItem();
    m_ctrlRegister->ClosePopup();
    // Comes after the rows are filled, as it filters on the m_category that SetCollectionData has
    // set and hides new rows of other tabs.
    OnClickTab(m_curTab);
}

void KZPPanelCollection::OnHide() {
    m_ctrlView->DeleteAllItem();
    m_ctrlViewSelect->DeleteAllItem();
    m_ctrlRegister->ClosePopup();
}

// Texts are looked up when a row is filled, so a new language needs a whole refill. A hidden panel
// has no rows, since OnHide deletes them.
void KZPPanelCollection::OnLanguageChanged() {
    if (IsShown())
        OnUpdatePanel();
}

// Refills only the row of the collection chosen last, in place, so the tab and the other rows stay
// as they are. An id without a record or without a row changes nothing.
void KZPPanelCollection::OnUpdateProperty() {
    const sDataCollection* row = KZPDataManager::inst().m_mapCollection.Find(selectedCollectionID);
    Object* item = m_ctrlView->GetListItem(selectedCollectionID);
    if (row && item)
        item->Require<KZPCtrlItemCollection>().SetCollectionData(*row, GetObject());
}

// Rows of all tabs stay in the one grid, and changing tab only shows or hides them. Children that
// are not collection rows are left alone.
void KZPPanelCollection::OnClickTab(int index) {
    m_curTab = index;
    for (Object* row : m_ctrlView->GetGridRoot().Children()) {
        if (const auto* collection = row->Get<KZPCtrlItemCollection>())
            row->Show(collection->m_category == index);
    }
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

void KZPPanelCollection::OnClickSelect(int collectionID) {
    const sDataCollection* row = KZPDataManager::inst().m_mapCollection.Find(collectionID);
    if (!row)
        return;
    selectedCollectionID = collectionID;
    m_ctrlRegister->SetPopup();
    // The list starts without a pick, so the button stays off until OnClickCard finds a card.
    m_btnRegister->SetEnabled(false);
    m_ctrlViewSelect->DeleteAllItem();

    // The card list keeps the filter of wherever it was used last, which could hide every candidate.
    KZPCardManager& cards = KZPCardManager::inst();
    if (cards.m_sortPos != eCardSortPos::All)
        cards.SetSort1(eCardSortPos::All);
    const KZPClubManager& club = KZPClubManager::inst();
    const KZPCollectionManager& collections = KZPCollectionManager::inst();
    int added = 0;
    m_ctrlViewSelect->BeginAdd();
    for (const int index : cards.m_listSorted) {
        const CPlayer& player = *club.GetPlayerbyIndex(index);
        const int licence = player.Int(eKZPMSGPlayer::License);
        // The flag in the collection manager speaks for a licence, not for a card, so each card is
        // measured as well. With a threshold of 30 and two reserve cards of one licence at 32 and
        // 28, both pass the flag and only the first is listed. IsHasPlayer takes the stat group
        // from 1, GetPositionAbility from 0.
        if (std::ranges::find(row->iPlayerLicense, licence) == row->iPlayerLicense.end() ||
            !collections.IsHasPlayer(licence, row->iStatsValue, row->iStatIndex) ||
            player.Int(eKZPMSGPlayer::Formation) != kReserve ||
            KZPGlobal::GetPositionAbility(player, row->iStatIndex - 1, true) < row->iStatsValue)
            continue;
        auto& card = m_ctrlViewSelect->Adding(cards.m_pfCardList->GetObject()).Require<KZPCtrlCard>();
        card.SetPlayerData(index, &GetObject(), &m_ctrlViewSelect->GetObject());
        ++added;
    }
    // A placeholder stands in the list when no card qualifies.
    if (added == 0)
        m_ctrlViewSelect->Adding(*cards.m_pfCardZero);
    m_ctrlViewSelect->EndAdd();
    KZPGridController::ArrangeGrid(m_ctrlViewSelect->m_grid, true);
}

// The button goes off first, so that every early return leaves it off.
void KZPPanelCollection::OnClickCard() {
    m_btnRegister->SetEnabled(false);
    const KZPCheckbox* choice = m_ctrlViewSelect->m_checkbox.Get();
    const Object* selected = choice ? choice->GetSelected() : nullptr;
    const auto* card = selected ? selected->Get<KZPCtrlCard>() : nullptr;
    if (!card)
        return;
    selectedPlayerID = card->GetID();
    if (KZPCheckbox* own = m_ctrlView->m_checkbox.Get())
        own->SetSelected(nullptr);
    m_btnRegister->SetEnabled(true);
}

// The list filters on Formation but not on the lock or the squad presets, so a card held by either
// can be picked and is turned away here with a message. A card that is no longer in the club ends
// the call silently.
void KZPPanelCollection::OnClickRegister() {
    const KZPClubManager& club = KZPClubManager::inst();
    const int index = club.GetPlayerIndexbyPlayerID(selectedPlayerID);
    if (index < 0)
        return;
    const CPlayer& player = *club.GetPlayerbyIndex(index);
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    if (player.Int(eKZPMSGPlayer::Locking) == 1)
        return controls.ActiveMessage(KZPDataManager::GetClientMessage("locking"));
    if (player.Int(eKZPMSGPlayer::Formation) < kReserve || KZPSquadPresets::inst().IsSqaudPlayer(player))
        return controls.ActiveMessage(KZPDataManager::GetClientMessage("includeSquad"));
    controls.ActivePopup(kConfirm, &GetObject(), ePopupType::Coution,
                         KZPDataManager::GetPopupMessage("noticeCollectRegist"));
}

// The ids are read when OK is tapped, not when the box was opened.
void KZPPanelCollection::OnPopupOK(int handle) {
    if (handle == kConfirm)
        KZPWebServer::inst().RequestCollectionPlayerRegister(selectedPlayerID, selectedCollectionID);
}

// Reached from a tap on a licence's card. Both the preview object and its component may be absent,
// and then the tap does nothing.
void KZPPanelCollection::OnClickPreview(int licence) {
    if (auto* preview = m_ctrlPreview ? m_ctrlPreview->Get<PlayerPreview>() : nullptr)
        preview->ReadyPlayer(licence, 0);
}

ENGINE_COMPONENT(KZPPanelCollection, KZPPanel) {
    ENGINE_FIELDS(m_ctrlView, m_prefItem, m_ctrlPreview, m_ctrlRegister, m_ctrlViewSelect, m_btnRegister,
                  m_lblBounsStat, m_tabIcon);
    ENGINE_HANDLERS(OnClickTab, OnClickSelect, OnClickCard, OnClickRegister, OnClickPreview, OnPopupOK,
                    OnLanguageChanged);
}

} // namespace prxm2
