/*
 * Keeps the scrolling card list in step with the card manager, which owns the filter, the order
 * and the sorted player indexes. Choices made in the two drop-downs go straight to that manager,
 * and UpdateControl reads them back from it. The cards are either made anew from the sorted
 * indexes or refreshed where they stand, and OnLateFrame uncovers their faces as they come into
 * view. A tap on a card comes here first and is passed on to the screen that is using the list.
 */
#include "club/cards/KZPCtrlPopupPlayerList.h"

#include "club/KZPClubManager.h"
#include "club/ability/KZPCtrlPlayerAbility.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/player/KZPCtrlPopupPlayer.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/ScrollView.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kOnPlayerScreen = 1;

// The arguments are numbered, so the colour, given second, is written first: GK with the digits
// FF0000 becomes [FF0000]GK[-].
std::string Tinted(std::string_view text, Color color) {
    return Format("[{1}]{0}[-]", text, Utils::ColorTo6Digits(color));
}

/// In the order of eCardSortPos.
std::vector<std::string> FilterNames(int type) {
    using enum eKZPPosition;
    const KZPColorManager& colors = KZPColorManager::inst();
    std::vector names{KZPDataManager::GetString("label", "total")};
    // The choices run from FW to GK while m_strPosition runs from GK to FW, so each name is looked
    // up by its position and not by its place in this loop.
    for (const eKZPPosition position : {FW, MF, DF, GK})
        names.push_back(
            Tinted(KZPCtrlCard::m_strPosition[Index(position)], colors.m_PositionColor[Index(position)]));
    // The two extra filters come last, so that places 0 to 4 mean the same for both kinds of list.
    if (type == kOnPlayerScreen) {
        names.push_back(Tinted(KZPDataManager::GetString("label", "lineup"), colors.m_StateColor[2]));
        names.push_back(Tinted(KZPDataManager::GetString("player", "state2"), colors.m_StateColor[0]));
    }
    return names;
}

/// In the order of eCardSortType.
std::vector<std::string> OrderNames() {
    const KZPColorManager& colors = KZPColorManager::inst();
    std::vector<std::string> names;
    // Gives four entries: 0 and 1 are ability ▲ and ▼, 2 and 3 potential ▲ and ▼. UpdateControl
    // casts the manager's order to such a place, so the sequence must not change on its own.
    for (const std::string& name :
         {KZPDataManager::GetString("label", "ability"), KZPDataManager::GetString("label", "potential")}) {
        names.push_back(Tinted(name + " ▲", colors.m_GradeExpColor));
        names.push_back(Tinted(name + " ▼", colors.m_LevelExpColor));
    }
    return names;
}

} // namespace

void KZPCtrlPopupPlayerList::SetPopupPlayerList(int sortType) {
    Show();
    // Kept for later: OnLanguageChanged needs it to build the same set of filters, and
    // SetSelectedPreview to decide on the detail button.
    m_popupType = sortType;
    // A list that cannot be sorted is not left over the screen, which may never close it.
    try {
        SetPopupList(sortType);
    } catch (const DataError&) {
        Hide();
        throw;
    }
}

void KZPCtrlPopupPlayerList::SetPopupList(int type) {
    m_popupList[0]->SetItems(FilterNames(type));
    m_popupList[1]->SetItems(OrderNames());
    KZPCardManager::inst().InitialSort();
}

void KZPCtrlPopupPlayerList::InitPopupList() {
    // The manager is told directly; place 0 of the drop-down, the total, stands for the same
    // filter.
    KZPCardManager::inst().SetSort1(eCardSortPos::All);
    m_popupList[0]->SelectQuietly(0);
}

// The index is the place in FilterNames, handed on unchanged.
void KZPCtrlPopupPlayerList::OnChangeSort1(int index) {
    KZPCardManager::inst().OnChangeSort1(index);
}

void KZPCtrlPopupPlayerList::OnChangeSort2(int index) {
    KZPCardManager::inst().OnChangeSort2(index);
}

void KZPCtrlPopupPlayerList::OnLanguageChanged() {
    // The choices hold finished text, not keys, so a new language means building them again.
    m_popupList[0]->SetItems(FilterNames(m_popupType));
    m_popupList[1]->SetItems(OrderNames());
    RefreshCards();
    // The previewed player is found again by his id. A negative index means that the club's list
    // does not hold him, and the preview is then left alone.
    const int previewed = KZPClubManager::inst().GetPlayerIndexbyPlayerID(m_selectedInList->GetID());
    if (m_trmPreview->IsActive() && previewed >= 0)
        SetSelectedPreview(previewed);
    m_bUpdateReserve = true;
}

void KZPCtrlPopupPlayerList::UpdateControl() {
    const KZPCardManager& cards = KZPCardManager::inst();
    m_popupList[0]->SelectQuietly(static_cast<int>(cards.m_sortPos));
    m_popupList[1]->SelectQuietly(static_cast<int>(cards.m_sortType));
    // A filter that matches nobody leaves no visible row, and the zero card then fills the gap.
    // Loops over the rows must allow for it, as RefreshCards does by testing for a KZPCtrlCard.
    if (m_ctrlView->GetVisibleChildCount() == 0)
        m_ctrlView->AddItem(*cards.m_pfCardZero);
}

void KZPCtrlPopupPlayerList::OnSetPlayerList(bool bChangedJustProperty) {
    // The cards are made while it shows. It hides again however that ends: bad data must not leave the list
    // over another screen.
    const bool wasActive = GetObject().IsActive();
    Show();
    try {
        FillCards(bChangedJustProperty);
    } catch (const DataError&) {
        // Unlike SetPopupPlayerList, a failure here does not close a list that was already open.
        Show(wasActive);
        throw;
    }
    Show(wasActive);
}

void KZPCtrlPopupPlayerList::FillCards(bool bChangedJustProperty) {
    if (bChangedJustProperty)
        RefreshCards();
    else
        MakeCards();
    // Counts the players owned, not the rows shown: with 18 players and room for 40 it reads 18/40
    // even when the filter leaves three cards.
    const KZPClubManager& club = KZPClubManager::inst();
    m_lblCount->SetText(
        Format("{0}/{1}", club.m_cMyPlayerList->nCount(), club.GetClubINT(eKZPMSGClubInfo::PlayerMaxCount)));
}

// Each card reads its player again by the index it already has. That holds only while the club's
// list keeps its order; once players come, go or are sorted differently, MakeCards is needed.
void KZPCtrlPopupPlayerList::RefreshCards() {
    for (const Object* row : m_ctrlView->GetGridRoot().Children()) {
        if (auto* card = row->Get<KZPCtrlCard>(); card && row->Name() != KZPGridExtention::kRemoved)
            card->CopyPlayerData(card->GetIndex());
    }
}

void KZPCtrlPopupPlayerList::MakeCards() {
    const KZPCardManager& cards = KZPCardManager::inst();
    m_ctrlView->BeginAdd();
    for (const int index : cards.m_listSorted) {
        auto& card = m_ctrlView->Adding(cards.m_pfCardList->GetObject()).Require<KZPCtrlCard>();
        // The face is hidden before the data arrives, so that no card pays for its texts and
        // portrait until OnLateFrame finds it in view.
        card.ShowFace(false);
        // Taps are reported to this popup, while the choice itself is kept by the radio group on
        // the list view.
        card.SetPlayerData(index, &GetObject(), &m_ctrlView->GetObject());
    }
    m_ctrlView->EndAdd();
    m_bUpdateReserve = true;
}

// A card shows its face when it first comes into view, so that opening costs little more for a large club.
void KZPCtrlPopupPlayerList::OnLateFrame() {
    // The rectangles compared below come from the layout, so it is brought up to date first.
    UpdateLayout();
    const Object& grid = m_ctrlView->GetGridRoot();
    const ScrollView& view = grid.Parent()->Require<ScrollView>();
    const float top = view.Offset();
    const float bottom = top + view.ViewSize().y;
    for (const auto& row : grid.ChildList()) {
        const Rect& place = row->GetPlacement().rect;
        // With an offset of 300 and a view 600 high, the band is 300 to 900: a row from 200 to 290
        // is skipped, one from 880 to 980 is shown. Faces once shown are not hidden again here.
        if (!row->IsActive() || place.max.y < top || place.min.y > bottom)
            continue;
        if (auto* card = row->Get<KZPCtrlCard>())
            card->ShowFace(true);
    }
}

KZPCtrlCard* KZPCtrlPopupPlayerList::GetPlayerCard(int playerID) const {
    const Object* row = m_ctrlView->GetListItem(playerID);
    return row ? row->Get<KZPCtrlCard>() : nullptr;
}

// The index must be a valid one in the club's list, since the record is used at once.
void KZPCtrlPopupPlayerList::SetSelectedPreview(int playerIndex) {
    const CPlayer& player = *KZPClubManager::inst().GetPlayerbyIndex(playerIndex);
    m_trmPreview->Show();
    m_selectedInList->SetPlayerData(player, false);
    m_selectedInListAbility->SetPlayerAbility(player);
    // The button opens the player popup, which on the Player screen is already the owner of this
    // list.
    m_btnDetail->Show(m_popupType != kOnPlayerScreen);
}

void KZPCtrlPopupPlayerList::OnClickCard() {
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    // Only the first active owner hears of the tap. The player popup is asked before the squad
    // editor because it can be opened from the list beside that editor.
    for (const eCtrl owner : {eCtrl::PopupPlayer, eCtrl::PopupSquad}) {
        if (controls.IsActive(owner))
            return controls.GetCtrl(owner).GetObject().SendMessage("OnClickCard");
    }
    if (const KZPPanel* market = KZPPanelManager::inst().GetPanel(eKZPPanel::TransferMarket))
        market->GetObject().SendMessage("OnClickCard");
}

void KZPCtrlPopupPlayerList::OnClickDetail() {
    // A direct call: the popup is hidden, and a hidden object hears no message.
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayer>(eCtrl::PopupPlayer).SetPopupPlayer(false);
}

void KZPCtrlPopupPlayerList::OnClickExit() {
    // The rows are gone after this, so the next opening needs OnSetPlayerList(false); a refresh in
    // place would find no cards to fill.
    m_ctrlView->DeleteAllItem();
    m_trmPreview->Hide();
    Hide();
}

ENGINE_COMPONENT(KZPCtrlPopupPlayerList, KZPCtrl) {
    ENGINE_FIELDS(m_popupList, m_ctrlView, m_lblCount, m_trmPreview, m_selectedInList,
                  m_selectedInListAbility, m_btnDetail);
    // Senders reach these by name, as in SendMessage("OnClickCard"), so renaming one means
    // changing its senders too.
    ENGINE_HANDLERS(OnClickCard, OnClickDetail, OnChangeSort1, OnChangeSort2, OnLanguageChanged);
}

} // namespace prxm2
