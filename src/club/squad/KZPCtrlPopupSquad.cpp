// Opening the squad editor, its tabs, the board and the selection.

#include "club/squad/KZPCtrlPopupSquad.h"

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "club/squad/KZPCtrlFieldItem.h"
#include "club/squad/KZPCtrlGroup.h"
#include "club/squad/KZPCtrlPopupPlayerCompare.h"
#include "club/squad/KZPCtrlSquadList.h"
#include "club/squad/KZPSquadPresets.h"
#include "club/squad/LiveSquad.h"
#include "club/squad/SquadEditing.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"
#include "ui/KZPGridExtention.h"
#include "ui/KZPPanel.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
using namespace squad_editing;
namespace {

// Opens the editor, keeps its board in step with the edited preset and tracks the selected card.
// SetPopup resets the state and opens the Lineup tab; the board's cards are made or refilled when
// OnUpdateCard runs. m_bForceRebuild carries the need for a full rebuild from SetPopup and
// OnUpdateSquad to that refresh. m_srcPlayer and m_destPlayer are shared with the exchange code,
// and SetDefaultTarget settles them again after a rebuild. Leaving with m_bChangedLineup set goes
// through a save first.
constexpr int kFromSquadScreen = 0;
constexpr int kFromLiveMatch = 1;
constexpr int kBeforeMatch = 2;
constexpr int kSaveButton = 0;
constexpr int kCancelButton = 1;
constexpr int kAutoSquadButton = 2;
constexpr int kExitButton = 3;

const CPlayerList& ClubPlayers() {
    return *KZPClubManager::inst().m_cMyPlayerList;
}

} // namespace

bool IsOnPitch(const KZPCtrlCard& card) {
    return IsPitchSlot(Slot(card));
}

bool IsOnBench(const KZPCtrlCard& card) {
    return Slot(card) >= kFirstBenchSlot && Slot(card) <= kLastBenchSlot;
}

bool IsOnBoard(const KZPCtrlCard& card) {
    return Slot(card) <= kLastBenchSlot;
}

KZPCtrlPopupSquad* KZPCtrlPopupSquad::Find() {
    return KZPCtrlManager::inst().FindCtrl<KZPCtrlPopupSquad>(eCtrl::PopupSquad);
}

// Static, so a caller needs no editor at hand: a missing editor, a hidden one and one on another
// tab all give false.
bool KZPCtrlPopupSquad::IsLineup() {
    const KZPCtrlPopupSquad* editor = Find();
    return editor && editor->IsShown() && editor->m_eCurrent == eTab::Lineup;
}

void KZPCtrlPopupSquad::OnCreate() {
    KZPCtrl::OnCreate();
    m_ctrlSquadList->m_editor = this;
}

void KZPCtrlPopupSquad::SetPopup(int initType) {
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    Show();
    // Stored early because the tab, the buttons and the preset list below all depend on the type.
    m_iType = initType;
    // The player and compare popups may be missing, so their uses test for null. The player list
    // is used without a test and has to exist.
    m_ctrlPlayer = controls.FindCtrl(eCtrl::PopupPlayer);
    m_ctrlPlayerList = controls.GetCtrl<KZPCtrlPopupPlayerList>(eCtrl::PopupPlayerList);
    m_ctrlCompare = controls.FindCtrl<KZPCtrlPopupPlayerCompare>(eCtrl::PopupPlayerCompare);
    // The strings name handlers of this class, so renaming one of those methods means changing its
    // string here too.
    m_ctrlGroupSqaud->SetSlotMessage(GetObject(), "OnMoveField");
    m_ctrlGroupSetpiece->SetSlotMessage(GetObject(), "OnClickField");

    m_trmOnlyLive->Show(m_iType == kFromLiveMatch);
    m_ctrlSquadList->Hide();
    if (m_iType == kFromLiveMatch) {
        // Substitutions are counted from this opening on; those made earlier in the match come
        // from m_live. The map is emptied first because ShowChangeCount reads its size.
        m_curChangedID.clear();
        ShowChangeCount();
    } else if (m_iType == kBeforeMatch) {
        m_ctrlSquadList->SetDataSquadList(m_iType);
    }
    // Over a match or its confirm the editor is a popup like any other: without its background the confirm
    // could be closed under it, and it would stay over the screens that follow, out of the back key's reach.
    if (m_iType != kFromSquadScreen)
        controls.SetCollider(GetObject());

    // Editing starts from the saved preset, whichever was edited last. ShowTitle reads this value,
    // so it comes after.
    KZPGlobal::State().m_squadCurEdit = KZPGlobal::State().m_squadSaved;
    ShowTitle();

    // Set before the player list is filled, so that the refresh which follows makes the cards
    // anew.
    m_bForceRebuild = true;
    m_ctrlPlayerList->SetPopupPlayerList(0);
    // With no selection left, the rebuild has no player to find again and falls back to the card
    // in slot 0.
    ClearPlayer(m_srcPlayer);
    ClearPlayer(m_destPlayer);
    KZPPanel::InitToggle();
    OnClickTab(Index(eTab::Lineup));
}

void KZPCtrlPopupSquad::OnHide() {
    KZPCtrlManager::inst().ReleaseCollider(GetObject());
}

void KZPCtrlPopupSquad::ShowTitle() const {
    const int preset = KZPGlobal::State().m_squadCurEdit;
    // Presets count from 0 but are shown from 1: preset 2 reads "3".
    m_lblCurSet->SetText(Format("{0}", preset + 1));
    m_lblCurSetName->SetText(Presets().GetSquadName(preset));
}

// Types 1 and 2 get save, cancel and exit. The automatic squad belongs to type 0 and, like the
// preset list button, to the Lineup tab, so this runs again on each tab change.
void KZPCtrlPopupSquad::ShowViewButtons() const {
    const bool inMatchFlow = m_iType != 0;
    m_btnViewButtons[kSaveButton]->Show(inMatchFlow);
    m_btnViewButtons[kCancelButton]->Show(inMatchFlow);
    m_btnViewButtons[kExitButton]->Show(inMatchFlow);
    m_btnViewButtons[kAutoSquadButton]->Show(m_iType == 0 && m_eCurrent == eTab::Lineup);
    m_btnSquadList->Show(m_eCurrent == eTab::Lineup);
}

void KZPCtrlPopupSquad::OnClickTab(int index) {
    if (index < 0 || index >= kTabCount)
        return;
    // Set before the calls below, since ShowViewButtons and FocusClear choose what to do by the
    // current tab.
    m_eCurrent = static_cast<eTab>(index);
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_trmContents[tab]->Show(tab == index);
        // A tab may have no help button, so its entry can be null.
        if (m_btnHelp[tab])
            m_btnHelp[tab]->Show(tab == index && m_iType == 0);
    }

    switch (m_eCurrent) {
    case eTab::Lineup:
        m_ctrlPlayerList->SetEnable(m_iType == 0);
        // The other two tabs close the preset list when they open, so type 2 has to open it again
        // on the way back.
        if (m_iType == kBeforeMatch)
            m_ctrlSquadList->SetDataSquadList(m_iType);
        break;
    case eTab::Tactics: OpenTactics(); break;
    default: OpenSetPiece(); break;
    }

    if (m_ctrlPlayer && m_ctrlPlayer->IsShown())
        m_ctrlPlayer->ClosePopup();
    ShowViewButtons();
    FocusClear();
}

void KZPCtrlPopupSquad::OnClickHelp(int stage) const {
    KZPPanelManager::inst().OnClickHelp(stage);
}

// Tactics has no board of slots, so nothing is cleared there.
void KZPCtrlPopupSquad::FocusClear() const {
    if (m_eCurrent == eTab::SetPiece)
        m_ctrlGroupSetpiece->FocusClear();
    else if (m_eCurrent == eTab::Lineup)
        m_ctrlGroupSqaud->FocusClear();
}

// Only the flag, the list and the title change here; the board follows in OnUpdateCard.
void KZPCtrlPopupSquad::OnUpdateSquad() {
    m_bForceRebuild = true;
    m_ctrlPlayerList->InitPopupList();
    ShowTitle();
}

void KZPCtrlPopupSquad::OnClickSquadList() {
    KZPPanel::InitToggle();
    // The list opens after the switch to Lineup, as it belongs to that tab.
    OnClickTab(Index(eTab::Lineup));
    m_ctrlSquadList->SetDataSquadList(m_iType);
}

// The card manager has re-sorted, or has a new player list.
void KZPCtrlPopupSquad::OnUpdateCard() {
    // std::exchange reads the flag and clears it in one step, so a request forces one rebuild and
    // the refresh after it may go in place again. While the flag is set, the card manager's answer
    // does not matter.
    const bool inPlace = !std::exchange(m_bForceRebuild, false) && Cards().bChangedJustProperty();
    // The list is refilled before the board, because RebuildBoard looks up cards in it and hides
    // those of players on the board.
    m_ctrlPlayerList->OnSetPlayerList(inPlace);
    if (inPlace)
        RefreshInPlace();
    else
        RebuildBoard();
    if (m_eCurrent == eTab::SetPiece)
        OpenSetPiece();
    else if (m_eCurrent == eTab::Tactics)
        OpenTactics();
    _UpdateTotalAbility();
}

// Keeps the existing card objects, so m_srcPlayer and m_destPlayer still point at the right cards
// and need no new lookup.
void KZPCtrlPopupSquad::RefreshInPlace() {
    UpdateRolePosition();
    if (m_srcPlayer && m_srcPlayer->m_sprFocus && m_ctrlGroupSqaud->IsSameRoot(m_srcPlayer->GetObject()))
        m_srcPlayer->m_sprFocus->Show();
    // Filling a card hides its swap button, so the places offered to the selection are shown again.
    if (m_eCurrent == eTab::Lineup)
        FocusEnable();
    KZPGridController::ArrangeGrid(m_ctrlPlayerList->m_ctrlView->m_grid, false);
}

// The card manager's slot list runs by player index while the presets are asked by player ID; this
// copies one into the other. If the lengths differ, the shorter one sets the limit: 30 players and
// 28 slots fill entries 0 to 27.
void KZPCtrlPopupSquad::WriteEverySlot() const {
    std::vector<eKZPFormation>& slots = Cards().m_listFMT;
    const CPlayerList& players = ClubPlayers();
    for (int index = 0; index < std::min<int>(players.nCount(), slots.size()); ++index)
        slots[index] =
            static_cast<eKZPFormation>(Presets().GetSquadFormation(players[index]->Int(eKZPMSGPlayer::ID)));
}

// Serves both boards. `index` is the player's place in the club list and `slot` the place on the
// board. `checkRoot` is the object of the list whose radio group the card joins: the card list for
// the line-up, the role list for set pieces.
KZPCtrlCard& KZPCtrlPopupSquad::MakeSlotCard(KZPCtrlGroup& group, int index, int slot, Object* checkRoot) {
    const int id = ClubPlayers()[index]->Int(eKZPMSGPlayer::ID);
    KZPCtrlCard& card = group.AddItem(*Cards().m_pfCardSlot);
    group.Attach(card, slot);
    card.SetRolePosition(Presets().GetRollsPos(id));
    card.SetPlayerData(index, &GetObject(), checkRoot);
    return card;
}

void KZPCtrlPopupSquad::RebuildBoard() {
    // The cards are made anew, so the selection has to find its player again.
    const int sourceID = m_srcPlayer ? m_srcPlayer->GetID() : -1;
    // Both references are dropped while their cards still exist, since ClearPlayer hides the focus
    // sprite through them.
    ClearPlayer(m_srcPlayer);
    ClearPlayer(m_destPlayer);
    m_ctrlGroupSqaud->DeleteAllItem();
    m_ctrlGroupSqaud->FocusClear();

    // Every player, not only those on the board, so that the slot list never holds an earlier preset.
    WriteEverySlot();
    Object& listRoot = m_ctrlPlayerList->m_ctrlView->GetObject();
    for (const int index : Cards().m_listSorted) {
        const int id = ClubPlayers()[index]->Int(eKZPMSGPlayer::ID);
        const int slot = Presets().GetSquadFormation(id);
        // Players whose slot lies outside the board get no card here and stay in the card list.
        if (slot < 0 || slot > kLastBenchSlot)
            continue;
        // A player on the board is hidden in the list, so that he is not shown twice.
        if (KZPCtrlCard* listCard = m_ctrlPlayerList->GetPlayerCard(id))
            listCard->Hide();
        KZPCtrlCard& card = MakeSlotCard(*m_ctrlGroupSqaud, index, slot, &listRoot);
        // A new card carries no mark, so the taken-off mark is worked out again from this
        // opening's map and the match's own record.
        if (m_iType == kFromLiveMatch)
            card.SetChanged(false, IsTakenOff(id));
    }
    // Done once all cards hang in place, so that each slot is judged by its final state.
    for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot)
        m_ctrlGroupSqaud->GetChild(slot).RefreshEmpty();

    KZPGridController::ArrangeGrid(m_ctrlPlayerList->m_ctrlView->m_grid, true);
    m_ctrlPlayerList->m_bUpdateReserve = true;
    // Has to come before SetDefaultTarget, which takes slot 0 when no source is set.
    RebindSource(sourceID);
    SetDefaultTarget();
}

// Finds the player by the slot that the current preset gives him, so he stays selected even if he
// now stands elsewhere or has left the board for the list.
void KZPCtrlPopupSquad::RebindSource(int sourceID) {
    if (sourceID < 0)
        return;
    const int slot = Presets().GetSquadFormation(sourceID);
    KZPCtrlCard* card = slot <= kLastBenchSlot ? m_ctrlGroupSqaud->GetChild(slot).GetAttached()
                                               : m_ctrlPlayerList->GetPlayerCard(sourceID);
    // The slot may be empty or hold someone else, so the ID is compared before the card is
    // accepted.
    m_srcPlayer = card && card->GetID() == sourceID ? card : nullptr;
}

// Selects the current source again or, without one, the card in slot 0. It does so by ticking the
// card in its radio group and letting OnClickCard read that choice back. If slot 0 is empty as
// well, nothing is selected.
void KZPCtrlPopupSquad::SetDefaultTarget() {
    if (!m_srcPlayer)
        m_srcPlayer = m_ctrlGroupSqaud->GetChild(0).GetAttached();
    if (!m_srcPlayer)
        return;
    if (auto* option = m_srcPlayer->GetObject().Get<KZPCheckboxOption>())
        option->OnActivateCheckMark();
    FocusClear();
    // OnClickCard returns at once when the chosen card is already the source, so the source is
    // cleared to make it set the focus and the offered places again.
    ClearPlayer(m_srcPlayer);
    ClearPlayer(m_destPlayer);
    OnClickCard();
}

// The arrow plays only when the sum exceeds the last one shown: 800 to 805 plays it, 805 to 790
// does not, and 790 to 795 plays it again because oldSum follows falls too.
void KZPCtrlPopupSquad::_UpdateTotalAbility() {
    const int sum = KZPGlobal::GetSqaudAbility();
    m_lblAbilitySum->SetText(std::to_string(sum));
    if (sum > oldSum && m_animAbilityEffect)
        KZPGlobal::PlayUIAnim(*m_animAbilityEffect, "UI_SquadAbilitySumArrow");
    oldSum = sum;
}

// The old card loses its focus first, so setting the same card again still ends with the focus
// shown. Only slot cards show it.
void KZPCtrlPopupSquad::SetPlayer(Ref<KZPCtrlCard>& card, KZPCtrlCard* cardObject) {
    ClearPlayer(card);
    card = cardObject;
    if (cardObject && cardObject->GetCardType() == eCardType::Slot && cardObject->m_sprFocus)
        cardObject->m_sprFocus->Show();
}

void KZPCtrlPopupSquad::ClearPlayer(Ref<KZPCtrlCard>& card) {
    if (card && card->m_sprFocus)
        card->m_sprFocus->Hide();
    card = nullptr;
}

// Refills the open tab's board and leaves the other alone; on Tactics it does nothing. Roles are
// read from the presets, so these must be up to date before the call.
void KZPCtrlPopupSquad::UpdateRolePosition() const {
    const KZPCtrlGroup* group = m_eCurrent == eTab::Lineup     ? m_ctrlGroupSqaud.Get()
                                : m_eCurrent == eTab::SetPiece ? m_ctrlGroupSetpiece.Get()
                                                               : nullptr;
    if (!group)
        return;
    Object& checkRoot = m_eCurrent == eTab::Lineup ? m_ctrlPlayerList->m_ctrlView->GetObject()
                                                   : m_ctrlViewSetpiece->GetObject();
    for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot) {
        if (KZPCtrlCard* card = group->GetChild(slot).GetAttached()) {
            card->SetRolePosition(Presets().GetRollsPos(card->GetID()));
            card->SetPlayerData(card->GetIndex(), &GetObject(), &checkRoot);
        }
    }
}

// Compares licenses and not player IDs, so two different cards of one footballer count as the
// same. Returns the slot, or -1 if none matches.
int KZPCtrlPopupSquad::CheckAlreadyExistsInLineup(int srcLicense) const {
    for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot) {
        const KZPCtrlCard* card = m_ctrlGroupSqaud->GetChild(slot).GetAttached();
        if (card && card->GetLicense() == srcLicense)
            return slot;
    }
    return -1;
}

/// The card chosen in the card list's radio group, which board cards share. Never the empty-list card.
static KZPCtrlCard* ChosenIn(const KZPCtrlList& list) {
    const Object* chosen = list.m_checkbox ? list.m_checkbox->GetSelected() : nullptr;
    // OnPopupSwapOK gives this name to a card that it destroys, so such a card is passed over here
    // as well.
    return chosen && chosen->Name() != KZPGridExtention::kRemoved ? chosen->Get<KZPCtrlCard>() : nullptr;
}

void KZPCtrlPopupSquad::OnClickCard() {
    if (m_eCurrent == eTab::SetPiece) {
        if (KZPCtrlCard* chosen = ChosenIn(*m_ctrlViewSetpiece); chosen && chosen->m_sprFocus)
            chosen->m_sprFocus->Hide();
        return;
    }
    if (m_eCurrent != eTab::Lineup)
        return;
    KZPCtrlCard* chosen = ChosenIn(*m_ctrlPlayerList->m_ctrlView);
    // Choosing the source again changes nothing, so a target already set is kept.
    if (!chosen || chosen == m_srcPlayer.Get())
        return;
    SetPlayer(m_srcPlayer, chosen);
    ClearPlayer(m_destPlayer);
    FocusEnable();
    m_ctrlPlayerList->SetSelectedPreview(chosen->GetIndex());
}

// Offers places only while there is a source and no target. With both set, the exchange itself is
// next and the old offers are just cleared.
void KZPCtrlPopupSquad::FocusEnable() {
    FocusClear();
    if (!m_srcPlayer || m_destPlayer)
        return;
    const KZPCtrlCard& source = *m_srcPlayer;
    const bool fromList = !m_ctrlGroupSqaud->IsSameRoot(source.GetObject());
    if (fromList) {
        // A reserve card whose footballer is on the board already may only replace that card.
        if (const int slot = CheckAlreadyExistsInLineup(source.GetLicense()); slot >= 0) {
            m_ctrlGroupSqaud->GetChild(slot).SetEnableSwap(true);
            return;
        }
    }
    for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot) {
        const KZPCtrlFieldItem& item = m_ctrlGroupSqaud->GetChild(slot);
        // A goalkeeper may go to slot 0 or the bench, anyone else to any slot but 0. The source's
        // own slot is left out in both cases.
        const bool open =
            slot != Slot(source) && (source.IsGK() ? slot == 0 || slot >= kFirstBenchSlot : slot >= 1);
        const KZPCtrlCard* card = item.GetAttached();
        if (fromList) {
            // A card from the list replaces another, so empty slots are not offered and the number
            // of players on the board stays the same. A goalkeeper is not offered slot 0 while an
            // outfield player stands there, which matches IsSwapEnable.
            if (open && card && !(slot == 0 && source.IsGK() && !card->IsGK()))
                item.SetEnableSwap(true);
        } else if ((open && !card) || slot == Slot(source)) {
            item.SetAvailable(source);
        }
    }
}

void KZPCtrlPopupSquad::ShowChangeCount() const {
    m_lblChangeCount->SetText(Format(KZPDataManager::GetString("live", "swapCount"), SubstitutionsLeft()));
}

// Two players changed earlier in the match and one in this editor leave 3 - 2 - 1 = 0. Without a
// live match the earlier count is 0.
int KZPCtrlPopupSquad::SubstitutionsLeft() const {
    const int earlier = m_live ? static_cast<int>(m_live->ChangedInMatch().size()) : 0;
    return kMaxSubstitutions - earlier - static_cast<int>(m_curChangedID.size());
}

bool KZPCtrlPopupSquad::IsTakenOff(int playerID) const {
    return m_curChangedID.contains(playerID) || (m_live && m_live->ChangedInMatch().contains(playerID));
}

// With unsaved changes this only starts the save and returns. OnSaveSquad calls it again at its
// end, and that second call closes the editor.
void KZPCtrlPopupSquad::OnClickExit() {
    if (Cards().m_bChangedLineup) {
        StartRoutine(OnSaveSquad(true), "OnSaveSquad");
        return;
    }
    if (m_ctrlPlayer && m_ctrlPlayer->IsShown())
        m_ctrlPlayer->ClosePopup();
    m_ctrlSquadList->Hide();
    m_ctrlPlayerList->OnClickExit();
    Hide();
}

void KZPCtrlPopupSquad::OnClickChangeCancel() {
    // Cleared first, or OnClickExit below would save what is being cancelled.
    Cards().m_bChangedLineup = false;
    m_curChangedID.clear();
    // WriteEverySlot copies from the presets, so they have to be read again before it runs.
    Presets().ReadSquad();
    WriteEverySlot();
    OnClickExit();
}

ENGINE_COMPONENT(KZPCtrlPopupSquad, KZPCtrl) {
    // The player list and the player and compare popups are not listed, because SetPopup looks
    // them up on each opening.
    ENGINE_FIELDS(m_trmContents, m_ctrlGroupSqaud, m_ctrlGroupSetpiece, m_ctrlSquadList, m_trmOnlyLive,
                  m_lblChangeCount, m_lblCurSet, m_lblCurSetName, m_lblAbilitySum, m_animAbilityEffect,
                  m_ctrlViewButtons, m_btnViewButtons, m_btnSquadList, m_ctrlViewTactics, m_toogleAttack,
                  m_toogleDefense, m_trmTacticsArrowsOffen, m_trmTacticsArrowsDefen, m_ctrlViewSetpiece,
                  m_btnHelp);
    // Some of these names are also passed as strings, to the slot groups in SetPopup and to the
    // compare popup in OpenCompare, so both places have to agree.
    ENGINE_HANDLERS(OnClickTab, OnClickSquadList, OnClickCard, OnSwapCard, OnMoveField, OnClickField,
                    OnPopupChangeOK, OnPopupSwapOK, OnPopupSwapCancel, OnClickExit, OnClickChangeCancel,
                    OnClickStrategyAttack, OnClickStrategyDefense, OnClickSetpiece, OnClickSetpieceDelete,
                    OnClickSaveAll, OnClickAutoSquad, OnClickHelp);
}

} // namespace prxm2
