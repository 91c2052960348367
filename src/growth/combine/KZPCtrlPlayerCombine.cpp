/*
 * Lets the user choose a reserve card to be used up for the target card and asks the server to
 * combine the two. SetCombineTarget starts a round by listing the candidates, OnClickCard takes
 * one as the material, and OnClickCombine checks the SP and opens a confirmation whose OK sends
 * the request. m_playerID and m_consumID carry the round, and 0 in either means that it is not
 * ready.
 */
#include "growth/combine/KZPCtrlPlayerCombine.h"

#include "club/KZPClubManager.h"
#include "club/SquadEnums.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

// Neighbouring grades can fall in different bands: 2 gives 0 and 3 gives 1, while 3 and 4 share 1.
// Any grade above 4 gives 2.
int Band(int grade) {
    return grade <= 2 ? 0 : grade <= 4 ? 1 : 2;
}

} // namespace

bool KZPCtrlPlayerCombine::IsSameBand(int targetGrade, int grade) {
    return Band(targetGrade) == Band(grade);
}

// The two templates lie in the layout itself and are hidden, so that only their copies in the list
// are seen.
void KZPCtrlPlayerCombine::OnCreate() {
    m_prefCard->Hide();
    m_prefEmpty->Hide();
}

// Clearing the ids also disarms a confirmation box that is still open, because OnPopupOK sends
// nothing while either is 0.
void KZPCtrlPlayerCombine::OnHide() {
    m_playerID = 0;
    m_consumID = 0;
    m_ctrlView->DeleteAllItem();
    ShowConsum(false);
}

// Keeps the material card, its placeholder, the effect and the button in step, so that the button
// is enabled just when a material is on show.
void KZPCtrlPlayerCombine::ShowConsum(bool shown) {
    m_ctrConsumCard->GetObject().Show(shown);
    m_trmConsumEmpty->Show(!shown);
    m_effectBG->Show(shown);
    m_btnCombine->SetEnabled(shown);
}

void KZPCtrlPlayerCombine::SetCombineTarget(int playerID, int playerIndex) {
    using enum eKZPMSGPlayer;
    const KZPClubManager& club = KZPClubManager::inst();
    // An id the club does not hold leaves the page as it was.
    if (club.GetPlayerIndexbyPlayerID(playerID) < 0)
        return;
    m_playerID = playerID;
    m_PlayerGrade = club.GetPlayerbyPlayerID(playerID)->Int(Grade);
    m_ctrTargetCard->CopyPlayerData(playerIndex);
    m_lblCost->SetText(Format("{0:n0}", m_cost));
    // The earlier material was chosen for the earlier target and may be of another band, so it is
    // dropped before the list is rebuilt.
    m_consumID = 0;
    ShowConsum(false);

    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    const KZPSquadPresets& presets = KZPSquadPresets::inst();
    for (const int index : KZPCardManager::inst().m_listSorted) {
        const CPlayer& player = *club.GetPlayerbyIndex(index);
        // Leaves out the target itself, cards outside the reserve, cards used in a squad preset
        // and cards of another band. A target of grade 3 is thus offered grades 3 and 4 only.
        if (player.Int(ID) == playerID || player.Int(Formation) != static_cast<int>(eKZPFormation::Reserve) ||
            presets.IsSqaudPlayer(player) || !IsSameBand(m_PlayerGrade, player.Int(Grade)))
            continue;
        auto& card = m_ctrlView->Adding(*m_prefCard).Require<KZPCtrlCard>();
        card.SetPlayerData(index, &GetObject(), &m_ctrlView->GetObject());
        // The template is hidden from OnCreate on, so its copy is shown explicitly.
        card.GetObject().Show();
    }
    // The rows just removed linger until the end of the frame; only those that stay count.
    if (m_ctrlView->GetVisibleChildCount() == 0)
        m_ctrlView->Adding(*m_prefEmpty).Show();
    m_ctrlView->EndAdd();
    m_ctrlView->RefreshAllItem();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

// The list's selection only carries the tap and is cleared whatever comes of it; m_consumID holds
// the actual choice.
void KZPCtrlPlayerCombine::OnClickCard() {
    auto* group = m_ctrlView->GetGridRoot().Get<KZPCheckbox>();
    const Object* picked = group ? group->GetSelected() : nullptr;
    if (const auto* card = picked ? picked->Get<KZPCtrlCard>() : nullptr)
        AddConsumPlayer(*card);
    if (group)
        group->SetSelected(nullptr);
}

void KZPCtrlPlayerCombine::AddConsumPlayer(const KZPCtrlCard& card) {
    // A locked card is refused with a toast, and a material chosen before it stays in place.
    if (card.IsLock())
        return Toasts::Post(KZPDataManager::GetClientMessage("locking"));
    m_consumID = card.GetID();
    m_ctrConsumCard->CopyPlayerData(card.GetIndex());
    ShowConsum(true);
}

void KZPCtrlPlayerCombine::OnClickCombine() {
    if (m_playerID == 0 || m_consumID == 0)
        return;
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    // The box of this handle is the control manager's own, and its OK opens the shop.
    if (KZPClubManager::inst().GetSP() < m_cost)
        return controls.ActivePopup(kNotEnoughSPHandle, nullptr, ePopupType::Confirm,
                                    KZPDataManager::GetPopupMessage("notEnoughSP"));
    controls.ActivePopup(kCombineHandle, &GetObject(), ePopupType::Coution,
                         KZPDataManager::GetPopupMessage("noticeCombine"));
}

// Tests the ids again because the page may have been hidden since the box opened.
void KZPCtrlPlayerCombine::OnPopupOK(int handle) {
    if (handle == kCombineHandle && m_playerID != 0 && m_consumID != 0)
        KZPWebServer::inst().RequestCombine(m_playerID, m_consumID);
}

ENGINE_COMPONENT(KZPCtrlPlayerCombine, KZPCtrl) {
    ENGINE_FIELDS(m_ctrTargetCard, m_ctrConsumCard, m_trmConsumEmpty, m_ctrlView, m_prefCard, m_prefEmpty,
                  m_lblCost, m_btnCombine, m_effectBG);
    ENGINE_HANDLERS(OnClickCard, OnClickCombine, OnPopupOK);
}

} // namespace prxm2
