#include "lobby/mail/KZPCtrlPopupEMail.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlPopupEMail::SetPopup(int /*targetID*/, const std::string& /*targetName*/) {}

ENGINE_COMPONENT(KZPCtrlPopupEMail, KZPCtrl) {}

} // namespace prxm2
