/*
 * Shows the training slots of one player card and handles the presses on them. SetPlayerTraining
 * takes over the card, redraws the slots and, while the card is in training, starts a countdown
 * routine for each unlocked slot. The handlers work on the ID and state kept from it, so it has to
 * run before them. OnClickTrainingSlot leads to the camp selector and OnClickTrainingItem to the
 * description of a camp, each closing the other's panel first; OnPopupOK sends a confirmed
 * cancellation.
 */
#include "growth/training/KZPCtrlTraining.h"

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "growth/engrave/KZPCtrlEngraveDesc.h"
#include "growth/training/KZPCtrlTrainingDesc.h"
#include "growth/training/KZPCtrlTrainingSelector.h"
#include "growth/training/TrainingSlot.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlField.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGPlayer;

// Each slot's countdown has its own name, such as CalcTrainingTime2, so that it can be stopped by
// itself.
std::string RoutineName(int slot) {
    return Format("CalcTrainingTime{0}", slot);
}

} // namespace

int KZPCtrlTraining::UsableSlots(int grade) {
    // Grades count from 1 and the table from 0, so grade 3 reads entry 2; a grade outside the
    // table gets no slots.
    return grade >= 1 && grade <= static_cast<int>(trainingSlotCount.size()) ? trainingSlotCount[grade - 1]
                                                                             : 0;
}

void KZPCtrlTraining::SetPlayerTraining(const CPlayer& player, bool bIsLineup) {
    m_iID = player.Int(Field::ID);
    m_eFormation = static_cast<eKZPFormation>(player.Int(Field::Formation));
    m_iGrade = player.Int(Field::Grade);
    m_IsLineup = bIsLineup;
    // This is the moment at which the camp ends, not a duration: with the last update at 100 and
    // 50 seconds to go it is 150, and at 130 the countdown finds 20 left.
    m_fRemainTime = KZPCardManager::inst().m_fLastUpdateTime + player.Int(Field::TrainingCool);

    // A redraw starts each countdown over rather than adding a second one.
    for (int slot = 0; slot < kSlots; ++slot)
        StopRoutines(RoutineName(slot));
    const bool isTraining = m_eFormation == eKZPFormation::Training;
    for (int slot = 0; slot < kSlots; ++slot)
        ShowSlot(slot, player, isTraining);

    // The open description follows the card, unless the kept slot holds no camp of this card any more.
    if (m_ctrlDesc && m_ctrlDesc->GetObject().IsActive()) {
        if (IsLocked(m_selectedSlot) || !TrainingCamp::Of(player, m_selectedSlot).HasCamp())
            m_ctrlDesc->OnClickExit();
        else
            m_ctrlDesc->SetPopupDesc(m_iID, m_selectedSlot);
    }
}

void KZPCtrlTraining::ShowSlot(int slot, const CPlayer& player, bool isTraining) {
    Object* holder = SlotObject(slot);
    if (!holder)
        return;
    TrainingSlot view(*holder);
    if (IsLocked(slot)) {
        view.ShowLocked();
        return;
    }
    const TrainingCamp camp = TrainingCamp::Of(player, slot);
    view.ShowCamp(camp, isTraining && camp.IsRunning());
    // Started even for a slot whose camp is not running; CalcTrainingTime sorts that out through
    // IsProgressShown when the time is up.
    if (isTraining)
        StartRoutine(CalcTrainingTime(slot), RoutineName(slot));
    if (camp.IsRunning()) {
        const double length = camp.Row().iPerid * 3600.0;
        const double left = player.Int(Field::TrainingCool);
        // A camp of 8 hours is 28800 seconds, so with 7200 left the gauge stands at 0.75. A row
        // without a length shows a full gauge instead of dividing by zero.
        view.SetGauge(length > 0 ? static_cast<float>(std::clamp(1 - left / length, 0.0, 1.0)) : 1.f);
    }
}

Routine KZPCtrlTraining::CalcTrainingTime(int slot) {
    while (m_eFormation == eKZPFormation::Training) {
        // The slot is looked up again each frame, as the routine outlives the frame it was started
        // in and the slot may be gone by then.
        Object* holder = SlotObject(slot);
        if (!holder)
            co_return;
        TrainingSlot view(*holder);
        const double left = std::max(0.0, m_fRemainTime - Time::Now());
        if (left > 0) {
            view.SetProgress(KZPDataManager::GetString("player", "training"));
            KZPCtrlTrainingDesc::m_strRemainTime = KZPGlobal::TimeString(static_cast<int>(left));
            co_await NextFrame();
            continue;
        }
        // The slots share this time, so at 0 the other countdowns find nothing left either.
        m_fRemainTime = 0;
        view.SetProgress(KZPDataManager::GetString("label", "complete"));
        view.SetGauge(1);
        if (view.IsProgressShown() && m_ctrlDesc) {
            if (m_ctrlEngraveDesc)
                m_ctrlEngraveDesc->OnClickExit();
            m_selectedSlot = slot;
            m_ctrlDesc->SetPopupDesc(m_iID, slot);
        }
        KZPCtrlTrainingDesc::m_strRemainTime.clear();
        co_return;
    }
}

void KZPCtrlTraining::OnClickTrainingSlot(int index) {
    if (m_ctrlEngraveDesc)
        m_ctrlEngraveDesc->OnClickExit();
    // A locked slot is ignored without a word, while the three refusals after it each tell the
    // user why.
    if (IsLocked(index))
        return;
    if (KZPCardManager::inst().m_bChangedLineup) {
        Toasts::Post(KZPDataManager::GetClientMessage(80));
        return;
    }
    if (m_eFormation == eKZPFormation::Training) {
        Toasts::Post(KZPDataManager::GetClientMessage("includeTraining"));
        return;
    }
    if (m_IsLineup) {
        Toasts::Post(KZPDataManager::GetClientMessage("includeSquad"));
        return;
    }
    if (m_ctrlDesc)
        m_ctrlDesc->OnClickExit();
    if (KZPCtrlTrainingSelector* selector = Selector())
        selector->SetPopup(&GetObject(), m_iID, index);
}

void KZPCtrlTraining::OnClickTrainingItem(int slot) {
    if (IsLocked(slot))
        return;
    if (m_ctrlEngraveDesc)
        m_ctrlEngraveDesc->OnClickExit();
    if (KZPCtrlTrainingSelector* selector = Selector(); selector && selector->GetObject().IsActive())
        selector->OnClickExit();
    // Kept so that SetPlayerTraining can refresh the open description, or close it, when the card
    // is drawn again.
    m_selectedSlot = slot;
    if (m_ctrlDesc)
        m_ctrlDesc->SetPopupDesc(m_iID, slot);
}

void KZPCtrlTraining::OnPopupOK(int handle) {
    if (handle != kCancelHandle)
        return;
    // The slot empties, so its description has nothing left to say.
    if (m_ctrlDesc && m_ctrlDesc->GetObject().IsActive())
        m_ctrlDesc->OnClickExit();
    KZPCardManager::inst().m_bChangedJustProperty = true;
    KZPWebServer::inst().RequestTrainingCancel(m_iID);
}

void KZPCtrlTraining::OnShow() {
    KZPCtrl::OnShow();
    CloseDescriptions();
}

void KZPCtrlTraining::OnHide() {
    CloseDescriptions();
}

void KZPCtrlTraining::CloseDescriptions() const {
    if (m_ctrlDesc && m_ctrlDesc->GetObject().IsActive())
        m_ctrlDesc->OnClickExit();
    // The selector is looked up without being kept, as this method is const; Selector() would
    // store the reference.
    const KZPCtrlManager& controls = KZPCtrlManager::inst();
    if (auto* selector = controls.FindCtrl<KZPCtrlTrainingSelector>(eCtrl::PopupTrainingSelector);
        selector && selector->GetObject().IsActive())
        selector->OnClickExit();
}

KZPCtrlTrainingSelector* KZPCtrlTraining::Selector() {
    // Found on first use and kept; it stays null as long as the manager has none, and the callers
    // test for that.
    if (!m_ctrlSelector) {
        if (auto* found =
                KZPCtrlManager::inst().FindCtrl<KZPCtrlTrainingSelector>(eCtrl::PopupTrainingSelector))
            m_ctrlSelector = *found;
    }
    return m_ctrlSelector.Get();
}

Object* KZPCtrlTraining::SlotObject(int slot) const {
    if (!m_ctrlFieldTraining)
        return nullptr;
    return m_ctrlFieldTraining->GetListItem(slot);
}

ENGINE_COMPONENT(KZPCtrlTraining, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlDesc, m_ctrlSelector, m_ctrlFieldTraining, m_ctrlEngraveDesc);
    ENGINE_HANDLERS(OnClickTrainingSlot, OnClickTrainingItem, OnPopupOK);
}

} // namespace prxm2
