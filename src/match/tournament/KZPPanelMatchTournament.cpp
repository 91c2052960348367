/*
 * Keeps the list of tournaments, the chosen row and the way into a tournament. An info reply
 * redraws the rows and then runs OnClickTab again, so the two buttons follow the new state.
 * Joining takes two steps: OnClickJoin checks that the club can pay and opens the start popup, and
 * OnPopupOK checks the squad's strength and sends the request. A successful join asks for the info
 * again, which brings the new state back through OnSetInfo.
 */
#include "match/tournament/KZPPanelMatchTournament.h"

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/tables/BalanceTables.h"
#include "core/tables/GlobalConstants.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Toggle.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "match/tournament/KZPCtrlItemTournament.h"
#include "match/tournament/KZPCtrlPopupTourReward.h"
#include "match/tournament/KZPCtrlPopupTourVS.h"
#include "net/KZPWebServer.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr int kNotEnoughSP = 104; ///< its OK opens the shop's guide to SP
constexpr int kNotEnoughMP = 105;
constexpr int kOpenTop = 99999999; ///< a limit that asks for a strong squad instead
constexpr int kOpenTopFloor = 6999;

std::string ClientMessage(std::string_view key) {
    return KZPDataManager::GetClientMessage(std::string(key));
}

} // namespace

// Both edges belong to the rule: a limit of 5000 admits 5000 and refuses 5001, while the open-top
// tournament refuses 6999 and admits 7000.
std::string_view AbilityRefusal(int index, int ability) {
    const int limit = KZPGlobal::m_tournamentLimit.at(index);
    if (limit == kOpenTop)
        return ability <= kOpenTopFloor ? "tooLowAbiliy" : "";
    return ability <= limit ? "" : "tooMuchAbiliy";
}

void KZPPanelMatchTournament::OnShow() {
    KZPPanel::OnShow();
    // The exchange empties the member before drawing, so a kept reply is drawn once and not again
    // at the next show.
    if (std::shared_ptr<CTournamentInfoList> pending = std::exchange(m_pendingInfo, nullptr))
        OnSetInfo(*pending);
}

void KZPPanelMatchTournament::OnHide() {
    // A reply kept for this showing must not be drawn over newer info at a later one.
    m_pendingInfo = nullptr;
}

void KZPPanelMatchTournament::OnSetInfo(const CTournamentInfoList& cTourList) {
    // A full copy, as OnLanguageChanged needs the records after the reply is gone.
    m_cTourList = cTourList;
    for (int index = 0; index < cTourList.nCount(); ++index) {
        // Records beyond the tables' size are left out, since the row's lookups would throw on
        // such an index.
        if (static_cast<size_t>(index) >= KZPCtrlItemTournament::roundType.size())
            break;
        // Rows are made once and then refilled, so later replies keep the same objects and their
        // button parameters.
        Object* row = m_ctrlView->GetListItem(index);
        if (!row) {
            row = &m_ctrlView->AddItem(*m_prefItem);
            row->SetName(std::to_string(index));
            row->Show();
            row->Require<KZPButtonMessage>().parameter = index;
        }
        row->Require<KZPCtrlItemTournament>().OnSetTourItem(index, *cTourList[index]);
    }
    // The first choice and the layout need the rows, so this comes after the loop.
    if (bInitPanel()) {
        InitToggle();
        OnClickTab(0);
        KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
    }
    // Each reply may have changed what the chosen tournament allows.
    OnClickTab(m_iSelected);
}

void KZPPanelMatchTournament::OnLanguageChanged() {
    // The rows are written in code, so they follow the language only when drawn again.
    for (int index = 0; index < m_cTourList.nCount(); ++index) {
        if (KZPCtrlItemTournament* row = Row(index))
            row->OnSetTourItem(index, *m_cTourList[index]);
    }
}

void KZPPanelMatchTournament::OnSuccessJoin(int /*iResult*/) {
    KZPCtrlManager::inst().ActiveMessage(ClientMessage("complete"));
    // The reply's result is not used to change the row; the fresh info does that and updates the
    // buttons.
    KZPWebServer::inst().RequestTournamentInfo();
}

KZPCtrlItemTournament* KZPPanelMatchTournament::Row(int index) const {
    Object* row = m_ctrlView->GetListItem(index);
    return row ? row->Get<KZPCtrlItemTournament>() : nullptr;
}

void KZPPanelMatchTournament::OnClickTab(int index) {
    // With no such row, as before the first info, the earlier choice and both buttons stay as they
    // are.
    const KZPCtrlItemTournament* row = Row(index);
    if (!row)
        return;
    m_iSelected = index;
    if (auto* toggle = row->GetObject().Get<Toggle>())
        toggle->SetValueQuietly(true);
    m_btnApplication->SetEnabled(row->CanJoin());
    m_btnViewVS16->SetEnabled(row->HasBracket());
}

// The checks run in the order SP, ticket, MP, and the first shortage ends the attempt with its own
// message.
void KZPPanelMatchTournament::OnClickJoin() {
    const int chosen = m_iSelected;
    const KZPClubManager& club = KZPClubManager::inst();
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    const int entrySP = KZPGlobal::m_tournamentSP.at(chosen);
    if (entrySP > 0 && club.GetSP() < entrySP) {
        return controls.ActivePopup(kNotEnoughSP, nullptr, ePopupType::Confirm,
                                    KZPDataManager::GetPopupMessage("notEnoughSP"));
    }
    // An entry of 0 SP is paid with a ticket, so at least one must be in the inventory.
    if (entrySP == 0 && club.GetInvenCount(KZPGlobal::iTournamentTicket) <= 0) {
        return controls.ActiveMessage(Format(
            ClientMessage("notEnoughItem"), KZPDataManager::GetString("item", KZPGlobal::iTournamentTicket)));
    }
    if (club.GetMP() < KZPCtrlItemTournament::kEntryMP) {
        return controls.ActivePopup(kNotEnoughMP, nullptr, ePopupType::Confirm,
                                    KZPDataManager::GetPopupMessage("notEnoughMP"));
    }
    const std::string desc = Format("[{0}] [FFC222]{1}[-]", KZPDataManager::GetString("label", "tournament"),
                                    KZPDataManager::GetString("tourName", chosen));
    // The handle names this question, and OnPopupOK acts on no other.
    controls.GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart)
        .SetGameStart(kJoinHandle, &GetObject(), eKZPMatchType::Tournament, KZPCtrlItemTournament::kEntryMP,
                      entrySP, desc, "icon_match3");
}

void KZPPanelMatchTournament::OnPopupOK(int handle) {
    if (handle != kJoinHandle)
        return;
    // Read once at the OK, so the strength that is checked is also the strength that is sent.
    const int ability = KZPGlobal::GetSqaudAbility();
    if (const std::string_view refusal = AbilityRefusal(m_iSelected, ability); !refusal.empty())
        return KZPCtrlManager::inst().ActiveMessage(ClientMessage(refusal));
    // The server's tournament numbers start at 1, the rows at 0.
    KZPWebServer::inst().RequestTournamentJoin(m_iSelected + 1, ability);
}

void KZPPanelMatchTournament::OnClickVS() {
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupTourVS>(eCtrl::PopupTourVS).SetPopupTourVS(m_iSelected);
}

void KZPPanelMatchTournament::OnClickReward() {
    KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupTourReward>(eCtrl::PopupTourReward).SetPopupTourReward();
}

void KZPPanelMatchTournament::OnClickRefresh() {
    KZPWebServer::inst().RequestTournamentInfo();
    KZPCtrlManager::inst().ActiveMessage(ClientMessage("refresh"));
}

ENGINE_COMPONENT(KZPPanelMatchTournament, KZPPanel) {
    ENGINE_FIELDS(m_ctrlView, m_prefItem, m_btnApplication, m_btnViewVS16);
    ENGINE_HANDLERS(OnClickTab, OnClickJoin, OnClickVS, OnClickReward, OnClickRefresh, OnPopupOK,
                    OnLanguageChanged);
}

} // namespace prxm2
