/*
 * Registers the nation row and its three fields for the engine's reflection.
 */
#include "lobby/chat/KZPCtrlItemChatNation.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPCtrlItemChatNation, KZPCtrl) {
    ENGINE_FIELDS(index, code, m_lblOutput);
}

} // namespace prxm2
