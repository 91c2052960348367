#include "lobby/friends/KZPCtrlPopupClubInfo.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlPopupClubInfo::SetClubInfo(const CShortClubInfo& /*record*/) {}

ENGINE_COMPONENT(KZPCtrlPopupClubInfo, KZPCtrl) {}

} // namespace prxm2
