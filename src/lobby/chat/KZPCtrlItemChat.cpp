#include "lobby/chat/KZPCtrlItemChat.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPCtrlItemChat::SetOutput(uint32_t /*lineNo*/, const std::string& /*text*/, Color /*color*/,
                                bool /*limit*/) {}

void KZPCtrlItemChat::OnClick() {}

void KZPCtrlItemChat::OnCopyClipboard() {}

ENGINE_COMPONENT(KZPCtrlItemChat, KZPCtrl) {
    ENGINE_FIELDS(m_lblOutput1, m_lblOutput2, m_sprEmoticon, m_btnTranslation);
    ENGINE_HANDLERS(OnCopyClipboard, OnClickClubInfo);
}

} // namespace prxm2
