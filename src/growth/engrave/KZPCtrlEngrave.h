#pragma once

#include "club/SquadEnums.h"
#include "club/player/PlayerPages.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlEngraveDesc;
class KZPCtrlField;
class KZPCtrlTrainingDesc;

/// The three engrave slots of the player detail page, each empty or showing the mark of its item in the
/// colour of its stat group. A slot opens its description, which mounts, releases and deletes.
class KZPCtrlEngrave : public KZPCtrl, public EngraveSlots {
public:
    Ref<KZPCtrlEngraveDesc> m_ctrlDesc;
    Ref<KZPCtrlField> m_ctrlFieldEngrave;
    Ref<KZPCtrlTrainingDesc> m_ctrlTrainigDesc;
    int m_iID = 0;
    eKZPFormation m_eFormation = eKZPFormation::Reserve;
    int m_iGrade = 0;
    int m_selectedSlot = 0;

    void SetPlayerEngrave(const CPlayer& player) override;
    void OnClickEngraveSlot(int slot);
    void OnClickEngraveItem(int slot);

    void OnShow() override;
    void OnHide() override;

private:
    void CloseDescription() const;
};

} // namespace prxm2
