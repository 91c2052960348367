#pragma once

#include <array>
#include <string>

#include "club/KitCode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/CallEnums.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlPopupMsg.h"

namespace prxm2 {

/// The confirm before every match: the mode, its two costs, the kits and the squad that will play. Its answer
/// goes to the receiver as the message "OnPopupOK" or "OnPopupCancel" with the handle, once, and the popup
/// then closes. The costs are only shown: the mode screen checks them when the OK arrives.
class KZPCtrlPopupGameStart : public KZPCtrl {
public:
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblDesc;
    Ref<Sprite> m_sprIcon;
    Ref<Label> m_lblMP;
    Ref<Label> m_lblCP;
    Ref<Sprite> m_sprItemIcon;
    Ref<Label> m_lblButtonText;
    Ref<Object> m_trmUniform;
    std::array<Ref<Sprite>, 2> m_sprUniform; ///< home, away
    std::array<Ref<Label>, 3> m_lblSqaud;    ///< preset number, preset name, squad strength

    int m_handle = 0;
    Ref<Object> m_objRecive;
    ePopupResult m_eResult = ePopupResult::Wait;
    KitSet m_iCurPartID{}; ///< by eUniformPos

    void SetGameStart(int handle, Object* receiver, eKZPMatchType eType, int needMP, int needCP,
                      std::string szDesc, std::string szIconName);

    void OnClickOK() { m_eResult = ePopupResult::OK; }
    void OnClickCancel(); ///< also turns auto play off
    void OnClickSquad();
    void OnClickUniformChange(); ///< home and away kits change places, and the server stores it
    void _UpdateData();

    void OnBackKey() override { OnClickCancel(); } ///< an answer like the others

    void OnFixedStep() override;

private:
    Routine OnPopup(int handle);
    Routine OnPopupSquad();
};

} // namespace prxm2
