#pragma once

#include <array>
#include <string>

#include "club/SquadEnums.h"
#include "club/player/PlayerPages.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlEngraveDesc;
class KZPCtrlField;
class KZPCtrlTrainingDesc;
class KZPCtrlTrainingSelector;

/// The three training-camp slots of the player detail page. A card's grade decides how many it may use; a
/// slot is empty, running, or finished with its roll. The page calls SetPlayerTraining whenever it shows a
/// player, which also restarts the countdown of a running camp.
class KZPCtrlTraining : public KZPCtrl, public TrainingSlots {
public:
    static constexpr int kSlots = 3;
    static constexpr int kCancelHandle = 0;
    static constexpr std::array<int, 5> trainingSlotCount{1, 1, 2, 2, 3}; ///< usable slots by grade 1-5

    Ref<KZPCtrlTrainingDesc> m_ctrlDesc;
    Ref<KZPCtrlTrainingSelector> m_ctrlSelector; ///< the chooser; taken from the registry when not set
    Ref<KZPCtrlField> m_ctrlFieldTraining;
    Ref<KZPCtrlEngraveDesc> m_ctrlEngraveDesc;

    int m_iID = 0;
    eKZPFormation m_eFormation = eKZPFormation::Reserve;
    int m_iGrade = 0;
    double m_fRemainTime = 0; ///< the `Time::Now()` at which the running camp ends
    bool m_IsLineup = false;
    int m_selectedSlot = 0;

    void SetPlayerTraining(const CPlayer& player, bool bIsLineup) override;

    void OnClickTrainingSlot(int index); ///< an empty slot's add button
    void OnClickTrainingItem(int slot);  ///< a slot that holds a camp
    void OnPopupOK(int handle);          ///< handle 0 cancels the running camp

    void OnShow() override;
    void OnHide() override;

    /// Usable slots for a grade; none for a grade outside 1-5.
    static int UsableSlots(int grade);

private:
    Routine CalcTrainingTime(int slot);
    void ShowSlot(int slot, const CPlayer& player, bool isTraining);
    void CloseDescriptions() const;
    KZPCtrlTrainingSelector* Selector();
    bool IsLocked(int slot) const { return slot < 0 || slot >= UsableSlots(m_iGrade); }
    Object* SlotObject(int slot) const;
};

} // namespace prxm2
