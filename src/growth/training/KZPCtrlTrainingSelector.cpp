/*
 * Lists the camps that a player's slot can take and starts the chosen one. SetPopup stores the
 * player and slot, UpdateControl builds the rows from them, and a click on a row keeps its camp id
 * and enables the apply button. Applying checks the price against the user's SP and asks for
 * confirmation; OnPopupOK then closes the chooser and sends the request.
 */
#include "growth/training/KZPCtrlTrainingSelector.h"

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "growth/training/KZPCtrlItemTrainingNation.h"
#include "growth/training/TrainingCamp.h"
#include "growth/training/TrainingReplies.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

constexpr int kSlots = 3;

std::string NationName(int campID) {
    return KZPDataManager::GetString("nation", KZPDataManager::inst().GetTraingCamp(campID).iNation);
}

} // namespace

void KZPCtrlTrainingSelector::SetPopup(Object* /*parent*/, int playerID, int slot) {
    OpenPopup();
    m_playerID = playerID;
    m_slot = slot;
    // Apply stays off until OnClickNation, so each opening needs a fresh click on a row.
    m_btnApply->SetEnabled(false);
}

void KZPCtrlTrainingSelector::UpdateControl() {
    KZPClubManager& club = KZPClubManager::inst();
    // A card that has left the club leaves nothing to choose for, not the last card's camps.
    m_ctrlView->DeleteAllItem();
    if (club.GetPlayerIndexbyPlayerID(m_playerID) < 0)
        return;
    const CPlayer& player = *club.GetPlayerbyPlayerID(m_playerID);
    const bool isKeeper = IsKeeper(player);
    std::array<int, kSlots> taken{};
    // The slot being filled counts as empty, so its own camp stays on offer. With camps 4, 7 and 0
    // and m_slot 1, taken becomes 4, 0, 0: camp 4 is left out and 7 is listed.
    for (int slot = 0; slot < kSlots; ++slot)
        taken[slot] = slot == m_slot ? 0 : TrainingCamp::Of(player, slot).id;

    m_ctrlView->BeginAdd();
    for (const sDataTraining& camp : KZPDataManager::inst().m_mapTaining.Rows()) {
        if (std::ranges::count(taken, camp.iID) > 0)
            continue;
        Object& row = m_ctrlView->Adding(*m_pfItem);
        row.SetName(std::to_string(camp.iID));
        row.Require<KZPCtrlItemTrainingNation>().SetData(isKeeper, camp);
        // The handler is given by name, so renaming OnClickNation means changing this string too.
        row.Require<Button>().click.Add(GetObject(), "OnClickNation", camp.iID);
    }
    m_ctrlView->EndAdd();
    m_ctrlView->RefreshAllItem();
}

void KZPCtrlTrainingSelector::OnClickNation(int idx) {
    m_iSelectedNation = idx;
    m_btnApply->SetEnabled(true);
}

void KZPCtrlTrainingSelector::OnClickApply() {
    if (m_iSelectedNation < 0)
        return;
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    const sDataTraining& camp = KZPDataManager::inst().GetTraingCamp(m_iSelectedNation);
    // A balance equal to the price is enough: 500 SP pays for a camp of 500.
    if (KZPClubManager::inst().GetSP() < camp.iPrice) {
        // Without a receiver the box's OK opens the shop's SP page.
        controls.ActivePopup(kNotEnoughSPHandle, nullptr, ePopupType::Confirm,
                             KZPDataManager::GetPopupMessage("notEnoughSP"));
        return;
    }
    controls.ActivePopup(kStartHandle, &GetObject(), ePopupType::Confirm,
                         Format("[00AAFF]{0} : {1}[-]\n{2}",
                                KZPDataManager::GetString("label", "trainingCamp"),
                                NationName(m_iSelectedNation), KZPDataManager::GetPopupMessage("continue")));
}

void KZPCtrlTrainingSelector::OnPopupOK(int handle) {
    if (m_iSelectedNation < 0)
        return;
    OnClickExit();
    if (handle != kStartHandle)
        return;
    // The name is queued before the request goes out, so the reply finds it waiting. Replies take
    // names in order, so each start request needs exactly one queued name.
    ExpectTrainingStart(NationName(m_iSelectedNation));
    KZPWebServer::inst().RequestTrainingSelect(m_playerID, m_iSelectedNation, m_slot);
    KZPCardManager::inst().m_bChangedJustProperty = true;
}

void KZPCtrlTrainingSelector::OnClickExit() {
    ClosePopup();
}

ENGINE_COMPONENT(KZPCtrlTrainingSelector, KZPCtrl) {
    ENGINE_FIELDS(m_pfItem, m_ctrlView, m_btnApply);
    ENGINE_HANDLERS(OnClickNation, OnClickApply, OnPopupOK);
}

} // namespace prxm2
