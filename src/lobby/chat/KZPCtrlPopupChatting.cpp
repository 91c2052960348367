#include "lobby/chat/KZPCtrlPopupChatting.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlPopupChatting::SetWhisperName(const std::string& /*szClubName*/) {}

ENGINE_COMPONENT(KZPCtrlPopupChatting, KZPCtrl) {}

} // namespace prxm2
