// The squad editor's moves and exchanges on the Lineup tab.

#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "club/squad/KZPCtrlFieldItem.h"
#include "club/squad/KZPCtrlGroup.h"
#include "club/squad/KZPCtrlPopupPlayerCompare.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "club/squad/KZPSquadPresets.h"
#include "club/squad/SquadEditing.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"
#include "ui/KZPGridExtention.h"

namespace prxm2 {
using namespace squad_editing;
namespace {

// Carries out the moves and exchanges of the Lineup tab. OnSwapCard turns the radio group's choice
// into a source and a target, IsSwapEnable checks the pair, and ExchangeOnBoard or OfferFromList
// takes it on. Where a comparison is shown, nothing changes until its answer arrives in
// OnPopupChangeOK or OnPopupSwapOK, which find the pair still in m_srcPlayer and m_destPlayer.
// Both write the new slots to the presets and end with SetDefaultTarget, which clears the target.
bool IsTraining(const KZPCtrlCard& card) {
    return card.GetFormation() == eKZPFormation::Training;
}

// A card without this sprite counts as unmarked.
bool ShowsMark(const KZPCtrlCard& card, size_t mark) {
    return card.m_sprChanged[mark] && card.m_sprChanged[mark]->GetObject().IsActive();
}

void ToastClient(std::string_view key) {
    Toasts::Post(KZPDataManager::GetClientMessage(key));
}

KZPCtrlCard* ChosenCard(const KZPCtrlPopupPlayerList& list) {
    const Object* chosen = list.m_ctrlView->m_checkbox ? list.m_ctrlView->m_checkbox->GetSelected() : nullptr;
    return chosen && chosen->Name() != KZPGridExtention::kRemoved ? chosen->Get<KZPCtrlCard>() : nullptr;
}

// OnSwapCard and AssignRole take no card but read the group's selection, so a card has to be
// ticked through this before they are called.
void Choose(KZPCtrlCard& card) {
    if (auto* option = card.GetObject().Get<KZPCheckboxOption>())
        option->OnActivateCheckMark();
}

} // namespace

// On Lineup this acts only while the source is a card from the list; the card passed in then
// becomes the target that it replaces. On Set pieces the card passed in receives the active role.
void KZPCtrlPopupSquad::SetSwapSrcPlayer(KZPCtrlCard& objSelected) {
    if (m_eCurrent == eTab::SetPiece) {
        Choose(objSelected);
        OnSwapCard();
        return;
    }
    if (m_eCurrent != eTab::Lineup || !m_srcPlayer || m_ctrlGroupSqaud->IsSameRoot(m_srcPlayer->GetObject()))
        return;
    // Refused before the choice is made, so the selection stays as it was.
    if (IsTraining(*m_srcPlayer))
        return ToastClient("includeTraining");
    Choose(objSelected);
    OnSwapCard();
}

void KZPCtrlPopupSquad::OnSwapCard() {
    if (m_eCurrent == eTab::SetPiece) {
        AssignRole();
        return;
    }
    if (m_eCurrent != eTab::Lineup)
        return;
    KZPCtrlCard* chosen = ChosenCard(*m_ctrlPlayerList);
    if (!chosen)
        return;
    // A card from the list always starts a new selection. A board card does so only when there is
    // no source yet; otherwise it becomes the target.
    if (!m_srcPlayer || !m_ctrlGroupSqaud->IsSameRoot(chosen->GetObject())) {
        SetPlayer(m_srcPlayer, chosen);
        ClearPlayer(m_destPlayer);
    } else if (chosen == m_srcPlayer.Get()) {
        ClearPlayer(m_destPlayer);
    } else {
        m_destPlayer = chosen;
    }
    FocusEnable();

    if (m_srcPlayer && m_destPlayer && IsSwapEnable()) {
        if (m_ctrlGroupSqaud->IsSameRoot(m_srcPlayer->GetObject()))
            ExchangeOnBoard();
        else
            OfferFromList();
    }
    // The comparison still needs both cards. SetDefaultTarget would clear the target, and the
    // answer would then find nothing to exchange.
    if (m_ctrlCompare && m_ctrlCompare->IsShown())
        return;
    SetDefaultTarget();
    _UpdateTotalAbility();
}

// Needs both cards set, and posts a message when it refuses. From the list, a goalkeeper may
// replace a goalkeeper or anyone on the bench, and an outfield player anyone but a goalkeeper in
// slot 0. On the board, two bench cards may always change places. An outfield player on the pitch
// cannot change with a bench goalkeeper, but a bench goalkeeper can take slot 0 from an outfield
// player.
bool KZPCtrlPopupSquad::IsSwapEnable() const {
    const KZPCtrlCard& source = *m_srcPlayer;
    const KZPCtrlCard& dest = *m_destPlayer;
    bool allowed = false;
    if (!m_ctrlGroupSqaud->IsSameRoot(source.GetObject()))
        allowed = source.IsGK() ? dest.IsGK() || IsOnBench(dest) : !dest.IsGK() || Slot(dest) != 0;
    else if (IsOnBench(source) && IsOnBench(dest))
        allowed = true;
    else if (source.IsGK())
        allowed = dest.IsGK() || (Slot(dest) == 0 && Slot(source) != 0);
    else
        allowed = !dest.IsGK() || (Slot(dest) != 0 && IsOnBench(source));
    if (!allowed)
        ToastClient("impossible");
    return allowed;
}

void KZPCtrlPopupSquad::ExchangeOnBoard() {
    KZPCtrlCard& source = *m_srcPlayer;
    KZPCtrlCard& dest = *m_destPlayer;
    // In a live match an exchange that involves the bench is a substitution and has to pass the
    // limit; one between two pitch players is free.
    if (m_iType == 1 && (IsOnBench(source) || IsOnBench(dest))) {
        if (SubstitutionsLeft() <= 0)
            return Toasts::Post(KZPDataManager::GetString("label", "nomoreChange"));
        if (IsOnBench(source) && IsOnBench(dest))
            return;
        // Exactly one of the two is on the pitch here, as the case of two bench cards has returned
        // above.
        const KZPCtrlCard& goingOff = IsOnPitch(source) ? source : dest;
        const KZPCtrlCard& comingOn = IsOnPitch(source) ? dest : source;
        // A player who was brought on may not go off again, nor one who was taken off come back.
        if (ShowsMark(goingOff, 0) || ShowsMark(comingOn, 1))
            return Toasts::Post(KZPDataManager::GetString("label", "alreadyChanged"));
    }
    // The bench player is passed as the one coming in, whichever card was selected first.
    // Exchanges within the pitch or within the bench need no comparison and are done at once.
    if (IsOnPitch(dest) && IsOnBench(source))
        OpenCompare(source, dest, "OnPopupChangeOK");
    else if (IsOnPitch(source) && IsOnBench(dest))
        OpenCompare(dest, source, "OnPopupChangeOK");
    else
        OnPopupChangeOK();
}

void KZPCtrlPopupSquad::OfferFromList() {
    KZPCtrlCard& source = *m_srcPlayer;
    if (IsTraining(source))
        return ToastClient("includeTraining");
    // If the footballer is already in slot 4 under another card, only that card may be replaced,
    // and a target in slot 7 is dropped. With -1 any target will do.
    const int slot = CheckAlreadyExistsInLineup(source.GetLicense());
    if (slot >= 0 && m_ctrlGroupSqaud->GetChild(slot).GetAttached() != m_destPlayer.Get())
        return;
    OpenCompare(source, *m_destPlayer, "OnPopupSwapOK");
}

// Without a compare popup the exchange counts as confirmed and its handler is called directly.
void KZPCtrlPopupSquad::OpenCompare(KZPCtrlCard& in, KZPCtrlCard& out, const std::string& answer) {
    if (m_ctrlCompare)
        m_ctrlCompare->SetCompare(GetObject(), in, out, answer);
    else if (answer == "OnPopupChangeOK")
        OnPopupChangeOK();
    else
        OnPopupSwapOK();
}

void KZPCtrlPopupSquad::OnPopupChangeOK() {
    if (m_ctrlCompare && m_ctrlCompare->IsShown())
        m_ctrlCompare->OnClickExit();
    if (!m_srcPlayer || !m_destPlayer)
        return;
    KZPCtrlCard& source = *m_srcPlayer;
    KZPCtrlCard& dest = *m_destPlayer;
    // Recorded before SwapParent, because IsOnPitch goes by the card's slot and the two would
    // afterwards be the wrong way round.
    if (m_iType == 1 && IsOnPitch(source) != IsOnPitch(dest)) {
        KZPCtrlCard& goingOff = IsOnPitch(source) ? source : dest;
        KZPCtrlCard& comingOn = IsOnPitch(source) ? dest : source;
        m_curChangedID[goingOff.GetID()] = comingOn.GetID();
        goingOff.SetChanged(false, true);
        comingOn.SetChanged(true, false);
        ShowChangeCount();
    }
    Presets().ChangeRolePos(source, dest);
    source.SwapParent(dest);
    UpdateRolePosition();
    if (source.m_sprFocus)
        source.m_sprFocus->Hide();
    if (m_ctrlPlayerList->m_ctrlView->m_checkbox)
        m_ctrlPlayerList->m_ctrlView->m_checkbox->ClearSelected();
    // The slots are read after the cards have changed places: a source from slot 3 and a target
    // from slot 5 are stored as 5 and 3.
    Presets().SetSquadFormation(source.GetID(), Slot(source));
    Presets().SetSquadFormation(dest.GetID(), Slot(dest));
    SetDefaultTarget();
    _UpdateTotalAbility();
}

// Replaces a board card by one from the list. The list card is only hidden, so `source` stays
// usable to the end; the board card is destroyed and a new one made in its slot.
void KZPCtrlPopupSquad::OnPopupSwapOK() {
    if (m_ctrlCompare && m_ctrlCompare->IsShown())
        m_ctrlCompare->OnClickExit();
    if (!m_srcPlayer || !m_destPlayer)
        return;
    KZPCtrlCard& source = *m_srcPlayer;
    Presets().ChangeRolePos(source, *m_destPlayer);

    source.Hide();
    // Read now, as the card is destroyed a few lines below.
    const int slot = Slot(*m_destPlayer);
    const int outID = m_destPlayer->GetID();
    const int outIndex = m_destPlayer->GetIndex();
    Object& doomed = m_destPlayer->GetObject();
    // Renamed so that the lookups of the chosen card pass over it even if it is still the group's
    // selection.
    doomed.SetName(std::string(KZPGridExtention::kRemoved));
    doomed.Hide();
    doomed.Destroy();
    ClearPlayer(m_destPlayer);

    KZPCtrlCard& card =
        MakeSlotCard(*m_ctrlGroupSqaud, source.GetIndex(), slot, &m_ctrlPlayerList->m_ctrlView->GetObject());
    // The replaced player's list card was hidden while he was on the board and now appears again.
    if (KZPCtrlCard* outgoing = m_ctrlPlayerList->GetPlayerCard(outID))
        outgoing->Show();
    KZPGridController::ArrangeGrid(m_ctrlPlayerList->m_ctrlView->m_grid, false);

    // Exchanges the two players' entries first; the presets are then written from the result. The
    // incoming player gets the slot and the outgoing one the other's former place.
    Cards().SwapFMT(source.GetIndex(), outIndex);
    Presets().SetSquadFormation(source.GetID(), static_cast<int>(Cards().m_listFMT.at(source.GetIndex())));
    Presets().SetSquadFormation(outID, static_cast<int>(Cards().m_listFMT.at(outIndex)));
    UpdateRolePosition();

    // The selection passes from the hidden list card to the new board card, so SetDefaultTarget
    // picks the card that can be seen.
    Choose(card);
    SetPlayer(m_srcPlayer, &card);
    SetDefaultTarget();
    _UpdateTotalAbility();
}

void KZPCtrlPopupSquad::OnPopupSwapCancel() {
    if (m_ctrlCompare && m_ctrlCompare->IsShown())
        m_ctrlCompare->OnClickExit();
}

// Moves the selected board card to the empty slot that was clicked. Goalkeepers are refused.
void KZPCtrlPopupSquad::OnMoveField() {
    if (m_eCurrent != eTab::Lineup || !m_srcPlayer || !m_ctrlGroupSqaud->IsSameRoot(m_srcPlayer->GetObject()))
        return;
    KZPCtrlCard& source = *m_srcPlayer;
    if (source.IsGK())
        return ToastClient("impossible");
    const int slot = m_ctrlGroupSqaud->m_checkbox->m_iSelected;
    // Only a player already on the pitch moves, and only to another pitch slot other than 0, so
    // the number on the pitch does not change.
    if (IsOnPitch(source) && slot >= 1 && IsPitchSlot(slot) &&
        !m_ctrlGroupSqaud->GetChild(slot).GetAttached()) {
        // Looked up before Hang, after which Slot(source) would give the new slot and the old one
        // would not be drawn as empty.
        KZPCtrlFieldItem& former = m_ctrlGroupSqaud->GetChild(Slot(source));
        m_ctrlGroupSqaud->GetChild(slot).Hang(source);
        former.RefreshEmpty();
        // The card manager's list goes by player index and the preset by player ID; both have to
        // learn of the move.
        Cards().ChagneFMT(source.GetIndex(), slot);
        Presets().SetSquadFormation(source.GetID(), slot);
    }
    // Runs even if nothing moved, so the selection and the offered places are shown again after
    // each click.
    SetDefaultTarget();
}

} // namespace prxm2
