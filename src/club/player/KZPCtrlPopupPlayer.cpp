/*
 * Runs the player screen, or the popup over another screen, around one target player. The card
 * chosen in the list's radio group becomes the target, and OnClickCard then fills the name fields,
 * preview, buttons and current tab from it; tab changes, refreshes and a new language all lead
 * there. SetPopupPlayer has to run first, because it fetches the card list that the other methods
 * work on. Edits are sent to the server as requests, and OnUpdateCard brings list and target back
 * in step when the cards have changed.
 */
#include "club/player/KZPCtrlPopupPlayer.h"

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "club/player/KZPCtrlPlayerDetail.h"
#include "club/player/PlayerPages.h"
#include "club/player/PlayerPreview.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/RunState.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using eTab = KZPCtrlPopupPlayer::eTab;

// Tells the card list that it stands on the Player screen, where it offers two more filters and no
// detail button.
constexpr int kPlayerScreenList = 1;
// Used for the wording of the question only; the request to sell carries no price.
constexpr int kSalePrice = 1000;
constexpr int kWarnedAbility = 30; ///< a sale of a player this good is warned about
constexpr int kFirstBackNumber = 1;
constexpr int kLastBackNumber = 30;
constexpr float kScrollSnap = 0.15f;

/// Outlives the popup's showings and the card list's rebuilds.
struct Target {
    // The id is kept beside the card because rebuilding the list replaces the card objects, while
    // the id still finds the player.
    Ref<KZPCtrlCard> m_targetCard;
    // 0 stands for no player.
    int m_targetID = 0;
};

Target& Shown() {
    return RunState<Target>();
}

bool IsLiveScreen() {
    return KZPPanelManager::inst().m_eCurPanel == eKZPPanel::Live;
}

KZPCtrlPopupPlayerList& CardList() {
    return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayerList>(eCtrl::PopupPlayerList);
}

// Three kinds of row drop out: hidden ones, those marked as removed, and the empty list's row,
// which has no KZPCtrlCard.
bool IsUsableRow(const Object& row) {
    return row.IsActive() && row.Name() != KZPGridExtention::kRemoved && row.Get<KZPCtrlCard>();
}

/// The cards of the list, in their order, without the rows on their way out and the empty-list row.
std::vector<KZPCtrlCard*> ListedCards(const KZPCtrlPopupPlayerList& list) {
    std::vector<KZPCtrlCard*> cards;
    for (Object* row : list.m_ctrlView->GetGridRoot().Children()) {
        if (IsUsableRow(*row))
            cards.push_back(row->Get<KZPCtrlCard>());
    }
    return cards;
}

/// The card that the list's group has chosen, or null. A choice may outlive its card.
KZPCtrlCard* ChosenCard(const KZPCtrlPopupPlayerList& list) {
    const auto* group = list.m_ctrlView->GetGridRoot().Get<KZPCheckbox>();
    const Object* row = group ? group->GetSelected() : nullptr;
    return row && IsUsableRow(*row) ? row->Get<KZPCtrlCard>() : nullptr;
}

// Layouts may leave widgets out, so a null reference is passed over.
template <typename Widget>
void Reveal(const Ref<Widget>& widget, bool shown) {
    if (widget)
        widget->GetObject().Show(shown);
}

// For a Ref<Object> the compiler prefers this overload to the template, and the object itself is
// shown or hidden.
void Reveal(const Ref<Object>& object, bool shown) {
    if (object)
        object->Show(shown);
}

/// The tab on which each help is offered.
constexpr std::array<KZPCtrlPopupPlayer::eTab, static_cast<size_t>(KZPCtrlPopupPlayer::eHelp::Num)> kHelpTab{
    KZPCtrlPopupPlayer::eTab::Base, KZPCtrlPopupPlayer::eTab::Base, KZPCtrlPopupPlayer::eTab::Poten,
    KZPCtrlPopupPlayer::eTab::Poten, KZPCtrlPopupPlayer::eTab::Combine};

std::string SaleQuestion(const CPlayer& player) {
    const char* price = KZPDataManager::IsAlignRight() ? "- SP {1:n0}" : "- {1:n0} SP";
    // The pattern uses only the argument with index 1, so the 0 merely takes up the first place.
    std::string text = KZPDataManager::GetPopupMessage("sellPlayer") + "\n" + Format(price, 0, kSalePrice);
    // The warning goes in front of the question: a base ability of 30 brings it, 29 does not.
    if (KZPGlobal::GetPlayerBaseMainAbility(player) >= kWarnedAbility)
        text = Format("{0} {1}", KZPDataManager::GetString("label", "sellPlayerDesc1"), text);
    return text;
}

} // namespace

// Card and id change together here, and a null card clears both.
void KZPCtrlPopupPlayer::SetTargetCard(KZPCtrlCard* card) {
    Shown().m_targetCard = card;
    Shown().m_targetID = card ? card->GetID() : 0;
}

KZPCtrlCard* KZPCtrlPopupPlayer::GetTargetCard() {
    return Shown().m_targetCard.Get();
}

int KZPCtrlPopupPlayer::GetTargetID() {
    return Shown().m_targetID;
}

// Leaves the target card alone. OnPopupOK uses this to name the player whom OnUpdateCard should
// look for once the list is rebuilt.
void KZPCtrlPopupPlayer::SetTargetID(int playerID) {
    Shown().m_targetID = playerID;
}

KZPCtrlPlayerDetail* KZPCtrlPopupPlayer::Detail() const {
    const Ref<KZPCtrl>& page = m_ctrlContents[static_cast<size_t>(eTab::Base)];
    return page ? page->GetObject().Get<KZPCtrlPlayerDetail>() : nullptr;
}

void KZPCtrlPopupPlayer::SetPopupPlayer(bool isPanel) {
    m_bIsPanel = isPanel;
    m_bIsLive = IsLiveScreen();
    // Must be set before OnClickTab below, which uses the list without a check.
    m_ctrlPlayerList = &CardList();
    // The Player screen brings up the list itself. A popup uses it as the screen beneath has set
    // it up.
    if (isPanel) {
        Show();
        m_ctrlPlayerList->SetPopupPlayerList(kPlayerScreenList);
    } else {
        OpenPopup();
    }
    Reveal(m_trmOnlyPopup, !isPanel);
    OnClickTab(static_cast<int>(m_bIsLive ? eTab::Tactics : eTab::Base));
}

void KZPCtrlPopupPlayer::OnClickTab(int index) {
    if (index < 0 || index >= static_cast<int>(eTab::Num))
        return;
    const auto tab = static_cast<eTab>(index);
    // A refused tab leaves the current page in place. Combining also needs a target that is
    // neither locked nor in a lineup, and the check tells the user why.
    if (!IsPlayerTab(tab) || (tab == eTab::Combine && _ExceptDuetoLock()))
        return;
    m_eCurrent = tab;
    for (size_t each = 0; each < m_ctrlContents.size(); ++each)
        Reveal(m_ctrlContents[each], static_cast<int>(each) == index);
    // The list makes way for the combine page and returns with the next tab. On the live screen
    // its visibility is not touched from here.
    if (!IsLiveScreen())
        m_ctrlPlayerList->SetEnable(tab != eTab::Combine);
    // Only the current tab is ever filled, so the page just shown has to be given its target now.
    OnClickCard();
}

void KZPCtrlPopupPlayer::OnClickHelp(int stage) const {
    KZPPanelManager::inst().OnClickHelp(stage);
}

void KZPCtrlPopupPlayer::OnClickCard() {
    if (!m_ctrlPlayerList)
        return;
    KZPCtrlCard* card = ChosenCard(*m_ctrlPlayerList);
    // Nothing is chosen after a rebuild, for example. The default target then selects a card and
    // calls back here.
    if (!card)
        return SetDefaultTarget();
    SetTargetCard(card);

    m_ctrlCardDetail->CopyPlayerData(card->GetIndex());
    // Text that was typed but not sent is replaced by the target's own values.
    m_inpName->SetValueQuietly(card->GetName());
    m_inpBackNumber->SetValueQuietly(std::to_string(card->m_iBackNumber));
    m_ctrlPlayerList->SetSelectedPreview(card->GetIndex());
    ShowButtons(card);
    // Stays last: for a goalkeeper it may switch the tab, which runs this whole method again for
    // the new page.
    ShowTabContent(*card);
}

// Without a target the buttons that act on a player are hidden. A locked outfield player on the
// base tab of the Player screen keeps lock, tactics and potential, but loses sell and combine.
void KZPCtrlPopupPlayer::ShowButtons(const KZPCtrlCard* target) const {
    const bool base = m_eCurrent == eTab::Base;
    const bool player = base && target;
    const bool unlocked = player && !target->IsLock();
    Reveal(m_btnLock, player);
    if (player)
        m_btnLock->OnUpdate(target->IsLock());
    Reveal(m_btnSell, unlocked && !m_bIsLive);
    Reveal(m_btnCombine, unlocked && !m_bIsLive);
    Reveal(m_btnTactics, player && !target->IsGK());
    Reveal(m_btnPoten, player && !m_bIsLive);
    Reveal(m_btnInit, m_eCurrent == eTab::Tactics);
    Reveal(m_btnSave, m_eCurrent == eTab::Tactics);
    Reveal(m_btnReturn, !base);
    // On the live screen the exit is there on each tab. Otherwise only the popup has one, and only
    // on its base tab; the other tabs offer the return button.
    Reveal(m_btnExit, (base && !m_bIsPanel) || m_bIsLive);
    for (size_t help = 0; help < m_btnHelp.size(); ++help)
        Reveal(m_btnHelp[help], m_bIsPanel && !m_bIsLive && m_eCurrent == kHelpTab[help]);

    // The pages of potential and combining come with player growth.
    for (const auto& [button, tab] :
         {std::pair{m_btnTactics, eTab::Tactics}, {m_btnPoten, eTab::Poten}, {m_btnCombine, eTab::Combine}}) {
        // A button can be visible and still disabled, namely when OnClickTab would refuse its tab.
        if (button)
            button->SetEnabled(IsPlayerTab(tab));
    }
}

void KZPCtrlPopupPlayer::ShowTabContent(const KZPCtrlCard& target) {
    KZPCtrl& page = *m_ctrlContents[static_cast<size_t>(m_eCurrent)];
    switch (m_eCurrent) {
    case eTab::Base:
        if (KZPCtrlPlayerDetail* detail = Detail())
            detail->SetDetailData(target);
        break;
    case eTab::Tactics:
        // A goalkeeper has no tactics page, so choosing one while it is open leads back to the
        // base tab.
        if (target.IsGK())
            return OnClickTab(static_cast<int>(eTab::Base));
        page.GetObject().SendMessage("SetTacticsTarget", target.GetID());
        break;
    case eTab::Poten:
        if (auto* potential = dynamic_cast<PotentialPage*>(&page))
            potential->SetPotentialTarget(target.GetID());
        break;
    case eTab::Combine:
        if (auto* combine = dynamic_cast<CombinePage*>(&page))
            combine->SetCombineTarget(target.GetID(), target.GetIndex());
        break;
    case eTab::Num: break;
    }
}

// Goes through the row's own option, so that the choice lands in the radio group where ChosenCard
// looks for it.
void KZPCtrlPopupPlayer::Select(KZPCtrlCard& card) const {
    if (auto* option = card.GetObject().Get<KZPCheckboxOption>())
        option->OnActivateCheckMark();
}

void KZPCtrlPopupPlayer::SetDefaultTarget() {
    if (!m_ctrlPlayerList)
        return;
    const std::vector<KZPCtrlCard*> cards = ListedCards(*m_ctrlPlayerList);
    // The empty list's row is no card, and choosing it would only lead back here.
    if (cards.empty() || !cards.front()->GetObject().Get<KZPCheckboxOption>())
        return ShowButtons(nullptr);
    Select(*cards.front());
    // The choice is checked first because OnClickCard returns here when nothing is chosen; calling
    // it regardless could go round without end.
    if (ChosenCard(*m_ctrlPlayerList) == cards.front())
        OnClickCard();
}

void KZPCtrlPopupPlayer::OnUpdateCard() {
    if (!m_ctrlPlayerList)
        return;
    KZPCtrlPopupPlayerList& list = *m_ctrlPlayerList;
    const bool inPlace = KZPCardManager::inst().bChangedJustProperty();
    list.OnSetPlayerList(inPlace);
    // When only properties changed, the cards and the choice survive, so it is enough to fill the
    // target again and arrange the grid.
    if (inPlace) {
        OnClickCard();
        KZPGridController::ArrangeGrid(list.m_ctrlView->m_grid, false);
        return;
    }

    // After a rebuild the old card is of no use, so the player is looked up by id. If he has been
    // sold, or the filter hides him, the first card takes over.
    KZPCtrlCard* kept = GetTargetID() != 0 ? list.GetPlayerCard(GetTargetID()) : nullptr;
    if (kept && IsUsableRow(kept->GetObject())) {
        Select(*kept);
        OnClickCard();
    } else {
        SetDefaultTarget();
    }
    // The combine page is not kept over a rebuild, as its players may be gone. Off the live
    // screen, going to the base tab also brings the list back.
    if (m_eCurrent == eTab::Combine)
        OnClickTab(static_cast<int>(eTab::Base));

    // Read again, since the steps above may have chosen another card to scroll to.
    const KZPCtrlCard* target = GetTargetCard();
    KZPGridController::ArrangeAndPositioningGrid(*list.m_ctrlView, target ? &target->GetObject() : nullptr,
                                                 kScrollSnap);
    list.m_bUpdateReserve = true;
}

void KZPCtrlPopupPlayer::OnClickExit() {
    // On the Player screen the list belongs to this page and is emptied with it; a popup leaves it
    // to the screen beneath.
    if (m_bIsPanel && m_ctrlPlayerList)
        m_ctrlPlayerList->OnClickExit();
    ClosePopup();
}

// True means that the action is refused, also when there is no target. The lock is tested first,
// so a locked player in a lineup gets only the message about the lock.
bool KZPCtrlPopupPlayer::_ExceptDuetoLock() const {
    const KZPCtrlCard* target = GetTargetCard();
    if (!target)
        return true;
    if (target->IsLock()) {
        Toasts::Post(KZPDataManager::GetClientMessage("locking"));
        return true;
    }
    if (target->IsLineup()) {
        Toasts::Post(KZPDataManager::GetClientMessage("includeSquad"));
        return true;
    }
    return false;
}

void KZPCtrlPopupPlayer::OnClickLock() {
    // Only asks for the opposite state; the card itself is not changed here.
    if (const KZPCtrlCard* target = GetTargetCard())
        KZPWebServer::inst().RequestChangePlayerLock(target->GetID(), target->IsLock() ? 0 : 1);
}

void KZPCtrlPopupPlayer::OnClickSell() {
    const KZPCtrlCard* target = GetTargetCard();
    if (!target || _ExceptDuetoLock())
        return;
    const CPlayer& player = *KZPClubManager::inst().GetPlayerbyIndex(target->GetIndex());
    // Nothing is sold yet. The answer arrives in OnPopupOK with the same handle.
    KZPCtrlManager::inst().ActivePopup(kSellHandle, &GetObject(), ePopupType::Confirm, SaleQuestion(player));
}

void KZPCtrlPopupPlayer::OnPopupOK(int handle) {
    const KZPCtrlCard* target = GetTargetCard();
    if (handle != kSellHandle || !target || !m_ctrlPlayerList)
        return;
    // After the sale the list shows the card that stood before this one.
    const int soldID = target->GetID();
    const std::vector<KZPCtrlCard*> cards = ListedCards(*m_ctrlPlayerList);
    const auto found = std::ranges::find(cards, target);
    // Selling B from A, B, C makes A the next target. The first card has none before it, so 0 is
    // stored and OnUpdateCard falls back to the default.
    SetTargetID(found == cards.end() || found == cards.begin() ? 0 : (*(found - 1))->GetID());
    // Uses the id saved above, since the stored target id already names the neighbour.
    KZPWebServer::inst().RequestSellPlayer(soldID);
}

void KZPCtrlPopupPlayer::OnClickNameChange() {
    const KZPCtrlCard* target = GetTargetCard();
    if (!target)
        return;
    const std::string name = m_inpName->Value();
    if (name == target->GetName())
        return;
    // The check would toast its reason, but a refused name is only put back.
    if (!KZPGlobal::IsValidString(name, true, true, "refused")) {
        m_inpName->SetValueQuietly(
            KZPDataManager::inst().GetPlayerName(m_ctrlCardDetail->GetLicense(), eNameType::display));
        return;
    }
    KZPWebServer::inst().RequestChangePlayerName(m_ctrlCardDetail->GetID(), name);
    // Marks the change as one of properties only, which lets OnUpdateCard refresh the cards in
    // place and keep the choice.
    KZPCardManager::inst().m_bChangedJustProperty = true;
}

void KZPCtrlPopupPlayer::OnClickBackNumberChange() {
    const KZPCtrlCard* target = GetTargetCard();
    if (!target)
        return;
    const std::string typed = m_inpBackNumber->Value();
    const std::string former = std::to_string(target->m_iBackNumber);
    if (typed.empty() || typed == former)
        return m_inpBackNumber->SetValueQuietly(former);

    // Text that is no number becomes 0 and fails the range check like any other number outside 1
    // to 30.
    const int number = TryParseInt(typed).value_or(0);
    if (number < kFirstBackNumber || number > kLastBackNumber) {
        m_inpBackNumber->SetValueQuietly(former);
        return Toasts::Post(KZPDataManager::GetClientMessage("changeBacknumError"));
    }
    KZPWebServer::inst().RequestChangePlayerNo(m_ctrlCardDetail->GetID(), number);
    KZPCardManager::inst().m_bChangedJustProperty = true;
    // The 3D preview takes the new number at once, without waiting for the server's answer.
    if (const KZPCtrlPlayerDetail* detail = Detail(); detail && detail->Preview())
        detail->Preview()->RefreshPlayer(number);
}

void KZPCtrlPopupPlayer::OnClickTacticsInit() {
    // The button sits on this popup but the work is the page's, which is reached by the name of
    // its handler.
    if (IsPlayerTab(eTab::Tactics))
        m_ctrlContents[static_cast<size_t>(eTab::Tactics)]->GetObject().SendMessage(
            "OnClickPrivateTacticsInit");
}

void KZPCtrlPopupPlayer::OnClickTacticsSave() {
    if (IsPlayerTab(eTab::Tactics))
        m_ctrlContents[static_cast<size_t>(eTab::Tactics)]->GetObject().SendMessage(
            "OnClickPrivateTacticsSave");
}

void KZPCtrlPopupPlayer::OnLanguageChanged() {
    // It hears of the change while it is being made too, before it knows its card list.
    if (m_ctrlPlayerList)
        OnClickCard();
}

ENGINE_COMPONENT(KZPCtrlPopupPlayer, KZPCtrl) {
    ENGINE_FIELDS(m_trmOnlyPopup, m_ctrlContents, m_btnTactics, m_btnSell, m_btnLock, m_btnPoten,
                  m_btnCombine, m_btnReturn, m_btnInit, m_btnSave, m_btnExit, m_ctrlCardDetail, m_inpName,
                  m_inpBackNumber, m_btnHelp);
    ENGINE_HANDLERS(SetPopupPlayer, OnClickTab, OnClickHelp, OnClickCard, OnClickLock, OnClickSell, OnPopupOK,
                    OnClickNameChange, OnClickBackNumberChange, OnClickTacticsInit, OnClickTacticsSave,
                    OnLanguageChanged);
}

} // namespace prxm2
