/*
 * Fills the panel for one camp slot of a player and turns its buttons into questions and server
 * requests. SetPopupDesc has to run first: it stores the player, slot and formation that the click
 * handlers read later. The two item buttons check the inventory and ask through a confirm popup,
 * and OnPopupOK sends the request once the user agrees, telling the two apart by handle.
 * Completing a camp is sent straight from its click, while calling one off is asked here and
 * answered by the camp area. The countdown text is a shared static that OnFrame copies into its
 * label.
 */
#include "growth/training/KZPCtrlTrainingDesc.h"

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "growth/training/KZPCtrlTraining.h"
#include "growth/training/TrainingCamp.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGPlayer;

// An unbound widget is skipped, which is what lets m_btnCancel be optional.
void SetShown(const auto& ref, bool show) {
    if (ref)
        ref->GetObject().Show(show);
}

std::string ItemName(int item) {
    return KZPDataManager::GetItemString(item);
}

/// Whether the user holds the item, after saying so when not.
bool HasItem(int item) {
    if (KZPClubManager::inst().GetInvenCount(item) > 0)
        return true;
    Toasts::Post(Format(KZPDataManager::GetClientMessage("notEnoughItem"), ItemName(item)));
    return false;
}

// Only asks; nothing is sent before OnPopupOK. The amount of 1 in the message matches HasItem,
// which is content with any count above zero.
void AskToUse(int handle, Object& receiver, int item) {
    KZPCtrlManager::inst().ActivePopup(
        handle, &receiver, ePopupType::Confirm,
        Format(KZPDataManager::GetPopupMessage("itemsConsum"), ItemName(item), 1));
}

} // namespace

void KZPCtrlTrainingDesc::SetPopupDesc(int playerID, int slot) {
    m_slot = slot;
    m_playerID = playerID;
    KZPClubManager& club = KZPClubManager::inst();
    // This test has to stay ahead of the lookup below, whose result is dereferenced without a
    // check of its own.
    if (club.GetPlayerIndexbyPlayerID(playerID) < 0)
        return;
    const CPlayer& player = *club.GetPlayerbyPlayerID(playerID);
    const bool isKeeper = IsKeeper(player);
    m_eFormation = static_cast<eKZPFormation>(player.Int(Field::Formation));
    // TrainingCool counts from the last card update, not from now. With an update at 1000 and a
    // cool-down of 600, 400 are left at 1200; at 1700 the clamp gives 0, and a running camp offers
    // completion instead of the early finish.
    const double left = std::max(0.0, KZPCardManager::inst().m_fLastUpdateTime +
                                          player.Int(Field::TrainingCool) - Time::Now());
    const TrainingCamp camp = TrainingCamp::Of(player, slot);
    const sDataTraining& row = camp.Row();

    m_sprNation->SetSprite(Format("flag_{0}", row.iNation));
    m_lblName->SetText(KZPDataManager::GetString("nation", row.iNation));
    // Everything optional is hidden first, so each branch below only turns on what its own state
    // needs and nothing stays from the slot shown before.
    for (const Ref<Button>& button : {m_btnComplete, m_btnImmediate, m_btnRetry, m_btnCancel})
        SetShown(button, false);
    for (const Ref<Label>& label : {m_lblRemainTime, m_lblInitialItem, m_lblImmediateItem})
        SetShown(label, false);

    // iAdven is the group that gains and iPanal the one that loses; both pass through ShownGroup,
    // so a goalkeeper reads group 5 where the row says 2.
    const std::string gained = GroupName(ShownGroup(row.iAdven, isKeeper));
    const std::string lost = GroupName(ShownGroup(row.iPanal, isKeeper));
    if (!camp.IsRunning()) {
        SetShown(m_btnRetry, true);
        ShowItemCount(*m_lblInitialItem, kRetryItem);
        m_lblTitle->SetText(KZPDataManager::GetString("label", "trainingEffect"));
        m_lblContent1->SetText(Format("{0} [FF3333]▲{1}[-]", gained, camp.gain));
        m_lblContent2->SetText(Format("{0} [3333FF]▼{1}[-]", lost, camp.loss));
    } else {
        if (left > 0) {
            SetShown(m_btnImmediate, true);
            SetShown(m_btnCancel, true);
            SetShown(m_lblRemainTime, true);
            ShowItemCount(*m_lblImmediateItem, kFinishItem);
        } else {
            SetShown(m_btnComplete, true);
        }
        m_lblTitle->SetText(KZPDataManager::GetString("label", "currentTraining"));
        // A camp counts as running only while gain and loss are both 0, so the arrows stand here
        // without numbers.
        m_lblContent1->SetText(Format("{0}[FF3333]▲[-]", gained));
        m_lblContent2->SetText(Format("{0}[3333FF]▼[-]", lost));
    }
    Show();
    // Does one frame's work now, so that a countdown label just turned on has its text from the
    // start.
    OnFrame();
}

void KZPCtrlTrainingDesc::ShowItemCount(Label& label, int item) const {
    label.GetObject().Show();
    label.SetText(Format("{0}: {1}", ItemName(item), KZPClubManager::inst().GetInvenCount(item)));
}

void KZPCtrlTrainingDesc::OnFrame() {
    KZPCtrl::OnFrame();
    if (m_lblRemainTime && m_lblRemainTime->GetObject().IsActive())
        m_lblRemainTime->SetText(
            Format("{0}: {1}", KZPDataManager::GetString("label", "timeRemaining"), m_strRemainTime));
}

void KZPCtrlTrainingDesc::OnClickTrainingComplete() {
    // Its reply asks for the new player list at once, so until that is in the camp may still read as running.
    KZPWebServer& server = KZPWebServer::inst();
    // A second tap while the first completion is unanswered is dropped here too.
    if (server.IsPending(eKZPMessage::TrainingComplete) || server.IsPending(eKZPMessage::MyClubData))
        return;
    KZPCardManager::inst().m_bChangedJustProperty = true;
    server.RequestTrainingComplete(m_playerID);
}

void KZPCtrlTrainingDesc::OnClickImmediate() {
    if (HasItem(kFinishItem))
        AskToUse(kFinishHandle, GetObject(), kFinishItem);
}

void KZPCtrlTrainingDesc::OnClickInitial() {
    // Tested before the item, so a card in training gets this reason even when the item is also
    // lacking. The formation is the one read when the panel was filled.
    if (m_eFormation == eKZPFormation::Training) {
        Toasts::Post(KZPDataManager::GetClientMessage("includeTraining"));
        return;
    }
    if (HasItem(kRetryItem))
        AskToUse(kRetryHandle, GetObject(), kRetryItem);
}

void KZPCtrlTrainingDesc::OnClickCancelTraining() {
    // The receiver decides what a handle means: kCancelHandle and kFinishHandle are both 0, but
    // this question goes to the camp area's OnPopupOK and not to the one below.
    if (m_objTraining)
        KZPCtrlManager::inst().ActivePopup(KZPCtrlTraining::kCancelHandle, m_objTraining.Get(),
                                           ePopupType::Confirm,
                                           KZPDataManager::GetPopupMessage("cancelTraining"));
}

// Rolling again closes the panel, whereas the early finish leaves it open.
void KZPCtrlTrainingDesc::OnPopupOK(int handle) {
    KZPWebServer& server = KZPWebServer::inst();
    if (handle == kRetryHandle) {
        server.RequestTrainingInitialization(m_playerID, m_slot);
        KZPCardManager::inst().m_bChangedJustProperty = true;
        OnClickExit();
    } else if (handle == kFinishHandle) {
        server.RequestTrainingEarlyComplete(m_playerID);
        KZPCardManager::inst().m_bChangedJustProperty = true;
    }
}

ENGINE_COMPONENT(KZPCtrlTrainingDesc, KZPCtrl) {
    ENGINE_FIELDS(m_sprNation, m_lblName, m_lblTitle, m_lblRemainTime, m_lblInitialItem, m_lblImmediateItem,
                  m_lblContent1, m_lblContent2, m_btnComplete, m_btnImmediate, m_btnRetry, m_btnCancel,
                  m_objTraining);
    ENGINE_HANDLERS(OnClickTrainingComplete, OnClickImmediate, OnClickInitial, OnClickCancelTraining,
                    OnPopupOK);
}

} // namespace prxm2
