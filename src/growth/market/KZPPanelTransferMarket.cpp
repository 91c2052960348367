/*
 * Shows the trading screen: taps and lifecycle calls rebuild the list or send a request, and the
 * OnReceive methods paint the answers. Both tabs share m_ctrlView, so m_eCurTab decides how a
 * row's id is read, and replies meant for the market tab check it first. After a rebuild a card is
 * selected either at once by SelectCard or one fixed step later by SetDefaultTarget; both end in
 * OnClickCard, which fills the detail side or asks the server for it. A second routine counts the
 * period down and calls Refresh at its end, whose ExchangeInfo reply starts the next countdown.
 */
#include "growth/market/KZPPanelTransferMarket.h"

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/ability/KZPCtrlPlayerAbility.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/player/KZPCtrlPlayerDetail.h"
#include "club/player/KZPCtrlPopupPlayer.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

using Listing = eKZPMSGExchangePlayer;
constexpr int kTabGroup = 71;
constexpr std::string_view kCountdown = "OnCalcReamain";
constexpr std::string_view kDefaultTarget = "SetDefaultTarget";
// Indexed by a listing's BuyState; the values are positions in m_StateColor, so state 2 takes
// colour 7. A new state needs an entry here, or the label keeps the colour it had.
constexpr std::array<size_t, 3> kBidStateColors{0, 2, 7};
constexpr Color kCountColor{1, 1, 1, 1};
constexpr Color kFullColor{1, 0, 0, 1};

KZPWebServer& Server() {
    return KZPWebServer::inst();
}

template <typename Widget>
void ShowIf(const Ref<Widget>& widget, bool shown) {
    if (widget)
        widget->Show(shown);
}

void SetText(const Ref<Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

// Only a card in reserve, not locked and not counted as a squad player by the presets may be
// offered for sale.
bool IsSpare(const CPlayer& player) {
    using enum eKZPMSGPlayer;
    return player.Int(Formation) == static_cast<int>(eKZPFormation::Reserve) && player.Int(Locking) != 1 &&
           !KZPSquadPresets::inst().IsSqaudPlayer(player);
}

// A deleted row can still be found under the grid until the frame ends, so its name is tested too;
// a row without a card, such as a placeholder, is no listing either.
bool IsListedRow(const Object& row) {
    return row.IsActive() && row.Name() != KZPGridExtention::kRemoved && row.Get<KZPCtrlCard>();
}

} // namespace

void KZPPanelTransferMarket::OnCreate() {
    KZPPanel::OnCreate();
    // The detail page shows another club's card here, which no camp or engraving of the user's may touch.
    for (Ref<Object>* area : {&m_ctrlDetail->m_ctrlTraining, &m_ctrlDetail->m_ctrlEngrave}) {
        if (*area)
            (*area)->Hide();
        *area = nullptr;
    }
    if (Object* growth = m_ctrlDetail->GetObject().FindDescendant("growth"))
        growth->Hide();
    // Everything starts hidden; OnClickTab, reached from OnShow through Refresh, turns on the
    // roots of the current tab.
    for (const auto& roots : {m_trmContents, m_trmContents2}) {
        for (const Ref<Object>& root : roots)
            ShowIf(root, false);
    }
}

void KZPPanelTransferMarket::OnShow() {
    KZPPanel::OnShow();
    // Toggles count from 1 and tabs from 0, so MyPlayer, tab 1, is toggle 2.
    SetToggle(kTabGroup, static_cast<int>(m_eCurTab) + 1);
    Refresh();
}

void KZPPanelTransferMarket::OnHide() {
    // The countdown need not be resumed by hand: the next OnShow asks for ExchangeInfo, and its
    // reply starts a new one.
    StopRoutines(kCountdown);
}

void KZPPanelTransferMarket::Refresh() {
    // Stamped before anything is asked, because OnCalcReamain measures its pause from here.
    m_lastRefreshTime = Time::Now();
    KZPClubManager::inst().UpdateMyAlarm(eKZPMSGClubAlarm::Exchange);
    Server().RequestExchangeInfo();
    // Choosing the current tab again rebuilds its list; on the market tab this also goes back to
    // page 1.
    OnClickTab(static_cast<int>(m_eCurTab));
}

void KZPPanelTransferMarket::OnUpdatePanel() {
    // The market tab's rows come from server replies, so a change in the user's own club leaves
    // them alone.
    if (m_eCurTab != eTab::MyPlayer)
        return;
    // The sort has to come first, since BuildOwnList walks the sorted index list.
    KZPCardManager::inst().InitialSort();
    BuildOwnList();
    m_ctrlView->RefreshAllItem();
    // The target is the card last selected on this tab, or the neighbour that TargetBefore picked
    // when a sale was confirmed. With 0, or an id no longer listed, the first card is taken
    // instead.
    const Object* row = m_targetID != 0 ? m_ctrlView->GetListItem(m_targetID) : nullptr;
    if (auto* card = row && row->IsActive() ? row->Get<KZPCtrlCard>() : nullptr)
        SelectCard(*card);
    else
        StartRoutine(SetDefaultTarget(), std::string(kDefaultTarget));
}

void KZPPanelTransferMarket::OnClickTab(int index) {
    // An index other than MyPlayer falls back to Total, so m_eCurTab can index the two-element
    // root arrays.
    m_eCurTab = index == static_cast<int>(eTab::MyPlayer) ? eTab::MyPlayer : eTab::Total;
    for (const auto& roots : {m_trmContents, m_trmContents2}) {
        for (size_t tab = 0; tab < roots.size(); ++tab)
            ShowIf(roots[tab], tab == static_cast<size_t>(m_eCurTab));
    }
    ShowIf(m_btnBuy, false);
    ShowIf(m_btnCancel, false);
    // Dropped before the list is rebuilt, because it refers to a row that is about to be deleted.
    m_ctrlSelected = nullptr;
    if (m_eCurTab == eTab::MyPlayer) {
        KZPCardManager::inst().InitialSort();
        BuildOwnList();
        KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
        StartRoutine(SetDefaultTarget(), std::string(kDefaultTarget));
        return;
    }
    // The own cards go at once: until the page comes, a tap on one would ask for a listing of its id.
    m_ctrlView->DeleteAllItem();
    // The list is empty at this point, so the empty state is shown until the page arrives.
    ShowListState();
    m_curPage = 1;
    SetText(m_lblCurPage, "1");
    AskPage(m_curPage);
}

void KZPPanelTransferMarket::BuildOwnList() {
    const KZPCardManager& cards = KZPCardManager::inst();
    const KZPClubManager& club = KZPClubManager::inst();
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    // The sorted list holds positions in the club's player list. A position outside that list is
    // skipped before it is used to fetch a player.
    for (const int index : cards.m_listSorted) {
        if (index < 0 || index >= club.m_cMyPlayerList->nCount() || !IsSpare(*club.GetPlayerbyIndex(index)))
            continue;
        auto& card = m_ctrlView->Adding(cards.m_pfCardList->GetObject()).Require<KZPCtrlCard>();
        // The card keeps its index, which OnClickCard and OnClickSell use later to find the player
        // again.
        card.SetPlayerData(index, &GetObject(), &m_ctrlView->GetObject());
        card.GetObject().Show();
    }
    m_ctrlView->EndAdd();
    ShowListState();
    // No card is chosen after a rebuild, so the sale fields stay blank and the button stays off
    // until OnClickCard fills them.
    SetText(m_lblSellType, "");
    SetText(m_lblSellPrice, "");
    if (m_btnSell)
        m_btnSell->SetEnabled(false);
}

// The removed rows linger until the end of the frame, so only the rows still listed count.
void KZPPanelTransferMarket::ShowListState() {
    const bool hasRows = m_ctrlView->GetVisibleChildCount() > 0;
    if (Object* zero = m_selectedInList ? m_selectedInList->FindChild("CardZero") : nullptr)
        zero->Show(!hasRows);
    if (Object* preview = m_selectedInList ? m_selectedInList->FindChild("Preview") : nullptr)
        preview->Show(hasRows);
    ShowIf(m_ctrlDetail, hasRows);
    if (Object* zero = GetObject().FindDescendant("DetailZero"))
        zero->Show(!hasRows);
    // Only the current tab's deal area is touched; OnClickTab has already hidden the other one.
    ShowIf(m_trmContents[static_cast<size_t>(m_eCurTab)], hasRows);
}

// Reads the choice from the checkbox group rather than from m_ctrlSelected, and gives null when
// there is no group, no choice, or the chosen row is on its way out.
KZPCtrlCard* KZPPanelTransferMarket::Selected() const {
    const auto* group = m_ctrlView->GetGridRoot().Get<KZPCheckbox>();
    const Object* row = group ? group->GetSelected() : nullptr;
    return row && IsListedRow(*row) ? row->Get<KZPCtrlCard>() : nullptr;
}

void KZPPanelTransferMarket::OnClickCard() {
    KZPCtrlCard* card = Selected();
    if (!card)
        return;
    m_ctrlSelected = card;
    if (m_eCurTab == eTab::Total) {
        // Remembered so that OnReceiveExchangePlayerInfo can tell whether the card now selected
        // has been asked for already.
        m_askedDetail = card->GetID();
        Server().RequestExchangePlayerDetailInfo(card->GetID());
        return;
    }
    const KZPClubManager& club = KZPClubManager::inst();
    // The index dates from when the row was built, and the player list may have become shorter
    // since.
    if (card->GetIndex() < 0 || card->GetIndex() >= club.m_cMyPlayerList->nCount())
        return;
    const CPlayer& player = *club.GetPlayerbyIndex(card->GetIndex());
    m_ctrlDetail->SetDetailData(*card);
    m_btnSell->SetEnabled(true);
    ShowSelection(player);
    // The player's base main ability picks the table row. A row with iStat 0 offers no listing,
    // only a release for kReleaseSP, that is 1000 SP; OnClickSell makes the same choice, so the
    // two must change together.
    const sDataExchagne& row =
        KZPDataManager::inst().GetExchange(KZPGlobal::GetPlayerBaseMainAbility(player));
    const bool rightToLeft = KZPDataManager::IsAlignRight();
    if (row.iStat != 0) {
        SetText(m_lblSellType, KZPDataManager::GetString("label", "expires"));
        SetText(m_lblSellPrice, Format(rightToLeft ? "GP {0:n0}" : "{0:n0} GP", row.iPriceSell));
    } else {
        SetText(m_lblSellType, KZPDataManager::GetString("label", "release"));
        SetText(m_lblSellPrice, Format(rightToLeft ? "SP {0:n0}" : "{0:n0} SP", kReleaseSP));
    }
}

void KZPPanelTransferMarket::ShowSelection(const CPlayer& player) {
    ShowIf(m_btnDetail, false);
    if (m_selectedCard)
        m_selectedCard->SetPlayerData(player, false);
    if (m_selectedInListAbility)
        m_selectedInListAbility->SetPlayerAbility(player);
}

// The market's lists are not searched: the input and its button are there, and do nothing.
void KZPPanelTransferMarket::OnClickSearch() {}

void KZPPanelTransferMarket::OnClickDetail() {
    if (!m_ctrlSelected)
        return;
    auto& popup = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayer>(eCtrl::PopupPlayer);
    // Only an own card's id is a player id. A market card's id is its ExchangeID, which must not
    // be passed on as a player.
    if (m_eCurTab == eTab::MyPlayer)
        KZPCtrlPopupPlayer::SetTargetID(m_ctrlSelected->GetID());
    popup.SetPopupPlayer(false);
}

void KZPPanelTransferMarket::SelectCard(KZPCtrlCard& card) {
    m_ctrlSelected = card;
    // Kept for own cards only: an ExchangeID stored here could match an unrelated player at the
    // next rebuild.
    if (m_eCurTab == eTab::MyPlayer)
        m_targetID = card.GetID();
    // The group must hold the row before OnClickCard runs, because that method asks Selected() for
    // the card.
    if (auto* group = m_ctrlView->GetGridRoot().Get<KZPCheckbox>())
        group->SetSelected(&card.GetObject());
    if (auto* option = card.GetObject().Get<KZPCheckboxOption>())
        option->OnActivateCheckMark();
    OnClickCard();
}

Routine KZPPanelTransferMarket::SetDefaultTarget() {
    // The list is read only after the wait, so the routine takes the first row of whatever list
    // stands by then, or leaves if it is empty.
    co_await NextFixedStep();
    if (m_ctrlView->GetVisibleChildCount() == 0)
        co_return;
    Object& first = m_ctrlView->GetVisibleChild(0);
    auto* group = m_ctrlView->GetGridRoot().Get<KZPCheckbox>();
    if (group)
        group->SetSelected(&first);
    if (auto* option = first.Get<KZPCheckboxOption>(); option && IsListedRow(first)) {
        option->OnActivateCheckMark();
        OnClickCard();
    } else if (group) {
        // The first row was no usable card, so the trial selection is taken back and Selected()
        // finds nothing.
        group->SetSelected(nullptr);
    }
}

// Paging

void KZPPanelTransferMarket::AskPage(int page) {
    Server().RequestExchangePlayerList(0, 0, 0, 0, page);
}

// On page 1 of 1 both buttons are off; on page 2 of 3 both are on.
void KZPPanelTransferMarket::ShowPageButtons() {
    if (m_btnPrevTab)
        m_btnPrevTab->SetEnabled(m_curPage > 1);
    if (m_btnNextTab)
        m_btnNextTab->SetEnabled(m_curPage < m_maxPage);
}

void KZPPanelTransferMarket::OnClickPrevPage() {
    // On page 1 the number stays 1, and that page is simply asked for again.
    m_curPage = std::max(m_curPage - 1, 1);
    AskPage(m_curPage);
    SetText(m_lblCurPage, std::to_string(m_curPage));
    ShowPageButtons();
    StartRoutine(SetDefaultTarget(), std::string(kDefaultTarget));
}

void KZPPanelTransferMarket::OnClickNextPage() {
    // The inner bound stops at the last page: on page 3 of 3, min(4, 3) gives 3. The outer one
    // keeps the page at 1 or above.
    m_curPage = std::max(std::min(m_curPage + 1, m_maxPage), 1);
    AskPage(m_curPage);
    // The number changes at once, while the old rows stay until the reply reaches FillPage.
    SetText(m_lblCurPage, std::to_string(m_curPage));
    ShowPageButtons();
    StartRoutine(SetDefaultTarget(), std::string(kDefaultTarget));
}

// Replies

void KZPPanelTransferMarket::OnReceiveExchangePlayerList(const CExchangePlayerList& list, int maxPage) {
    // A page asked for before the user turned to his own cards is of no use there.
    if (m_eCurTab != eTab::Total)
        return;
    // A reported maximum of 0 is shown as one page, so the label never reads "/ 0".
    m_maxPage = std::max(maxPage, 1);
    SetText(m_lblMaxPage, Format("/ {0}", m_maxPage));
    ShowPageButtons();

    FillPage(list);
    // The bid controls belonged to the previous card; they return when the detail of the newly
    // selected one arrives.
    ShowIf(m_btnBuy, false);
    ShowIf(m_btnCancel, false);
    SetText(m_lblPrice, "");
    SetText(m_lblStatue, "");
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
    StartRoutine(SetDefaultTarget(), std::string(kDefaultTarget));
}

void KZPPanelTransferMarket::FillPage(const CExchangePlayerList& list) {
    const KZPCardManager& cards = KZPCardManager::inst();
    // Kept so that OnLanguageChanged can redraw the page without asking the server. That method
    // passes m_shownPage itself as the list, so nothing here may empty the member before the loop
    // has run.
    m_shownPage = list;
    m_ctrlSelected = nullptr;
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    for (const auto& listing : list) {
        auto& card = m_ctrlView->Adding(cards.m_pfCardList->GetObject()).Require<KZPCtrlCard>();
        card.SetPlayerDataByExchange(*listing, &GetObject(), &m_ctrlView->GetObject());
        // The price is kept on the card because CheckedBid measures the typed bid against it.
        card.m_iBids = listing->Int(Listing::Price);
        card.GetObject().Show();
    }
    m_ctrlView->EndAdd();
    ShowListState();
}

void KZPPanelTransferMarket::OnReceiveExchangePlayerInfo(const CShortPlayerList& players,
                                                         const CExchangePlayerList& listings) {
    if (m_eCurTab != eTab::Total || players.nCount() == 0 || listings.nCount() == 0)
        return;
    const CExchangePlayer& listing = *listings[0];
    KZPCtrlCard* selected = Selected();
    // The answer counts only for the card that is selected now. Say listing 12 was asked for and
    // 15 tapped since: the answer for 12 is dropped, and 15 is asked for here only if
    // m_askedDetail is not 15 yet.
    if (!selected || selected != m_ctrlSelected.Get() ||
        listing.Int(Listing::ExchangeID) != selected->GetID()) {
        // A late answer for a card left behind; the card chosen since is asked for unless it already is.
        if (selected && m_askedDetail != selected->GetID())
            OnClickCard();
        return;
    }
    const std::shared_ptr<CPlayer> player = KZPGlobal::ConvertToPlayer(*players[0]);
    m_ctrlDetail->SetDetailData(*player);
    m_ctrlDetail->Show();
    ShowSelection(*player);

    const int state = listing.Int(Listing::BuyState);
    // State 0 offers the bid and hides the cancel button. Any other state shows the cancel button,
    // but only state 2 enables it.
    ShowIf(m_btnBuy, state == 0);
    ShowIf(m_btnCancel, state != 0);
    if (m_btnCancel)
        m_btnCancel->SetEnabled(state == 2);
    if (m_lblStatue) {
        m_lblStatue->SetText(KZPDataManager::GetString("label", Format("bidStatus{0}", state)));
        // The range test keeps an unknown state from reading past the colour table; its text is
        // still looked up.
        if (state >= 0 && state < std::ssize(kBidStateColors))
            m_lblStatue->color = KZPColorManager::inst().m_StateColor.at(kBidStateColors[state]);
    }

    const int price = listing.Int(Listing::Price);
    // This price may be newer than the one the page came with, so the card's floor for bids is
    // renewed.
    selected->m_iBids = price;
    SetText(m_lblPrice, Format("{0:n0}", price));
    // Suggests the lowest bid that CheckedBid accepts: at a price of 500 the input shows 501.
    if (m_inpBids)
        m_inpBids->SetValueQuietly(std::to_string(price + 1));
    selected->SetPlayerDataByExchange(listing, nullptr, nullptr);
    selected->GetObject().Show();
}

void KZPPanelTransferMarket::OnReceiveExchangeHistory(const CExchangePlayerList& list) {
    // The history has its own list, so this reply is shown whichever tab is open and leaves the
    // selection alone.
    if (!m_ctrlViewHistory)
        return;
    const KZPCardManager& cards = KZPCardManager::inst();
    m_ctrlViewHistory->DeleteAllItem();
    m_ctrlViewHistory->BeginAdd();
    for (const auto& listing : list) {
        auto& card = m_ctrlViewHistory->Adding(cards.m_pfCardList->GetObject()).Require<KZPCtrlCard>();
        card.SetPlayerDataByExchange(*listing, nullptr, nullptr);
        card.m_iBids = listing->Int(Listing::Price);
        card.GetObject().Show();
    }
    m_ctrlViewHistory->EndAdd();
    // Counted after EndAdd; an empty history gets the marker as its only row.
    if (m_ctrlViewHistory->GetVisibleChildCount() == 0)
        m_ctrlViewHistory->AddItem(*cards.m_pfCardZero).Show();
    KZPGridController::ArrangeGrid(m_ctrlViewHistory->m_grid, true);
}

// The trading period

void KZPPanelTransferMarket::OnReceiveExchangeInfo(const CExchangeInfo& info) {
    using enum eKZPMSGExchangeInfo;
    m_lastUpdateTime = Time::Now();
    // A negative rest becomes 0, which OnCalcReamain treats as a period that is over.
    m_fCool = static_cast<float>(std::max(info.Int(ExchangeCool), 0));
    m_totalCnt = info.Int(TotalCount);
    m_curCnt = info.Int(MyCount);
    if (m_lblTotalCount) {
        m_lblTotalCount->SetText(std::to_string(m_totalCnt));
        // Reaching the limit already turns the count red, here at 1000 listings and below at the
        // user's fifth.
        m_lblTotalCount->color = m_totalCnt >= kCrowdedMarket ? kFullColor : kCountColor;
    }
    if (m_lblMyCount) {
        m_lblMyCount->SetText(std::to_string(m_curCnt));
        m_lblMyCount->color = m_curCnt >= kListingLimit ? kFullColor : kCountColor;
    }
    // The old countdown has to end first, since two at once would both subtract every frame's time
    // from m_fCool.
    StopRoutines(kCountdown);
    if (IsShown())
        StartRoutine(OnCalcReamain(), std::string(kCountdown));
}

// A period that the server says is over already is refreshed only after a pause, so that it cannot ask
// again in every frame.
Routine KZPPanelTransferMarket::OnCalcReamain() {
    while (true) {
        co_await EndOfFrame();
        // If a refresh is answered with 0 seconds left, the label stays at zero until 5 seconds
        // after that refresh, and only then is the market asked again.
        if (m_fCool <= 0 && Time::Now() - m_lastRefreshTime >= kRefreshPause) {
            Toasts::Post(KZPDataManager::GetString("notices", "newMarket"));
            Refresh();
            // The routine ends here because the reply to Refresh starts a fresh one with the new
            // time.
            co_return;
        }
        m_fCool = std::max(0.0f, m_fCool - Time::Delta());
        SetText(m_lblCool, KZPGlobal::TimeString(static_cast<int>(m_fCool)));
    }
}

// The cards are given out again in the new language, and the one chosen stays chosen.
void KZPPanelTransferMarket::OnLanguageChanged() {
    SetText(m_lblCool, KZPGlobal::TimeString(static_cast<int>(m_fCool)));
    // Read before the rebuild, because FillPage clears m_ctrlSelected.
    const int chosen = m_ctrlSelected ? m_ctrlSelected->GetID() : 0;
    if (m_eCurTab == eTab::MyPlayer) {
        // OnUpdatePanel selects the card by this id; 0 leads it to the first card.
        m_targetID = chosen;
        return OnUpdatePanel();
    }
    // An empty list may be waiting for its page, and filling it from m_shownPage would bring back
    // rows of an earlier one.
    if (m_ctrlView->GetVisibleChildCount() == 0)
        return;
    FillPage(m_shownPage);
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, false);
    const Object* row = chosen != 0 ? m_ctrlView->GetListItem(chosen) : nullptr;
    // SelectCard also asks for the detail again, so the status text comes back in the new
    // language.
    if (auto* card = row && row->IsActive() ? row->Get<KZPCtrlCard>() : nullptr)
        SelectCard(*card);
    else
        StartRoutine(SetDefaultTarget(), std::string(kDefaultTarget));
}

ENGINE_COMPONENT(KZPPanelTransferMarket, KZPPanel) {
    ENGINE_FIELDS(m_trmContents, m_trmContents2, m_ctrlView, m_ctrlViewHistory, m_selectedInList,
                  m_selectedCard, m_selectedInListAbility, m_ctrlDetail, m_lblCool, m_lblPrice, m_lblStatue,
                  m_lblTotalCount, m_lblMyCount, m_lblSellType, m_lblSellPrice, m_lblCurPage, m_lblMaxPage,
                  m_inpSearch, m_inpBids, m_btnBuy, m_btnCancel, m_btnSell, m_btnDetail, m_btnNextTab,
                  m_btnPrevTab);
    // The handlers for bids, sales and the confirm box, such as OnClickBuy and OnPopupOK, are
    // defined in MarketDeals.cpp.
    ENGINE_HANDLERS(OnClickTab, OnClickCard, OnClickBids, OnClickBuy, OnClickReturned, OnClickSell,
                    OnClickDetail, OnClickSearch, OnClickPrevPage, OnClickNextPage, OnPopupOK,
                    OnLanguageChanged);
}

} // namespace prxm2
