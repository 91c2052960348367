// The squad editor's Tactics and Set pieces tabs, and saving.

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "club/squad/KZPCtrlFieldItem.h"
#include "club/squad/KZPCtrlGroup.h"
#include "club/squad/KZPCtrlItemSetpiece.h"
#include "club/squad/KZPCtrlPopupAutoSquad.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "club/squad/KZPCtrlSquadList.h"
#include "club/squad/KZPSquadPresets.h"
#include "club/squad/LiveSquad.h"
#include "club/squad/SquadEditing.h"
#include "club/squad/SquadSaving.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Toasts.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridExtention.h"

namespace prxm2 {
using namespace squad_editing;
namespace {

// Edits the preset's tactics and set-piece takers and sends the finished squad to the server. A
// choice is written straight into the presets and raises m_bChangedLineup, which makes leaving the
// editor save. The set-piece board has cards of its own, so a new role has to be shown on two
// boards. OnSaveSquad takes players and slots from the line-up board, roles and tactics from the
// presets, and lowers the flag again.
constexpr int kRoleCount = Index(eKZPRolePos::Num);

KZPCtrlItemSetpiece& RoleRow(const KZPCtrlList& roles, int role) {
    return roles.GetListItem(role)->Require<KZPCtrlItemSetpiece>();
}

/// The line-up board is hidden while roles are given, and is not made anew when its tab opens again, so its
/// captain, striker and playmaker badges follow each change at once.
void RefreshLineupBadges(const KZPCtrlPopupSquad& editor) {
    // UpdateRolePosition refills only the open tab's board, so the line-up is filled here, with
    // the card list as check root just as RebuildBoard does.
    Object& checkRoot = editor.m_ctrlPlayerList->m_ctrlView->GetObject();
    for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot) {
        if (KZPCtrlCard* card = editor.m_ctrlGroupSqaud->GetChild(slot).GetAttached()) {
            card->SetRolePosition(Presets().GetRollsPos(card->GetID()));
            card->SetPlayerData(card->GetIndex(), &editor.GetObject(), &checkRoot);
        }
    }
}

} // namespace

void KZPCtrlPopupSquad::OpenTactics() {
    // Opening passes the stored choices through the click handlers. They equal what the presets
    // hold, so this does not count as a change.
    OnClickStrategyAttack(Presets().GetSquadTactics(0));
    OnClickStrategyDefense(Presets().GetSquadTactics(1));
    m_ctrlPlayerList->SetEnable(false);
    if (m_ctrlSquadList->IsShown())
        m_ctrlSquadList->OnClickExit();
}

void KZPCtrlPopupSquad::OnClickStrategyAttack(int idx) {
    // Compared before the new value is stored; afterwards the two would be equal and the change
    // would go unnoticed.
    if (idx != Presets().GetSquadTactics(0))
        KZPCardManager::inst().m_bChangedLineup = true;
    Presets().SetSquadTactics(0, idx);
    ShowTactic(0, idx);
}

void KZPCtrlPopupSquad::OnClickStrategyDefense(int idx) {
    if (idx != Presets().GetSquadTactics(1))
        KZPCardManager::inst().m_bChangedLineup = true;
    Presets().SetSquadTactics(1, idx);
    ShowTactic(1, idx);
}

// Group 0 is attack and 1 is defence. One toggle and its arrow are on at a time: with `idx` 2,
// choice 2 is on and 0, 1, 3 and 4 are off.
void KZPCtrlPopupSquad::ShowTactic(int group, int idx) const {
    const auto& toggles = group == 0 ? m_toogleAttack : m_toogleDefense;
    const auto& arrows = group == 0 ? m_trmTacticsArrowsOffen : m_trmTacticsArrowsDefen;
    for (int choice = 0; choice < kTacticChoices; ++choice) {
        toggles[choice]->SetValueQuietly(choice == idx);
        arrows[choice]->Show(choice == idx);
    }
}

// Builds the tab anew each time. Rows are cleared and turned off first, so a role whose holder is
// not on the pitch stays empty and no role is active until a row is chosen.
void KZPCtrlPopupSquad::OpenSetPiece() {
    m_ctrlGroupSetpiece->DeleteAllItem();
    for (int role = 0; role < kRoleCount; ++role) {
        KZPCtrlItemSetpiece& row = RoleRow(*m_ctrlViewSetpiece, role);
        row.Clear();
        row.TurnOff();
    }
    const CPlayerList& players = *KZPClubManager::inst().m_cMyPlayerList;
    for (const int index : KZPCardManager::inst().m_listSorted) {
        const CPlayer& player = *players[index];
        const int id = player.Int(eKZPMSGPlayer::ID);
        const int slot = Presets().GetSquadFormation(id);
        // Set pieces concern the pitch, so players on the bench or off the board get no card here.
        if (slot < 0 || !IsPitchSlot(slot))
            continue;
        MakeSlotCard(*m_ctrlGroupSetpiece, index, slot, &m_ctrlViewSetpiece->GetObject());
        // All roles are checked for each player, since one player may hold several.
        for (int role = 0; role < kRoleCount; ++role) {
            if (Presets().GetSquadRolls(role) == id)
                RoleRow(*m_ctrlViewSetpiece, role).SetData(role, player);
        }
    }
    for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot)
        m_ctrlGroupSetpiece->GetChild(slot).RefreshEmpty();
    m_ctrlPlayerList->SetEnable(false);
    if (m_ctrlSquadList->IsShown())
        m_ctrlSquadList->OnClickExit();
}

// Points the arrow at the role's holder and enables the other pitch players whose position allows
// the role. AssignRole and OnClickSetpieceDelete call it again to redraw this after a change.
void KZPCtrlPopupSquad::OnClickSetpiece(int index) {
    if (index < 0 || index >= kRoleCount)
        return;
    m_ctrlGroupSetpiece->FocusClear();
    const int holder = Presets().GetSquadRolls(index);
    // Pitch slots run without a gap from 0, so the loop ends at the first slot that is not one.
    for (int slot = 0; IsPitchSlot(slot); ++slot) {
        const KZPCtrlFieldItem& item = m_ctrlGroupSetpiece->GetChild(slot);
        const KZPCtrlCard* card = item.GetAttached();
        if (!card)
            continue;
        const bool holds = card->GetID() == holder;
        if (card->m_sprArrow)
            card->m_sprArrow->Show(holds);
        if (!holds && CanHoldRole(static_cast<eKZPRolePos>(index), card->GetPosition()))
            item.SetEnable(true);
    }
}

// Gives the role of the first row that is on to the player chosen on the set-piece board. With no
// row on, the cards are only refilled.
void KZPCtrlPopupSquad::AssignRole() {
    const Object* chosen =
        m_ctrlViewSetpiece->m_checkbox ? m_ctrlViewSetpiece->m_checkbox->GetSelected() : nullptr;
    const KZPCtrlCard* card = chosen ? chosen->Get<KZPCtrlCard>() : nullptr;
    if (!card || chosen->Name() == KZPGridExtention::kRemoved)
        return;
    for (int role = 0; role < kRoleCount; ++role) {
        KZPCtrlItemSetpiece& row = RoleRow(*m_ctrlViewSetpiece, role);
        if (!row.IsOn())
            continue;
        row.SetData(role, *KZPClubManager::inst().GetPlayerbyIndex(card->GetIndex()));
        // Stored before the three refreshes below, which read the holder back from the presets.
        Presets().SetSquadRolls(role, card->GetID());
        KZPCardManager::inst().m_bChangedLineup = true;
        UpdateRolePosition();
        RefreshLineupBadges(*this);
        OnClickSetpiece(role);
        return;
    }
    UpdateRolePosition();
}

void KZPCtrlPopupSquad::OnClickSetpieceDelete(int index) {
    if (index < 0 || index >= kRoleCount)
        return;
    // ID 0 leaves the role without a holder, so OnClickSetpiece finds no card to point the arrow
    // at.
    Presets().SetSquadRolls(index, 0);
    RoleRow(*m_ctrlViewSetpiece, index).Clear();
    KZPCardManager::inst().m_bChangedLineup = true;
    RefreshLineupBadges(*this);
    OnClickSetpiece(index);
}

void KZPCtrlPopupSquad::OnClickSaveAll() {
    StartRoutine(OnSaveSquad(false), "OnSaveSquad");
}

// Counts pitch and bench together. The number has to match exactly, so one card too many fails
// just like one too few.
bool KZPCtrlPopupSquad::IsValidSquad() const {
    int count = 0;
    for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot)
        count += m_ctrlGroupSqaud->GetChild(slot).GetAttached() ? 1 : 0;
    return count == KZPGlobal::iSquadPlayer;
}

// The toast text is taken by value because the routine can be suspended and run on after its
// caller has returned.
Routine KZPCtrlPopupSquad::OnSaveSquad(bool bExit, std::string savedToast) {
    // Another preset that has just been chosen is on the board only after its refresh.
    if (m_bUpdateCard)
        co_await Until([this] { return !m_bUpdateCard; });

    // The squad is collected in one go, with no wait in between, so that it shows a single state
    // of the board.
    SquadSaving::Squad squad;
    for (int slot = 0; slot < KZPCtrlGroup::kSlotCount; ++slot) {
        if (const KZPCtrlCard* card = m_ctrlGroupSqaud->GetChild(slot).GetAttached()) {
            // The object's name is read as the player ID, so cards on the board have to keep a
            // numeric name; std::stoi throws on any other text.
            squad.ids.push_back(std::stoi(card->Name()));
            squad.slots.push_back(slot);
        }
    }
    // One entry per role in role order, a role without a holder included, so that an entry's
    // position tells its role.
    for (int role = 0; role < kRoleCount; ++role)
        squad.roles.push_back(Presets().GetSquadRolls(role));
    squad.attack = Presets().GetSquadTactics(0);
    squad.defense = Presets().GetSquadTactics(1);

    // Checks the list that is about to be sent, by the same rule as IsValidSquad. std::ssize gives
    // a signed count to compare with.
    const bool valid = std::ssize(squad.ids) == KZPGlobal::iSquadPlayer;
    if (valid)
        SquadSaving::inst().Send(squad, KZPGlobal::State().m_squadCurEdit, std::move(savedToast));
    else
        Toasts::Post("Error : Invalid Squad...");

    // Each substitution goes to the match once, and none of an invalid squad.
    if (m_iType == 1 && valid && m_live) {
        // The map is emptied before the wait begins, so another save started meanwhile finds no
        // substitution to apply. The count is shown afterwards, from the match's record and the
        // emptied map.
        co_await m_live->ApplySquad(std::exchange(m_curChangedID, {}));
        ShowChangeCount();
    }

    KZPCardManager& cards = KZPCardManager::inst();
    cards.m_bChangedJustProperty = true;
    // Has to be lowered before OnClickExit, which would otherwise start another save instead of
    // closing.
    cards.m_bChangedLineup = false;
    if (bExit)
        OnClickExit();
}

void KZPCtrlPopupSquad::OnClickAutoSquad() {
    // Pending edits are saved first, but the save is only started here: the automatic squad popup
    // opens without awaiting it.
    if (KZPCardManager::inst().m_bChangedLineup)
        OnClickSaveAll();
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupAutoSquad>(eCtrl::PopupAutoSquad).SetAutoSquad();
}

} // namespace prxm2
