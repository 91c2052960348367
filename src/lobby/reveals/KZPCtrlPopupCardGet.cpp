#include "lobby/reveals/KZPCtrlPopupCardGet.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlPopupCardGet::SetPopup(std::shared_ptr<CPlayerList> /*plyaerlist*/, bool /*bExchange*/) {}

ENGINE_COMPONENT(KZPCtrlPopupCardGet, KZPCtrl) {}

} // namespace prxm2
